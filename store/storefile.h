// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and replacing the store's file without harm to anything else that
// may sit at its path.  Only regular files are read or replaced; special files
// are never opened in a way that could block, and nothing larger than
// MaxStoreFileSize is read.  A replacement is atomic: a temporary file in the
// same folder, flushed, then renamed over the old one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr std::size_t MaxStoreFileSize = 16 * 1024 * 1024;

// What identifies one version of a file: a file replaced or edited in place
// gets a different stamp.
struct TFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;
    std::int64_t ChangedSeconds = 0;
    std::int64_t ChangedNanoseconds = 0;
    std::uint32_t Mode = 0;
    bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file at path (links followed) with one stat, or nothing
// when there is no such file or it cannot be reached.
std::optional<TFileStamp> StampOf(const std::filesystem::path& path);

enum class TFileStatus {
    Missing, // no file: reads give defaults, the first write creates it
    Read,    // Text holds the whole file
    Refused  // there is something that must be left alone; Reason says why
};

struct TFileContents {
    TFileStatus Status = TFileStatus::Missing;
    std::string Text;
    std::string Reason;
    TFileStamp Stamp; // of the version read (Status Read)
};

// Reads the regular file at path whole, when it holds at most limit bytes;
// anything else (a FIFO, a device, a folder, a larger file) is refused
// without a blocking open and without reading it.
TFileContents ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

inline TFileContents ReadStoreFile(const std::filesystem::path& path) {
    return ReadRegularFile(path, MaxStoreFileSize);
}

// The file a write at path must replace: path itself, or the file its chain
// of symbolic links ends at (which need not exist yet).  Throws
// EStoreWriteError(reportedPath) for a chain that never ends.
std::filesystem::path FollowLinks(const std::filesystem::path& path,
                                  const std::filesystem::path& reportedPath);

// Why this user may not create files in folder, in the player's words; empty
// when they may.  A folder without any write permission bit counts as
// read-only even for a user (root) whom the system would let write it.
std::string FolderWriteRefusal(const std::filesystem::path& folder);

// Atomically replaces the regular file target (no link) with text, keeping the
// old file's permissions and owner.  Returns the new file's stamp.  A refusal
// throws EStoreWriteError(reportedPath) and leaves target untouched.
TFileStamp ReplaceStoreFile(const std::filesystem::path& target, const std::string& text,
                            const std::filesystem::path& reportedPath);

// The folder holding target ("." for a bare file name).
std::filesystem::path FolderOf(const std::filesystem::path& target);
// The name pattern of a replacement's temporary file: "." + name + ".XXXXXX".
std::string TemporaryNamePrefix(const std::filesystem::path& target);
