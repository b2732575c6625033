// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storeerror.h"

EStoreWriteError::EStoreWriteError(const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error("Unable to write to " + path.string() +
                         (reason.empty() ? "" : "\n" + reason)) {}

EStoreUnavailable::EStoreUnavailable()
    : std::runtime_error("Settings and statistics cannot be kept: there is no folder of your own "
                         "for Tressalo.INI (HOME is not set).\nThe program runs with its "
                         "defaults.") {}
