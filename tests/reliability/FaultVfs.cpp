/*
 * Passes SQLite's file calls on to the real VFS, and on the save's files first decides under a
 * shared lock whether a call fails. Each open file is a File with the real VFS's own file behind
 * it, and the counts, the space left and the last synced bytes sit in one process-wide State.
 * xOpen takes a file's first snapshot, xSync renews it, xDelete empties it and losePower() writes
 * the snapshots back to disk. install() has to come before the first connection, since it finds
 * the real VFS that the calls are passed to.
 */
#include "FaultVfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <optional>

namespace faultvfs {

namespace {

/// The wrapped file: ours first, the real VFS's file right behind it.
struct File {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, and fileOf() casts it
    // straight to File.
    sqlite3_file base;
    sqlite3_file* real;
    bool save;          // one of the save's files: counted, faulted, restored
    std::string path;
};

// Shared by all connections. The mutex guards the fields, except `real`, which install() sets
// before the VFS is registered and the forwarding calls read without the lock.
struct State {
    std::mutex mutex;
    sqlite3_vfs* real = nullptr;
    Fault fault = Fault::None;
    int at = 0;
    int writes = 0;
    int syncs = 0;
    int injected = 0;
    bool powerGone = false;
    long long space = -1;   // bytes the save's files may still grow by; negative: no limit
    // A path missing from the map has not been opened yet, which is not the same as an entry
    // holding no bytes: that one makes losePower() remove the file.
    std::map<std::string, std::optional<std::string>> synced;   // bytes as of the last sync; none: no file
};

State& state() {
    static State s;
    return s;
}

// Reads the file by its path, past SQLite and this VFS, so the read is not counted. A file that
// can't be opened counts as none.
std::optional<std::string> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool isSaveName(const char* name) {
    const char* slash = std::strrchr(name, '/');
    // Compares just the first 7 characters after the last slash, so "/tmp/a/user.db-wal" matches
    // as well as "user.db" itself.
    return std::strncmp(slash ? slash + 1 : name, "user.db", 7) == 0;
}

bool isSaveFile(const char* name, int flags) {
    // SQLite passes a null name for temporary files, so that is tested before the name is looked
    // at.
    return name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) && isSaveName(name);
}

/// The size of the file at `path`; 0 when there is none.
sqlite3_int64 sizeOf(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : sqlite3_int64(size);
}

/// Takes `growth` bytes from the space left; false, with errno ENOSPC and the fault counted,
/// when there is not that much.
bool takeSpace(State& s, sqlite3_int64 growth) {
    // Rewriting bytes a file already has is free: 4096 bytes at offset 0 of an 8192-byte file is a
    // growth of -4096.
    if (s.space < 0 || growth <= 0) return true;
    if (growth > s.space) {
        ++s.injected;
        errno = ENOSPC;
        return false;
    }
    s.space -= growth;
    return true;
}

void giveSpace(State& s, sqlite3_int64 bytes) {
    // No limit has to stay negative: adding 4096 to -1 would turn it into a limit of 4095 bytes.
    if (s.space >= 0 && bytes > 0) s.space += bytes;
}

File* fileOf(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

/// Goes dark when the power is to go at this write or sync; true once it has gone.
bool powerGoes(State& s) {
    // Callers raise their count first, so with at = 3, two writes and then a sync go dark at that
    // sync. The flag then holds until arm(), disarm() or losePower() clears it.
    if (s.fault == Fault::PowerCut && s.at > 0 && s.writes + s.syncs >= s.at) s.powerGone = true;
    return s.powerGone;
}

/// Counts a write on a save file; true when it is to fail.
bool writeFails(State& s) {
    ++s.writes;
    bool fails = powerGoes(s);
    // Equality fails one write, while the full disk below uses >= and goes on failing. With at =
    // 3, write 4 works here but not there.
    if (s.fault == Fault::FailWrite && s.writes == s.at) fails = true;
    if (s.fault == Fault::DiskFull && s.at > 0 && s.writes >= s.at) fails = true;
    if (fails) ++s.injected;
    return fails;
}

int xClose(sqlite3_file* f) {
    File* file = fileOf(f);
    int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    // xOpen built the string by placement new in memory that SQLite frees without running
    // destructors, so it is destroyed by hand.
    file->path.~basic_string();
    return rc;
}

int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return fileOf(f)->real->pMethods->xRead(fileOf(f)->real, buffer, amount, offset);
}

int xWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    File* file = fileOf(f);
    if (file->save) {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // A write refused here never reaches the real file and takes nothing from the space left.
        if (writeFails(s)) return s.fault == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        sqlite3_int64 size = 0;
        file->real->pMethods->xFileSize(file->real, &size);
        // Growth is the end of the write less the present size: 4096 bytes at offset 8192 of an
        // 8192-byte file take 4096, and the same write at offset 4096 takes 0.
        if (!takeSpace(s, offset + amount - size)) return SQLITE_FULL;
    }
    return file->real->pMethods->xWrite(file->real, buffer, amount, offset);
}

