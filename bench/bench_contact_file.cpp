// The address-book reader's peak memory, on files shaped to cost it most and
// on ordinary ones, beside the least any reader of such a file needs: its
// bytes held once (the peer reads them with the same file layer and stops).
// Each iteration runs in a fresh child process, so that the peak RSS is that
// of one read; the counters give it in MiB and as a multiple of the file's
// size. LUMORA_BENCH_CONTACT_MIB sets the files' size (default 32).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchChild.h"
#include "contacts/ContactImport.h"
#include "store/PosixFile.h"

namespace {

struct Shape {
    const char *name;
    std::string head;
    std::string unit;  // repeated to the file's size
    std::string tail;
};

std::vector<Shape> Shapes()
{
    return {
        {"vcard_head_of_semicolons", "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nX-NOTE", ";", ":x\nEND:VCARD\n"},
        {"vcard_blank_lines", "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\n", "\n", "END:VCARD\n"},
        {"vcard_lines_without_colon", "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\n", "x\n", "END:VCARD\n"},
        {"vcard_folded_photo", "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n",
         " SkZJRgABAQAAAQABAAD/4QBARXhpZgAATU0AKgAAAAgAAYdpAAQAAAABAAAAGgAAAAAAAqACAAQAA\r\n",
         "BDAY:1984-01-24\r\nEND:VCARD\r\n"},
        {"vcard_ordinary_cards", "",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person Number\r\nBDAY:1990-01-01\r\nEND:VCARD\r\n", ""},
        {"csv_row_of_commas", "Name,Birthday\n", ",", "\n"},
        {"csv_blank_lines", "Name,Birthday\n", "\n", "Ann,1990-01-01\n"},
        {"csv_tiny_rows", "Name,Birthday\n", "a,1990-01-01\n", ""},
        {"csv_thunderbird_rows",
         "First Name,Last Name,Display Name,Nickname,Primary Email,Birth Year,Birth Month,Birth Day\n",
         "Ann,Lee,Ann Lee,,ann@example.org,1990,1,1\n", ""},
    };
}

std::size_t FileBytes()
{
    const char *mib = std::getenv("LUMORA_BENCH_CONTACT_MIB");
    return static_cast<std::size_t>(mib && *mib ? std::atoi(mib) : 32) << 20;
}

std::string WriteShape(const std::string &folder, const Shape &shape)
{
    const std::string path = folder + "/" + shape.name;
    std::ofstream out(path, std::ios::binary);
    out << shape.head;
    const std::size_t body = FileBytes() - shape.head.size() - shape.tail.size();
    std::string block;
    while (block.size() < (1u << 20))
        block += shape.unit;
    std::size_t written = 0;
    while (written + block.size() <= body) {
        out << block;
        written += block.size();
    }
    for (; written + shape.unit.size() <= body; written += shape.unit.size())
        out << shape.unit;
    out << shape.tail;
    return path;
}

void BM_PeakMemory(benchmark::State &state, const char *mode, const std::string &path)
{
    double peakMiB = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(mode, {path});
        if (!run.ok) {
            state.SkipWithError("child failed");
            break;
        }
        peakMiB += static_cast<double>(run.usage.ru_maxrss) / 1024.0;
    }
    const double fileMiB = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    state.counters["peak_RSS_MiB"] = benchmark::Counter(peakMiB, benchmark::Counter::kAvgIterations);
    state.counters["x_file_size"] = benchmark::Counter(peakMiB / fileMiB, benchmark::Counter::kAvgIterations);
}

// The child's work: the reader, or the peer that only holds the bytes.
int Child(const std::string &mode, const std::string &path)
{
    if (mode == "reader") {
        const ContactFile found = ReadContactFile(path);
        std::printf("%zu people, %zu problems\n", found.contacts.size(), found.problems.size());
    } else {
        const std::vector<unsigned char> bytes = posixfile::ReadWholeFile(path, std::size_t(256) << 20);
        std::printf("%zu bytes\n", bytes.size());
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (const char *mode = std::getenv(kChildVariable))
        return argc > 1 ? Child(mode, argv[1]) : 2;
    char folderTemplate[] = "/tmp/lumora-bench-contacts-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    for (const Shape &shape : Shapes()) {
        const std::string path = WriteShape(folder, shape);
        benchmark::RegisterBenchmark((std::string(shape.name) + "/peer_bytes_held").c_str(), BM_PeakMemory, "peer",
                                     path)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(shape.name) + "/reader").c_str(), BM_PeakMemory, "reader", path)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
