// SPDX-License-Identifier: GPL-3.0-or-later
// The errors the store raises.  Both reach the windows' usual error report.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A write the store refused.  Its text is "Unable to write to <path>", with a
// second line telling why when the cause is the file itself (unreadable, no
// regular file, too large), so the player knows the file was left alone.
class EStoreWriteError : public std::runtime_error {
public:
    explicit EStoreWriteError(const std::filesystem::path& path, const std::string& reason = {});
};

// No folder of this user's own can hold the store: the program runs with its
// defaults and keeps nothing.
class EStoreUnavailable : public std::runtime_error {
public:
    EStoreUnavailable();
};
