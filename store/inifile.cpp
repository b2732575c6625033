// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/inifile.h"

#include "store/storelock.h"

namespace {

// A value as it may be written: line breaks become spaces.
std::string OneLineValue(std::string_view value) {
    // Line breaks are replaced rather than removed, so "a\r\nb" becomes "a  b", keeping the
    // value's length.
    std::string clean(value);
    for (char& c : clean)
        if (c == '\n' || c == '\r')
            c = ' ';
    return clean;
}

} // namespace

TIniFile::TIniFile(std::filesystem::path path) : path_(std::move(path)) {}

const IniText& TIniFile::Current() const {
    const std::optional<TFileStamp> stamp = StampOf(path_);
    // A missing file has no stamp and is always read again; an unchanged stamp returns the cached
    // parse without reading.
    if (stamp && stamp == parsedStamp_)
        return parsed_;
    const TFileContents contents = ReadStoreFile(path_);
    parsed_ = IniText(contents.Status == TFileStatus::Read ? contents.Text : std::string());
    // A file that cannot be read is remembered as such until it changes.
    parsedStamp_ = contents.Status == TFileStatus::Read ? std::optional(contents.Stamp) : stamp;
    return parsed_;
}

void TIniFile::Update(const std::function<bool(IniText&)>& change) {
    // The link chain is resolved so that the lock and the replacement act on the real file, and a
    // link stays a link.
    const std::filesystem::path target = FollowLinks(path_, path_);
    const TStoreLock lock(target, path_);
    const TFileContents now = ReadStoreFile(target);
    // Any status but Refused goes on with now.Text, so the change is applied to the text just read
    // under the lock.
    if (now.Status == TFileStatus::Refused)
        throw EStoreWriteError(path_, now.Reason);
    IniText text(now.Text);
    // Returning false leaves both the file and the cache as they were.
    if (!change(text))
        return;
    const TFileStamp stamp = ReplaceStoreFile(target, text.Text(), path_);
    // The written text and its new stamp become the cache, so the next read need not parse the
    // file again.
    parsed_ = std::move(text);
    parsedStamp_ = stamp;
}

void TIniFile::RemoveStaleTemporaries() const {
    try {
        ::RemoveStaleTemporaries(FollowLinks(path_, path_));
    } catch (const EStoreWriteError&) {
        // A chain of links that never ends leaves nothing to tidy.
    }
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    return Current().Integer(section, key, defaultValue);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // A value that is not a number falls back to the default, so "yes" reads as defaultValue, not
    // as true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    std::string value = Current().Value(section, key).value_or(std::string(defaultValue));
    // The cap counts bytes: a value of 3000 bytes is returned as its first 2047.
    if (value.size() > MaxStringLength)
        value.resize(MaxStringLength);
    return value;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string clean = OneLineValue(value);
    // Each call is a separate locked read-modify-write, so keys written one by one replace the
    // file once per key; one Update can set them all at once.
    Update([&](IniText& text) {
        text.SetValue(section, key, clean);
        return true;
    });
}
