#include "store/FileHooks.h"

#include "store/PosixFile.h"

namespace {

int callsMade = 0;
int failAtCall = 0;
int failWith = 0;

}  // namespace

namespace filehooks {

void FailCallNumber(int failAt, int error)
{
    callsMade = 0;
    failAtCall = failAt;
    failWith = error;
}

void Reset()
{
    FailCallNumber(0, 0);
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