int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    File* file = fileOf(f);
    if (file->save) {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // Truncations are not counted as writes, but they must fail too once the power is gone, or
        // the file would still change.
        if (s.powerGone) return SQLITE_IOERR_TRUNCATE;
        sqlite3_int64 before = 0;
        file->real->pMethods->xFileSize(file->real, &before);
        // Truncating may also lengthen a file, which costs space. Cutting 12288 bytes to 4096
        // passes here with -8192, and the 8192 are given back below once the real call has worked.
        if (!takeSpace(s, size - before)) return SQLITE_IOERR_TRUNCATE;
        const int rc = file->real->pMethods->xTruncate(file->real, size);
        if (rc == SQLITE_OK) giveSpace(s, before - size);
        return rc;
    }
    return file->real->pMethods->xTruncate(file->real, size);
}

int xSync(sqlite3_file* f, int flags) {
    File* file = fileOf(f);
    if (!file->save) return file->real->pMethods->xSync(file->real, flags);
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.syncs;
    // The count is raised before this test, so the first sync is number 1. A failed sync returns
    // before the snapshot is renewed, so losePower() still goes back to the earlier one.
    if (powerGoes(s) || (s.fault == Fault::FailSync && s.syncs == s.at)) {
        ++s.injected;
        return SQLITE_IOERR_FSYNC;
    }
    int rc = file->real->pMethods->xSync(file->real, flags);
    // Keeps the whole file as it stands, and only after the real sync succeeded. The copy is made
    // under the lock, so its cost grows with the file.
    if (rc == SQLITE_OK) s.synced[file->path] = bytesOf(file->path);
    return rc;
}

