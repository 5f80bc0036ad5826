/*
 * Reports how much of a resource is free, from 0 to 100, using the kernel's memory figures and
 * this process's count of open file descriptors. FreeResourcePercent picks the measure by kind
 * unless a test probe is set, which then answers for every kind. The arithmetic is kept apart from
 * the reading of the system.
 */
#include "platform/SystemResources.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

std::function<int(ResourceKind)> testProbe;

long MeminfoValue(const std::string &meminfo, const std::string &key)
{
    std::istringstream in(meminfo);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            try {
                // stol skips the spaces before the number and stops at the unit after it; text
                // with no number throws and gives -1.
                return std::stol(line.substr(key.size() + 1));
            } catch (...) {
                return -1;
            }
        }
    }
    return -1;
}

int Clamp(long value)
{
    return static_cast<int>(std::clamp<long>(value, 0, 100));
}

int MemoryPercent()
{
    std::ifstream file("/proc/meminfo");
    std::stringstream text;
    text << file.rdbuf();
    // Figures that cannot be read (-1) count as nothing free.
    return std::max(0, MemoryPercentFromMeminfo(text.str()));
}

int FileHandlePercent()
{
    rlimit limit{};
    // An unlimited or unreadable limit counts as all free.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 100;
    long open = 0;
    if (DIR *dir = opendir("/proc/self/fd")) {
        while (dirent *entry = readdir(dir))
            if (entry->d_name[0] != '.')
                ++open;
        closedir(dir);
        --open;  // the directory handle itself
    }
    return HandlePercent(open, static_cast<long>(limit.rlim_cur));
}

}  // namespace

int MemoryPercentFromMeminfo(const std::string &meminfo)
{
    const long total = MeminfoValue(meminfo, "MemTotal");
    const long available = MeminfoValue(meminfo, "MemAvailable");
    if (total <= 0 || available < 0)
        return -1;
    // Multiplied before dividing, as whole-number division would lose the fraction: 4000 of 16000
    // gives 25.
    return Clamp(available * 100 / total);
}

int HandlePercent(long openHandles, long limit)
{
    if (limit <= 0)
        return 0;
    // With 24 open of 1024 this gives 97; more open than the limit goes negative and is clamped to
    // 0.
    return Clamp((limit - std::max(0L, openHandles)) * 100 / limit);
}

void SetResourceProbeForTesting(std::function<int(ResourceKind)> probe)
{
    testProbe = std::move(probe);
}

int FreeResourcePercent(ResourceKind kind)
{
    if (testProbe)
        return testProbe(kind);
    switch (kind) {
    case ResourceKind::Gdi: return MemoryPercent();
    case ResourceKind::User: return FileHandlePercent();
    // The scarcer of the two decides.
    case ResourceKind::System: return std::min(MemoryPercent(), FileHandlePercent());
    }
    return 0;
}
