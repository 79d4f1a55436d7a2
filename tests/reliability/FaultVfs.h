// A SQLite VFS for tests that wraps the system's default one and, on the
// save's files ("user.db" and its journal and WAL), counts writes and syncs
// and injects one fault at a chosen count: a failed write, a failed sync, a
// full disk, or a power cut. Installed as the default VFS, so the game's own
// connections go through it unchanged.
//
// A nearly full disk: limitSpace() gives the save's files (with the log's
// shared memory) a budget of bytes to grow by; a write or a mapping past it
// fails as the system's VFS fails on a full disk (SQLITE_FULL for a write, an
// I/O error with errno ENOSPC for the shared memory), and truncating or
// removing a file gives its bytes back.
//
// Power cuts: the shim keeps, per save file, the bytes as of its last sync
// (or as found when first opened); losePower() puts those back, which drops
// every write that was not yet synced, as a machine losing power would.
#pragma once

#include <string>

namespace faultvfs {

enum class Fault {
    None,
    FailWrite,   // the n-th write fails (I/O error) and later ones work
    FailSync,    // the n-th sync fails (I/O error) and later ones work
    DiskFull,    // the n-th write and every later one report a full disk
    PowerCut,    // from the n-th write or sync on (counted together), nothing reaches the disk
};

/// The fault's name, for test output.
const char* nameOf(Fault fault);

/// Registers the shim as the default VFS (once per process; later calls do nothing).
void install();
/// Counts restart at 0; the n-th write (the n-th sync for FailSync, the n-th of either for
/// PowerCut) from now on, counted from 1, gets `fault`. n = 0 injects nothing and only counts.
void arm(Fault fault, int n);
/// No fault from now on (counts go on).
void disarm();
/// Writes and syncs on save files since the last arm().
int writes();
int syncs();
/// Faults injected since install(): writes or syncs that were made to fail.
int injected();
/// Puts every save file back as of its last sync and disarms. Close every connection first.
void losePower();
/// From now on the save's files may grow by `bytes` in all, as on a disk with that much free;
/// negative: no limit (as installed). Sizes are counted in bytes, not in the disk's blocks.
void limitSpace(long long bytes);
/// What is left of the limit (negative: no limit).
long long freeSpace();
/// Forgets the files' synced states (a test's directory is about to go).
void forgetFiles();

}  // namespace faultvfs
