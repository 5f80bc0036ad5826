#pragma once
// Benchmarks that time a fresh process: a program (often the benchmark
// itself, with kChildVariable naming what the child does) that writes its
// result to stdout.

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

constexpr const char *kChildVariable = "LUMORA_BENCH_CHILD";

struct ChildRun {
    bool ok = false;  // started, exited with 0
    std::string output;
    rusage usage{};
};

inline std::string SelfPath()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// The variables in `settings` ("NAME=value"), then this process's own, as
// posix_spawn takes them; points into both, so they must outlive it.
inline std::vector<char *> SpawnEnvironment(const std::vector<std::string> &settings)
{
    std::vector<char *> environment;
    for (const std::string &setting : settings)
        environment.push_back(const_cast<char *>(setting.c_str()));
    for (char **variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(nullptr);
    return environment;
}

// Starts program with the given arguments and the variables in `settings`
// ("NAME=value") added to the environment, reads its stdout to the end and
// waits for it.
inline ChildRun RunProgram(const std::string &program, const std::vector<std::string> &arguments,
                           const std::vector<std::string> &settings = {})
{
    ChildRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char *> environment = SpawnEnvironment(settings);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return run;
    int status = 0;
    wait4(pid, &status, 0, &run.usage);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// This program again, as the child named `mode`.
inline ChildRun RunChild(const char *mode, const std::vector<std::string> &arguments)
{
    static const std::string self = SelfPath();
    return RunProgram(self, arguments, {std::string(kChildVariable) + "=" + mode});
}