int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return fileOf(f)->real->pMethods->xFileSize(fileOf(f)->real, size);
}
int xLock(sqlite3_file* f, int level) {
    return fileOf(f)->real->pMethods->xLock(fileOf(f)->real, level);
}
int xUnlock(sqlite3_file* f, int level) {
    return fileOf(f)->real->pMethods->xUnlock(fileOf(f)->real, level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return fileOf(f)->real->pMethods->xCheckReservedLock(fileOf(f)->real, out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return fileOf(f)->real->pMethods->xFileControl(fileOf(f)->real, op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return fileOf(f)->real->pMethods->xSectorSize(fileOf(f)->real);
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return fileOf(f)->real->pMethods->xDeviceCharacteristics(fileOf(f)->real);
}
// The log's shared memory grows in whole regions of `size` bytes, as the system's VFS writes them.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    File* file = fileOf(f);
    if (file->save && extend) {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // `page` counts from 0, so region 2 of 32768 bytes needs 98304 in all; with 65536 already
        // there, 32768 are taken. A region the file already covers takes nothing.
        if (!takeSpace(s, sqlite3_int64(page + 1) * size - sizeOf(file->path + "-shm"))) {
            *out = nullptr;
            return SQLITE_IOERR_SHMSIZE;
        }
    }
    return file->real->pMethods->xShmMap(file->real, page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return fileOf(f)->real->pMethods->xShmLock(fileOf(f)->real, offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    fileOf(f)->real->pMethods->xShmBarrier(fileOf(f)->real);
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    File* file = fileOf(f);
    // Measured before the call, because unmapping with the delete flag can remove the file.
    const sqlite3_int64 size = file->save && deleteFlag ? sizeOf(file->path + "-shm") : 0;
    const int rc = file->real->pMethods->xShmUnmap(file->real, deleteFlag);
    if (rc == SQLITE_OK && size > 0) {
        std::lock_guard<std::mutex> lock(state().mutex);
        giveSpace(state(), size);
    }
    return rc;
}
// No memory-mapped reads: every page goes through xRead, and every change through xWrite.
int xFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Filled by position, so the order must be that of sqlite3_io_methods. Version 3 is the one that
// has xFetch and xUnfetch; a null page from xFetch makes SQLite read with xRead.
const sqlite3_io_methods IO_METHODS = {
    3,           xClose,       xRead,       xWrite,    xTruncate,   xSync,     xFileSize,
    xLock,       xUnlock,      xCheckReservedLock,     xFileControl, xSectorSize,
    xDeviceCharacteristics,    xShmMap,     xShmLock,  xShmBarrier, xShmUnmap, xFetch,
    xUnfetch,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    State& s = state();
    File* file = fileOf(f);
    file->base.pMethods = nullptr;
    // The real file starts right after ours, in the same block: install() asks SQLite for room for
    // both.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    new (&file->path) std::string(name ? name : "");
    file->save = isSaveFile(name, flags);
    if (file->save) {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Must come before the real open, which may create the file: a new one is then recorded as
        // absent, and losePower() removes it. Opening a known path again keeps its old snapshot,
        // so unsynced bytes don't pass for synced ones.
        if (!s.synced.count(file->path)) s.synced[file->path] = bytesOf(file->path);
    }
    int rc = s.real->xOpen(s.real, name, file->real, flags, outFlags);
    // The real method table decides, not rc: SQLite calls xClose after a failed open too if the
    // table is set. The path is thus destroyed once, either there or here.
    if (file->real->pMethods) {
        file->base.pMethods = &IO_METHODS;
    } else {
        file->path.~basic_string();
    }
    return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    State& s = state();
    // Taken before the delete, as the size can't be read afterwards.
    const sqlite3_int64 size = isSaveName(name) ? sizeOf(name) : 0;
    int rc = s.real->xDelete(s.real, name, syncDir);
    std::lock_guard<std::mutex> lock(s.mutex);
    if (rc == SQLITE_OK) giveSpace(s, size);
    // A removed file stays removed after a power cut (the directory is taken as durable).
    auto found = s.synced.find(name);
    // The entry is emptied, not erased. If the file is created again, xOpen finds the path known
    // and takes no snapshot, so until a sync it still counts as absent.
    if (found != s.synced.end()) found->second.reset();
    return rc;
}

int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return state().real->xAccess(state().real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return state().real->xFullPathname(state().real, name, size, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) {
    return state().real->xDlOpen(state().real, name);
}
void xDlError(sqlite3_vfs*, int size, char* out) {
    state().real->xDlError(state().real, size, out);
}
void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return state().real->xDlSym(state().real, handle, symbol);
}
void xDlClose(sqlite3_vfs*, void* handle) {
    state().real->xDlClose(state().real, handle);
}
int xRandomness(sqlite3_vfs*, int size, char* out) {
    return state().real->xRandomness(state().real, size, out);
}
int xSleep(sqlite3_vfs*, int micros) {
    return state().real->xSleep(state().real, micros);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
    return state().real->xCurrentTime(state().real, out);
}
int xGetLastError(sqlite3_vfs*, int size, char* out) {
    // A VFS may leave this method null, and then 0 is returned.
    return state().real->xGetLastError ? state().real->xGetLastError(state().real, size, out) : 0;
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return state().real->xCurrentTimeInt64(state().real, out);
}

}  // namespace

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::None: return "none";
        case Fault::FailWrite: return "failed write";
        case Fault::FailSync: return "failed sync";
        case Fault::DiskFull: return "full disk";
        case Fault::PowerCut: return "power cut";
    }
    return "?";
}

void install() {
    // SQLite keeps the pointer it is given, so the struct has to outlive this call. Being static
    // also zeroes the fields not set below.
    static sqlite3_vfs vfs;
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        State& s = state();
        // Looked up after SQLite has registered its own VFS and before ours becomes the default;
        // otherwise the shim would find nothing or wrap itself.
        s.real = sqlite3_vfs_find(nullptr);
        vfs.iVersion = 2;
        // SQLite allocates this many bytes per open file, enough for our File and the real one
        // behind it.
        vfs.szOsFile = int(sizeof(File)) + s.real->szOsFile;
        vfs.mxPathname = s.real->mxPathname;
        vfs.zName = "oden-fault";
        vfs.xOpen = xOpen;
        vfs.xDelete = xDelete;
        vfs.xAccess = xAccess;
        vfs.xFullPathname = xFullPathname;
        vfs.xDlOpen = xDlOpen;
        vfs.xDlError = xDlError;
        vfs.xDlSym = xDlSym;
        vfs.xDlClose = xDlClose;
        vfs.xRandomness = xRandomness;
        vfs.xSleep = xSleep;
        vfs.xCurrentTime = xCurrentTime;
        vfs.xGetLastError = xGetLastError;
        vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
        // The 1 makes it the default, used by connections that name no VFS.
        sqlite3_vfs_register(&vfs, 1);
    });
}

// Leaves the injected total, the space limit and the snapshots as they are, so those carry over
// from one fault to the next.
void arm(Fault fault, int n) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fault = fault;
    s.at = n;
    s.writes = 0;
    s.syncs = 0;
    s.powerGone = false;
}

void disarm() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fault = Fault::None;
    s.powerGone = false;
}

int writes() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().writes;
}

int syncs() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().syncs;
}

int injected() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().injected;
}

void losePower() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Writes with plain file streams, so nothing here is counted or faulted. The snapshots stay,
    // and a second call would restore the same bytes.
    for (const auto& [path, bytes] : s.synced) {
        if (!bytes) {
            std::remove(path.c_str());
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), std::streamsize(bytes->size()));
    }
    s.fault = Fault::None;
    s.powerGone = false;
}

void limitSpace(long long bytes) {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Replaces what was left of an earlier limit instead of adding to it, and stores any negative
    // value as -1.
    state().space = bytes < 0 ? -1 : bytes;
}

long long freeSpace() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().space;
}

void forgetFiles() {
    std::lock_guard<std::mutex> lock(state().mutex);
    // The next open of a path then takes a fresh snapshot of what is on disk.
    state().synced.clear();
}

}  // namespace faultvfs
