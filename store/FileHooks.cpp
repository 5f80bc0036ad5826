#include "store/FileHooks.h"

#include "store/PosixFile.h"

namespace {

int callsMade = 0;
int failAtCall = 0;
int failWith = 0;
int shortAtCall = 0;
std::size_t shortBytes = 0;

}  // namespace

namespace filehooks {

void FailCallNumber(int failAt, int error)
{
    callsMade = 0;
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

}  // namespace filehooks

int posixfile::NextCallFailure()
{
    ++callsMade;
    return callsMade == failAtCall ? failWith : 0;
}

std::size_t posixfile::WriteSizeAllowed(std::size_t size)
{
    return callsMade == shortAtCall && shortBytes < size ? shortBytes : size;
}
