#pragma once

namespace brambleroo {

// The resident memory that this process shares with no other.
double privateMebibytes();

// Hands freed memory back to the system now, instead of keeping it for later.
void reclaimMemory();

}  // namespace brambleroo
