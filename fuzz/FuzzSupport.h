#pragma once
// Shared by the fuzz targets: a scratch folder of the process's own, and a
// check that stops the run (and keeps the input) when a promise is broken.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#define FUZZ_CHECK(condition)                                                            \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

// Removed at exit.
inline const std::string &ScratchDir()
{
    struct Scratch {
        std::string path;
        Scratch()
        {
            const char *base = std::getenv("TMPDIR");
            path = std::string(base && *base ? base : "/tmp") + "/lumora-fuzz-" + std::to_string(::getpid());
            std::filesystem::create_directories(path);
        }
        ~Scratch() { std::filesystem::remove_all(path); }
    };
    static const Scratch scratch;
    return scratch.path;
}

inline void WriteScratchFile(const std::string &path, const unsigned char *data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    FUZZ_CHECK(out.good());
}
