// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storefile.h"

#include "store/storeerror.h"
#include "cards/translatable.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QT_TRANSLATE_NOOP yields the English text unchanged and only marks it, so the windows can
// translate the reason they show.
const char* const NotReadable =
    QT_TRANSLATE_NOOP("Store", "The file cannot be read, so it is left as it is.");
const char* const NotRegular =
    QT_TRANSLATE_NOOP("Store", "It is not a regular file, so it is left as it is.");
const char* const ReadOnlyFile = QT_TRANSLATE_NOOP("Store", "The file is read-only.");
// A window shows the text translated with its number as %1.
[[maybe_unused]] const char* const TooLargeText =
    QT_TRANSLATE_NOOP("Store", "It is larger than %1 MiB, so it is left as it is.");

TFileContents Refused(std::string reason) {
    TFileContents contents;
    contents.Status = TFileStatus::Refused;
    contents.Reason = std::move(reason);
    return contents;
}

TFileStamp StampFrom(const struct stat& st) {
    TFileStamp stamp;
    stamp.Device = static_cast<std::uint64_t>(st.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.Size = static_cast<std::int64_t>(st.st_size);
    stamp.ModifiedSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    stamp.ModifiedNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    stamp.ChangedSeconds = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    stamp.ChangedNanoseconds = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    stamp.Mode = static_cast<std::uint32_t>(st.st_mode);
    return stamp;
}

// Whole MiB by integer division: MaxStoreFileSize (16777216 bytes) reads "16 MiB", while a limit
// of 1.5 MiB would read "1".
std::string TooLarge(std::size_t limit) {
    return "It is larger than " + std::to_string(limit / (1024 * 1024)) +
           " MiB, so it is left as it is.";
}

// Owns one descriptor and closes it when destroyed; copying is deleted so it is closed only once,
// and a negative value from a failed open is never closed.
class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    ~TFd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Loops because write may take fewer bytes than asked; an interrupted call is retried, and any
// other error returns false with errno left for the caller.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A file without any write permission bit counts as read-only, even for root.
bool IsReadOnly(const std::filesystem::path& path, const struct stat& st) {
    // The access test catches cases the bits miss, such as a file on a read-only mount.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The rename reaches the disk with the folder's entry.
void SyncFolder(const std::filesystem::path& folder) {
    // Opening the folder read-only is enough for fsync; a folder that cannot be opened is simply
    // not synced.
    const TFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

} // namespace

std::optional<TFileStamp> StampOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return StampFrom(st);
}

TFileContents ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
    // The type and size are checked before anything is opened: opening a
    // device can have effects of its own, and a FIFO would block.
    struct stat st {};
    // A missing file, or a path through something that is not a folder, reads as Missing and so
    // gives defaults; any other stat failure is refused.
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TFileContents{} : Refused(NotReadable);
    if (!S_ISREG(st.st_mode))
        return Refused(NotRegular);
    if (static_cast<std::uint64_t>(st.st_size) > limit)
        return Refused(TooLarge(limit));
    // O_NONBLOCK keeps a FIFO swapped in after the check from blocking the open, and O_NOCTTY
    // stops a terminal from becoming the controlling one.
    const TFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno == ENOENT ? TFileContents{} : Refused(NotReadable);
    // What was opened may have been swapped in after the check.
    if (::fstat(fd.Get(), &st) != 0)
        return Refused(NotReadable);
    if (!S_ISREG(st.st_mode))
        return Refused(NotRegular);
    if (static_cast<std::uint64_t>(st.st_size) > limit)
        return Refused(TooLarge(limit));

    TFileContents contents;
    contents.Status = TFileStatus::Read;
    contents.Stamp = StampFrom(st);
    contents.Text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        // One byte beyond the limit tells a file that grew past it.
        const std::size_t room = limit + 1 - contents.Text.size();
        const ssize_t n = ::read(fd.Get(), buffer, room < sizeof buffer ? room : sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Refused(NotReadable);
        }
        if (n == 0)
            break;
        contents.Text.append(buffer, static_cast<std::size_t>(n));
        if (contents.Text.size() > limit)
            return Refused(TooLarge(limit));
    }
    return contents;
}

std::filesystem::path FollowLinks(const std::filesystem::path& path,
                                  const std::filesystem::path& reportedPath) {
    std::filesystem::path current = path;
    // At most 40 hops: a loop of links, or any longer chain, ends in the throw below.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(current, error);
        if (error)
            throw EStoreWriteError(reportedPath, NotReadable);
        // A relative link is resolved against the folder holding the link, not the working folder.
        current = link.is_absolute() ? link : FolderOf(current) / link;
    }
    throw EStoreWriteError(reportedPath, NotReadable);
}

std::string FolderWriteRefusal(const std::filesystem::path& folder) {
    struct stat st {};
    // Checked in order: missing or unreachable, not a folder, no write bit at all, then access for
    // write and search; each result becomes the player's wording through SystemRefusalReason.
    if (::stat(folder.c_str(), &st) != 0)
        return SystemRefusalReason(errno);
    if (!S_ISDIR(st.st_mode))
        return SystemRefusalReason(ENOTDIR);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return SystemRefusalReason(EACCES);
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? std::string() : SystemRefusalReason(errno);
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    // A bare "Tressalo.INI" gives ".", so its temporary and lock files land in the working folder.
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

std::string TemporaryNamePrefix(const std::filesystem::path& target) {
    // Appended piece by piece: the operator+ chain sets off a false -Wrestrict
    // alarm inside the standard library with GCC 12 at -O3.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += ".";
    return prefix;
}

TFileStamp ReplaceStoreFile(const std::filesystem::path& target, const std::string& text,
                            const std::filesystem::path& reportedPath) {
    const std::filesystem::path folder = FolderOf(target);
    if (const std::string refusal = FolderWriteRefusal(folder); !refusal.empty())
        throw EStoreWriteError(reportedPath, refusal);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        throw EStoreWriteError(reportedPath, NotRegular);
    // An existing file that could not be written in place is refused, even though a rename over it
    // would succeed.
    if (exists && IsReadOnly(target, old))
        throw EStoreWriteError(reportedPath, ReadOnlyFile);

    std::string name = TemporaryNamePrefix(target);
    name += "XXXXXX";
    std::string temporary = (folder / name).string();
    // mkostemp fills the six X's in place and creates and opens the file exclusively, so temporary
    // then holds the real name for the rename or unlink.
    const TFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        throw EStoreWriteError(reportedPath, SystemRefusalReason(errno));
    // The new file keeps the old one's owner (when this user may give it) and
    // permissions, or gets the usual ones.
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // A failure is ignored: if the user may not give the file away, it stays their own.
        const int kept = ::fchown(fd.Get(), old.st_uid, old.st_gid);
        (void)kept;
    }
    // 07777 keeps the setuid, setgid and sticky bits along with the permissions; a new file gets
    // 0666 less the umask, e.g. 0644 under umask 022.
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    struct stat written {};
    // The order matters: permissions come before the data, and fsync before rename, so the name
    // never points at an unflushed file. The first failure stops the chain, and errno is saved
    // before unlink can change it.
    if (::fchmod(fd.Get(), mode) != 0 || !WriteAll(fd.Get(), text) || ::fsync(fd.Get()) != 0 ||
        ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw EStoreWriteError(reportedPath, SystemRefusalReason(error));
    }
    ::fstat(fd.Get(), &written);
    SyncFolder(folder);
    return StampFrom(written);
}
