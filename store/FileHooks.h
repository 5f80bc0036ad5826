#pragma once
// Fault injection for tests: makes the Nth low-level file call of the file
// layer (open, read, write, sync, rename...) fail with the given errno.

namespace filehooks {

// Counting starts at 1 from this call; failAt 0 turns injection off.
void FailCallNumber(int failAt, int error);
void Reset();
// Low-level calls made since the last FailCallNumber/Reset.
int CallsMade();

}  // namespace filehooks
