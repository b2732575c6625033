// SPDX-License-Identifier: GPL-3.0-or-later
// The errors the store raises.  Both reach the windows' usual error report.
#pragma once

#include "cards/translatable.h"

#include <filesystem>
#include <stdexcept>
#include <string>

// A write the store refused.  Its text is "Unable to write to <path>", with a
// second line telling why whenever that is known: the file itself (unreadable,
// no regular file, too large: then it was left alone), a read-only file,
// folder or disk, a full disk, another copy holding the lock.
class EStoreWriteError : public std::runtime_error {
public:
    explicit EStoreWriteError(const std::filesystem::path& path, const std::string& reason = {});
};

// Why the system refused a write (an errno value), in the player's words.
std::string SystemRefusalReason(int error);

// No folder of this user's own can hold the store: the program runs with its
// defaults and keeps nothing.
class EStoreUnavailable : public std::runtime_error {
public:
    EStoreUnavailable();
};

// The reports that name two paths, as %1 and %2; the windows find them in a
// report and translate them whole (ui/logictexts.h).
inline constexpr const char* DamagedHistoryReport = QT_TRANSLATE_NOOP(
    "Store", "Unable to read the history of hands in %1: the file is damaged, or it is no "
             "history.\nIt was moved to %2, and a new history was started.");
inline constexpr const char* ReportsWithTwoPaths[] = {DamagedHistoryReport};

// One of those reports with its paths put in (in one pass: a path holding
// "%2" stays as it is).
std::string ReportWithPaths(const char* report, const std::string& first,
                            const std::string& second);
