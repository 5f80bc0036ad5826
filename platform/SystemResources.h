#pragma once
// The about box's three figures, as whole percentages 0..100. On this system
// "GDI" is the share of memory available, "User" the share of the process's
// file handles still free, and "System" the lower of the two.

#include <functional>
#include <string>

enum class ResourceKind { System = 0, Gdi = 1, User = 2 };

int FreeResourcePercent(ResourceKind kind);

// Parts, for tests: MemAvailable over MemTotal of a /proc/meminfo text
// (-1 when unreadable), and free handles given open count and limit.
int MemoryPercentFromMeminfo(const std::string &meminfo);
int HandlePercent(long openHandles, long limit);

// Tests replace the measurement; an empty function returns to the system's.
void SetResourceProbeForTesting(std::function<int(ResourceKind)> probe);
