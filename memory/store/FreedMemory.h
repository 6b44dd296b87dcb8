// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace FreedMemory {

// Hands the heap's free pages back to the system. glibc keeps what a large
// piece of work freed (a file read whole and split into many small rows) for
// the process's later allocations, so its resident size would stay at the
// peak for the rest of the run; after such work, which is rare, that is
// worth a moment. Does nothing where the C library returns memory itself.
void giveBack();

} // namespace FreedMemory
