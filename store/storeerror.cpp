// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storeerror.h"
#include "cards/translatable.h"

#include <cerrno>
#include <cstring>

// The windows translate a report line by line (ui/logictexts.h): these with
// the path or the other program's words as %1.
[[maybe_unused]] static const char* const ReportLineTexts[] = {
    QT_TRANSLATE_NOOP("Store", "Unable to write to %1"),
    QT_TRANSLATE_NOOP("Store", "The system says: %1"),
    QT_TRANSLATE_NOOP("Store", "SQLite says: %1")};

// When a reason is given it becomes a second line after a newline; an empty reason leaves the
// single line.
EStoreWriteError::EStoreWriteError(const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error("Unable to write to " + path.string() +
                         (reason.empty() ? "" : "\n" + reason)) {}

std::string ReportWithPaths(const char* report, const std::string& first,
                            const std::string& second) {
    std::string text;
    // Walks the report once, replacing each "%1" and "%2" with its argument; inserted text is
    // never rescanned, and a "%" before any other character, or at the end, is copied as it
    // stands.
    for (const char* c = report; *c != '\0'; ++c) {
        if (c[0] == '%' && (c[1] == '1' || c[1] == '2')) {
            text += c[1] == '1' ? first : second;
            // Steps over the digit, so the loop's own increment moves past the whole placeholder.
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

std::string SystemRefusalReason(int error) {
    switch (error) {
    case ENOSPC: return QT_TRANSLATE_NOOP("Store", "The disk is full.");
    case EDQUOT: return QT_TRANSLATE_NOOP("Store", "The disk quota is used up.");
    case EROFS: return QT_TRANSLATE_NOOP("Store", "The disk is read-only.");
    // The file itself is checked beforehand, so a refusal of the system's is
    // the folder's.
    case EACCES:
    case EPERM: return QT_TRANSLATE_NOOP("Store", "The folder is read-only.");
    case ENOENT:
    case ENOTDIR: return QT_TRANSLATE_NOOP("Store", "The folder does not exist.");
    // Errno 0 gives no cause: the empty reason leaves EStoreWriteError with its single line.
    case 0: return {};
    // Any other errno gets the system's own wording from strerror, which is not marked for
    // translation.
    default: return std::string("The system says: ") + std::strerror(error) + ".";
    }
}

EStoreUnavailable::EStoreUnavailable()
    : std::runtime_error(std::string(QT_TRANSLATE_NOOP(
                             "Store", "Settings and statistics cannot be kept: there is no folder "
                                      "of your own for Tressalo.INI (HOME is not set).")) +
                         "\n" + QT_TRANSLATE_NOOP("Store", "The program runs with its defaults.")) {
}
