#include "store/FileHooks.h"

#include "store/PosixFile.h"

namespace {

int callsMade = 0;
int failAtCall = 0;
int failWith = 0;
int shortAtCall = 0;
std::size_t shortBytes = 0;
std::vector<int> writeCalls;
std::vector<int> syncCalls;

// A call retried after a signal is still one call.
void NoteCall(std::vector<int> &calls)
{
    if (calls.empty() || calls.back() != callsMade)
        calls.push_back(callsMade);
}

}  // namespace

namespace filehooks {

void FailCallNumber(int failAt, int error)
{
    callsMade = 0;
    writeCalls.clear();
    syncCalls.clear();
    failAtCall = failAt;
    failWith = error;
}

void ShortenWriteAtCall(int callNumber, std::size_t bytes)
{
    shortAtCall = callNumber;
    shortBytes = bytes;
}

void Reset()
{
    FailCallNumber(0, 0);
    ShortenWriteAtCall(0, 0);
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
    return callsMade == failAtCall ? failWith : 0;
}

void posixfile::NoteSync()
{
    NoteCall(syncCalls);
}

std::size_t posixfile::WriteSizeAllowed(std::size_t size)
{
    NoteCall(writeCalls);
    return callsMade == shortAtCall && shortBytes < size ? shortBytes : size;
}
