#pragma once
// A SQLite file system shim for the store tests: while it lives it is the default file system and
// passes every call to the real one, except for the fault it is told to play. Root ignores file
// permissions and a real full disk is hard to arrange, so this is how those cases are made.

#include <ostream>
#include <string>

namespace eng::test {

enum class StoreFault {
    None,
    // The database file opens read-only, as a file without write permission does.
    ReadOnlyFile,
    // No new file can be made next to the database (its -wal or -shm), as in a read-only folder.
    ReadOnlyFolder,
    // Every write fails with SQLITE_FULL and the shared-memory index cannot grow.
    DiskFull,
    // Every write and sync fails with an I/O error.
    WriteError,
    // Mapping the shared-memory index fails with an I/O error.
    ShmError,
};

// The fault's name as a test name ("ReadOnlyFile").
const char* StoreFaultName(StoreFault fault);
// Lets test output show the fault by name.
void PrintTo(StoreFault fault, std::ostream* out);

class FaultVfs {
public:
    // Registers the shim as the default file system, playing no fault.
    FaultVfs();
    // Restores the real file system as the default.
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // The fault played from now on (for every connection, also those already open).
    void Play(StoreFault fault);
};

}  // namespace eng::test
