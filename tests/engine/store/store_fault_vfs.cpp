/*
 * Puts a thin layer between SQLite and the default file system and makes chosen calls fail on
 * demand. The FaultVfs constructor copies the real sqlite3_vfs, replaces four of its functions and
 * registers the copy as the default. Open then gives each file it opens the kMethods table, whose
 * functions look up the real file behind the shim's and forward to it. Play only sets gFault,
 * which the functions that can fail read at the moment of the call.
 */
#include "engine/store/store_fault_vfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace eng::test {
namespace {

StoreFault gFault = StoreFault::None;
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gShim;

// The shim's file: the real file's state follows it in the same allocation.
struct ShimFile {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, and the casts back to
    // ShimFile need both to share one address.
    sqlite3_file base;
    sqlite3_file* real;
    // Owned by this struct and freed in Close; null unless the file is a named main database.
    std::string* name;  // the database's name, for its -shm file
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f)->real;
}

int Close(sqlite3_file* f) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    // SQLite owns the memory block itself, so only the real file's resources and the name are
    // released here.
    int rc = shim->real->pMethods->xClose(shim->real);
    delete shim->name;
    shim->name = nullptr;
    return rc;
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // The fault is returned before the real file is touched, so a refused write leaves its bytes
    // as they were.
    if (gFault == StoreFault::DiskFull) return SQLITE_FULL;
    if (gFault == StoreFault::WriteError) return SQLITE_IOERR_WRITE;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (gFault == StoreFault::WriteError) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    if (gFault == StoreFault::ShmError) return SQLITE_IOERR_SHMMAP;
    // Only a request to grow the index fails; regions that already exist can still be mapped.
    if (gFault == StoreFault::DiskFull && extend) return SQLITE_IOERR_SHMSIZE;
    // The real file system makes the -shm file inside xShmMap, not through xOpen, so the check in
    // Open cannot catch it. An existing -shm file is still mapped.
    if (gFault == StoreFault::ReadOnlyFolder && shim->name && !std::filesystem::exists(*shim->name + "-shm"))
        return SQLITE_CANTOPEN;
    return shim->real->pMethods->xShmMap(shim->real, page, pageSize, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// Version 3 of the table covers the shared-memory calls and Fetch/Unfetch. The wrappers forward
// without checking the real table's version, so that one must offer these too. The entries are
// positional and must keep SQLite's order.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    // SQLite calls xClose only when pMethods is set, so it stays null until the open has
    // succeeded.
    shim->base.pMethods = nullptr;
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->name = nullptr;
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // SQLITE_OPEN_CREATE is only valid together with read-write, so both flags go.
    if (gFault == StoreFault::ReadOnlyFile && mainDb && (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    // The name is null for temporary files, which this fault lets through.
    if (gFault == StoreFault::ReadOnlyFolder && name && !std::filesystem::exists(name))
        return SQLITE_CANTOPEN;
    int rc = gReal->xOpen(gReal, name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // A failed xOpen may still have set the real file's methods. SQLite sees only the shim's
        // null pointer, so the real file has to be closed here.
        if (shim->real->pMethods) shim->real->pMethods->xClose(shim->real);
        return rc;
    }
    if (mainDb && name) shim->name = new std::string(name);
    shim->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return gReal->xDelete(gReal, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return gReal->xAccess(gReal, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gReal->xFullPathname(gReal, name, size, out);
}

}  // namespace

const char* StoreFaultName(StoreFault fault) {
    switch (fault) {
        case StoreFault::None:
            return "None";
        case StoreFault::ReadOnlyFile:
            return "ReadOnlyFile";
        case StoreFault::ReadOnlyFolder:
            return "ReadOnlyFolder";
        case StoreFault::DiskFull:
            return "DiskFull";
        case StoreFault::WriteError:
            return "WriteError";
        case StoreFault::ShmError:
            return "ShmError";
    }
    return "Unknown";
}

void PrintTo(StoreFault fault, std::ostream* out) {
    *out << StoreFaultName(fault);
}

FaultVfs::FaultVfs() {
    // One FaultVfs may live at a time: a second would find the shim as the default and forward to
    // itself.
    gReal = sqlite3_vfs_find(nullptr);
    gShim = *gReal;
    gShim.zName = "pomelia-fault";
    // SQLite allocates this many bytes per open file: the shim's struct first, then room for the
    // real file's.
    gShim.szOsFile = static_cast<int>(sizeof(ShimFile)) + gReal->szOsFile;
    gShim.pNext = nullptr;
    gShim.xOpen = Open;
    gShim.xDelete = Delete;
    gShim.xAccess = Access;
    gShim.xFullPathname = FullPathname;
    gFault = StoreFault::None;
    EXPECT_EQ(sqlite3_vfs_register(&gShim, 1), SQLITE_OK);
}

FaultVfs::~FaultVfs() {
    gFault = StoreFault::None;
    sqlite3_vfs_unregister(&gShim);
    sqlite3_vfs_register(gReal, 1);
}

void FaultVfs::Play(StoreFault fault) {
    gFault = fault;
}

}  // namespace eng::test
