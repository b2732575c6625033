// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk.  Every read sees the file as it is on disk now:
// one stat tells whether it changed since it was last parsed, and only a
// changed file is read and parsed again.  Every write is one read-modify-write
// of the file as it is at that moment, under the store's lock, and replaces
// it atomically (a temporary file in the same folder, flushed, then renamed
// over), so the file on disk is always either the old or the new version and
// two copies of the program never undo each other's writes.
//
// Only a regular file is read or replaced; a symbolic link is followed and
// stays a link.  A file that exists but cannot be read (permissions, an I/O
// error, no regular file, larger than 16 MiB) reads as empty, and every write
// to it is refused, leaving it as it is.
#pragma once

#include "store/initext.h"
#include "store/storeerror.h"
#include "store/storefile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TIniFile {
public:
    explicit TIniFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }

    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // At most 2047 characters.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Line breaks in a value would split the line and damage the file; they are
    // written as spaces.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // One read-modify-write: change gets the text as it is on disk now and
    // returns whether it changed anything; only then is the file replaced, once.
    // A refusal throws EStoreWriteError and changes nothing.
    void Update(const std::function<bool(IniText&)>& change);

    // Removes what replacements killed half-way left behind.
    void RemoveStaleTemporaries() const;

    static constexpr std::size_t MaxStringLength = 2047;

private:
    const IniText& Current() const;

    std::filesystem::path path_;
    // The last version parsed, and the stamp of the file it came from.
    mutable IniText parsed_;
    mutable std::optional<TFileStamp> parsedStamp_;
};
