// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storeerror.h"

#include <cerrno>
#include <cstring>

EStoreWriteError::EStoreWriteError(const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error("Unable to write to " + path.string() +
                         (reason.empty() ? "" : "\n" + reason)) {}

std::string SystemRefusalReason(int error) {
    switch (error) {
    case ENOSPC: return "The disk is full.";
    case EDQUOT: return "The disk quota is used up.";
    case EROFS: return "The disk is read-only.";
    // The file itself is checked beforehand, so a refusal of the system's is
    // the folder's.
    case EACCES:
    case EPERM: return "The folder is read-only.";
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    case 0: return {};
    default: return std::string("The system says: ") + std::strerror(error) + ".";
    }
}

EStoreUnavailable::EStoreUnavailable()
    : std::runtime_error("Settings and statistics cannot be kept: there is no folder of your own "
                         "for Tressalo.INI (HOME is not set).\nThe program runs with its "
                         "defaults.") {}
