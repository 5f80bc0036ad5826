#pragma once
// Fault injection for tests: makes the Nth low-level file call of the file
// layer (open, read, write, sync, rename...) fail with the given errno, or
// cuts a write short; and the lock's wait, shortened or watched.

#include <cstddef>
#include <functional>
#include <vector>

namespace filehooks {

// Counting starts at 1 from this call; failAt 0 turns injection off.
void FailCallNumber(int failAt, int error);
// The same, with every call from failAt on failing: a lasting fault.
void FailFromCallNumber(int failAt, int error);
// The write made as call `callNumber` (counted as above) puts at most
// `bytes` bytes, as a write cut short by a full disk does.
void ShortenWriteAtCall(int callNumber, std::size_t bytes);
// How long a writer waits for another's lock; negative: the usual wait.
void SetLockWait(int milliseconds);
// Called once each time a writer finds the lock taken and starts to wait.
void OnLockWait(std::function<void()> waiting);
void Reset();
// Low-level calls made since the last FailCallNumber/Reset.
int CallsMade();
// The numbers (counted as above) of the calls since then that wrote to a
// file, and of those that synced a file's data to disk.
std::vector<int> WriteCalls();
std::vector<int> SyncCalls();

}  // namespace filehooks
