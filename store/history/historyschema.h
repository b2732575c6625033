// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the history file and the steps from each version of them to
// the next; the file's PRAGMA user_version is its version.
#pragma once

#include "store/history/sqlite.h"

// The version this program writes.
inline constexpr int HistorySchemaVersion = 2;

// The step from version v to v + 1 is entry v (from 0, a new file).
extern const char* const HistorySchemaSteps[HistorySchemaVersion];

// Reads the file's version without changing a byte: a file that is no
// database, or one of version 0 that holds tables (another program's), throws
// ESqlite with SQLITE_NOTADB.
void CheckHistoryFile(TSqlite& db);
// Brings the file up to HistorySchemaVersion, all steps in one transaction,
// so that two copies of the program opening an old file at once upgrade it
// once.  A newer file (a later program's) is used as it is.
void UpgradeHistorySchema(TSqlite& db);
