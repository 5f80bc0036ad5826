// bench_peak_of_child OUT PEAK PROGRAM [ARGUMENTS...]: runs PROGRAM with its
// stdout in the file OUT and writes its peak RSS in KiB to the file PEAK;
// exits as PROGRAM did. A process's peak counts that of the process it was
// started from, so a benchmark holding much memory starts its children
// through this small program to read their own peaks.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || dup2(out, STDOUT_FILENO) < 0)
            _exit(126);
        execv(argv[3], argv + 3);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return 125;
    if (std::FILE *peak = std::fopen(argv[2], "w")) {
        std::fprintf(peak, "%ld\n", usage.ru_maxrss);
        std::fclose(peak);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 124;
}
