/*
 * Slips a layer between SQLite and its default VFS. The constructor registers a changed copy of
 * that VFS as the default; Open then gives SQLite a file made of a small header and the real file
 * behind it, with a method table that forwards to the real one unless a flag asks for an error.
 * The flags are read on each call, so a test can flip them while files are open. A connection
 * keeps the VFS it was opened with, so this object must exist before the connection and outlive
 * it.
 */
#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace madobe {

// While alive, every SQLite file is opened through a thin layer over the system's VFS that can
// refuse writes as a full disk does (SQLITE_FULL with ENOSPC behind it), or every read as a
// failing disk does (SQLITE_IOERR with EIO), and that counts SQLite's waits. One at a time.
class FaultyDisk {
public:
    FaultyDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        // Entries not replaced below, such as delete and access, stay those of the real VFS.
        vfs_ = *real_;
        vfs_.zName = "madobe-faulty";
        // SQLite allocates this many bytes for a file, so there must be room for the header and
        // the real file after it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        vfs_.xSleep = &Sleep;
        vfs_.pAppData = this;
        methods_ = {};
        // The 1 makes this the default, so code that names no VFS goes through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite holds a pointer to vfs_ and open files hold one to this object, so it must not be
    // copied.
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    bool full = false;
    bool unreadable = false;
    int sleeps = 0;  // waits SQLite made, as for another program's lock

private:
    struct File {
        sqlite3_file base;
        FaultyDisk* disk;
        // The real file starts right after the header, in the same allocation.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    // The cast works because base is the first member of File.
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int Sleep(sqlite3_vfs* vfs, int micros) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        ++disk->sleeps;
        // The real VFS is handed its own struct, not the copy, whose pAppData now points here.
        return disk->real_->xSleep(disk->real_, micros);
    }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        File* own = Of(file);
        own->disk = disk;
        // If the open fails, null methods tell SQLite that there is nothing to close.
        own->base.pMethods = nullptr;
        const int rc = disk->real_->xOpen(disk->real_, name, own->real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        const sqlite3_io_methods* m = own->real()->pMethods;
        // The table is shared by the open files, which is why the forwards look up the real
        // methods through the file they are given. Copying it also brings iVersion, which tells
        // SQLite which methods it may call.
        disk->methods_ = *m;
        disk->methods_.xClose = [](sqlite3_file* f) { return Of(f)->real()->pMethods->xClose(Of(f)->real()); };
        disk->methods_.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
            if (Of(f)->disk->unreadable) {
                errno = EIO;
                return SQLITE_IOERR_READ;
            }
            return Of(f)->real()->pMethods->xRead(Of(f)->real(), p, n, o);
        };
        disk->methods_.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
            // Writes alone are refused. Truncating, syncing and locking still work, and so do
            // reads.
            if (Of(f)->disk->full) {
                errno = ENOSPC;
                return SQLITE_FULL;
            }
            return Of(f)->real()->pMethods->xWrite(Of(f)->real(), p, n, o);
        };
        disk->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), n);
        };
        disk->methods_.xSync = [](sqlite3_file* f, int fl) { return Of(f)->real()->pMethods->xSync(Of(f)->real(), fl); };
        disk->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
            return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), n);
        };
        disk->methods_.xLock = [](sqlite3_file* f, int l) { return Of(f)->real()->pMethods->xLock(Of(f)->real(), l); };
        disk->methods_.xUnlock = [](sqlite3_file* f, int l) {
            return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), l);
        };
        disk->methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), r);
        };
        disk->methods_.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, a);
        };
        disk->methods_.xSectorSize = [](sqlite3_file* f) { return Of(f)->real()->pMethods->xSectorSize(Of(f)->real()); };
        disk->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real());
        };
        // The shared-memory calls are passed on so that write-ahead logging works through the
        // layer.
        disk->methods_.xShmMap = [](sqlite3_file* f, int i, int s, int e, void volatile** p) {
            return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), i, s, e, p);
        };
        disk->methods_.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), o, n, fl);
        };
        disk->methods_.xShmBarrier = [](sqlite3_file* f) { Of(f)->real()->pMethods->xShmBarrier(Of(f)->real()); };
        disk->methods_.xShmUnmap = [](sqlite3_file* f, int d) {
            return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), d);
        };
        disk->methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return Of(f)->real()->pMethods->xFetch(Of(f)->real(), o, n, p);
        };
        disk->methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return Of(f)->real()->pMethods->xUnfetch(Of(f)->real(), o, p);
        };
        own->base.pMethods = &disk->methods_;
        return SQLITE_OK;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

}  // namespace madobe
