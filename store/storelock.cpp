// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storelock.h"

#include "store/storeerror.h"
#include "store/storefile.h"
#include "cards/translatable.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The lock file may belong to another user of a shared folder: then it is
// opened for reading, which is enough for a lock.  A link or anything else
// planted at its name is never followed or used.
int OpenLockFile(const std::filesystem::path& lockFile) {
    const int flags = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | flags, 0666);
    if (fd < 0)
        fd = ::open(lockFile.c_str(), O_RDONLY | flags);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

enum class TTry { Taken, Busy, Unsupported };

TTry TryLock(int fd) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return TTry::Taken;
        if (errno == EINTR)
            continue;
        return errno == EWOULDBLOCK ? TTry::Busy : TTry::Unsupported;
    }
}

} // namespace

std::filesystem::path TStoreLock::LockFileOf(const std::filesystem::path& target) {
    return FolderOf(target) / (TemporaryNamePrefix(target) + "lock");
}

TStoreLock::TStoreLock(const std::filesystem::path& target)
    : fd_(OpenLockFile(LockFileOf(target))) {
    held_ = fd_ >= 0 && TryLock(fd_) == TTry::Taken;
}

TStoreLock::TStoreLock(const std::filesystem::path& target,
                       const std::filesystem::path& reportedPath)
    : fd_(OpenLockFile(LockFileOf(target))) {
    // Without a lock file (a folder that cannot be written) the write itself
    // will be refused; there is nothing to wait for.
    if (fd_ < 0)
        return;
    using Clock = std::chrono::steady_clock;
    constexpr auto Patience = std::chrono::seconds(5);
    auto deadline = Clock::now() + Patience;
    std::optional<TFileStamp> seen = StampOf(target);
    for (int polls = 1;; ++polls) {
        switch (TryLock(fd_)) {
        case TTry::Taken: held_ = true; return;
        case TTry::Unsupported: return;
        case TTry::Busy: break;
        }
        // Another writer at work changes the file from time to time; only a
        // holder that changes nothing for a while is given up on.
        if (polls % 64 == 0) {
            const std::optional<TFileStamp> now = StampOf(target);
            if (now != seen) {
                seen = now;
                deadline = Clock::now() + Patience;
            } else if (Clock::now() > deadline) {
                throw EStoreWriteError(
                    reportedPath,
                    QT_TRANSLATE_NOOP(
                        "Store",
                        "Another copy of Tressalo, or another program, keeps the file locked."));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

TStoreLock::~TStoreLock() {
    // Closing the file releases the lock.
    if (fd_ >= 0)
        ::close(fd_);
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const TStoreLock lock(target);
    if (!lock.Held())
        return;
    const std::string prefix = TemporaryNamePrefix(target);
    const auto isStale = [&prefix](const std::string& name) {
        // mkstemp's six letters and digits after the prefix, nothing else.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            return false;
        for (std::size_t i = prefix.size(); i < name.size(); ++i) {
            const char c = name[i];
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return false;
        }
        return true;
    };
    std::error_code error;
    std::filesystem::directory_iterator entries(FolderOf(target), error);
    if (error)
        return;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path path = entries->path();
        if (!isStale(path.filename().string()))
            continue;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.c_str());
    }
}
