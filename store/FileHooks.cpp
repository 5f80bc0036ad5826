/*
 * Keeps the test settings and counters that the posixfile functions below consult. NextCallFailure
 * advances the call number, and NoteSync and WriteSizeAllowed record or compare the current one,
 * so it has to run before them for the same call. The settings stay in force until they are set
 * again or Reset clears them.
 */
#include "store/FileHooks.h"

#include "store/PosixFile.h"

namespace {

int callsMade = 0;
int failAtCall = 0;
int failWith = 0;
bool failLasting = false;
int shortAtCall = 0;
std::size_t shortBytes = 0;
std::vector<int> writeCalls;
std::vector<int> syncCalls;

// A call retried after a signal is still one call.
void NoteCall(std::vector<int> &calls)
{
    // Numbers only grow between restarts, so comparing with the last entry is enough to keep out
    // duplicates.
    if (calls.empty() || calls.back() != callsMade)
        calls.push_back(callsMade);
}
int lockWait = -1;
std::function<void()> lockWaiting;

}  // namespace

namespace filehooks {

// Restarts the count and both lists, but leaves a write cut and the lock settings as they are.
void FailCallNumber(int failAt, int error)
{
    callsMade = 0;
    writeCalls.clear();
    syncCalls.clear();
    failAtCall = failAt;
    failWith = error;
    failLasting = false;
}

void FailFromCallNumber(int failAt, int error)
{
    FailCallNumber(failAt, error);
    // Must follow FailCallNumber, which clears the flag.
    failLasting = true;
}

void ShortenWriteAtCall(int callNumber, std::size_t bytes)
{
    shortAtCall = callNumber;
    shortBytes = bytes;
}

void SetLockWait(int milliseconds)
{
    lockWait = milliseconds;
}

void OnLockWait(std::function<void()> waiting)
{
    lockWaiting = std::move(waiting);
}

void Reset()
{
    FailCallNumber(0, 0);
    ShortenWriteAtCall(0, 0);
    SetLockWait(-1);
    OnLockWait({});
}

int CallsMade()
{
    return callsMade;
}

std::vector<int> WriteCalls()
{
    return writeCalls;
}

std::vector<int> SyncCalls()
{
    return syncCalls;
}

}  // namespace filehooks

int posixfile::NextCallFailure()
{
    ++callsMade;
    const bool fails = failAtCall > 0 && (callsMade == failAtCall || (failLasting && callsMade > failAtCall));
    return fails ? failWith : 0;
}

void posixfile::NoteSync()
{
    NoteCall(syncCalls);
}

std::size_t posixfile::WriteSizeAllowed(std::size_t size)
{
    NoteCall(writeCalls);
    // With a cut to 10 bytes at call 3, a 55-byte write there gets 10 and a 4-byte write keeps its
    // 4.
    return callsMade == shortAtCall && shortBytes < size ? shortBytes : size;
}

int posixfile::LockWaitMilliseconds()
{
    constexpr int kUsualWait = 10 * 1000;
    // Zero is a real setting, no wait at all; only a negative value selects the ten seconds.
    return lockWait >= 0 ? lockWait : kUsualWait;
}

void posixfile::LockWaitBegins()
{
    if (lockWaiting)
        lockWaiting();
}
