// SPDX-License-Identifier: GPL-3.0-or-later
// Writers of one store take turns.  A write holds an advisory lock on a lock
// file beside the store (".Tressalo.INI.lock") from reading the file to
// renaming its replacement, so two copies of the program never write from a
// stale copy of each other's figures.  A replacement's temporary file exists
// only while its writer holds the lock.
#pragma once

#include <filesystem>

class TStoreLock {
public:
    // Waits for the lock of the store file target while its holder makes
    // progress; a holder that keeps it for several seconds without changing
    // the file makes this throw EStoreWriteError(reportedPath).  Where the
    // file system offers no locks, the write goes ahead without one.
    TStoreLock(const std::filesystem::path& target, const std::filesystem::path& reportedPath);
    // Takes the lock only if it is free now; Held() tells.
    explicit TStoreLock(const std::filesystem::path& target);
    ~TStoreLock();
    TStoreLock(const TStoreLock&) = delete;
    TStoreLock& operator=(const TStoreLock&) = delete;

    bool Held() const { return held_; }

    static std::filesystem::path LockFileOf(const std::filesystem::path& target);

private:
    int fd_ = -1;
    bool held_ = false;
};

// Removes the temporary files that replacements of target, killed half-way,
// left behind: only files named as this store names them, and only while no
// writer is at work.
void RemoveStaleTemporaries(const std::filesystem::path& target);
