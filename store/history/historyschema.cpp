// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/history/historyschema.h"

#include <sqlite3.h>
#include <string>

// The tables keep their comments: sqlite3's .schema shows them.
const char* const HistorySchemaSteps[HistorySchemaVersion] = {
    // 1: one row per recorded hand.
    "CREATE TABLE hands (\n"
    "  id INTEGER PRIMARY KEY,\n"
    "  game TEXT NOT NULL,           -- the game's name, as the launcher lists it\n"
    "  hand_number INTEGER NOT NULL, -- the numbered deal\n"
    "  scoring INTEGER NOT NULL,     -- 0 English, 1 American, 2 Wild\n"
    "  total INTEGER NOT NULL,\n"
    "  moves INTEGER NOT NULL,\n"
    "  ended INTEGER NOT NULL,       -- seconds since 1970-01-01 00:00 UTC\n"
    "  seconds INTEGER NOT NULL,     -- from the deal to the hand's end\n"
    "  finished INTEGER NOT NULL     -- 1 played to its end, 0 left unfinished\n"
    ");",
    // 2: one game's hands in the order played, without reading them all.
    "CREATE INDEX hands_by_game ON hands (game, ended);",
};

void CheckHistoryFile(TSqlite& db) {
    // Reading the version reads the file's header: a file that is no
    // database at all fails here.
    if (db.Integer("PRAGMA user_version") == 0 &&
        db.Integer("SELECT count(*) FROM sqlite_master") != 0)
        throw ESqlite(SQLITE_NOTADB, 0, "the file holds another program's tables");
}

void UpgradeHistorySchema(TSqlite& db) {
    if (db.Integer("PRAGMA user_version") >= HistorySchemaVersion)
        return;
    db.Execute("BEGIN IMMEDIATE");
    try {
        // Another copy may have upgraded it meanwhile.
        std::int64_t version = db.Integer("PRAGMA user_version");
        for (; version < HistorySchemaVersion; ++version)
            db.Execute(HistorySchemaSteps[version]);
        db.Execute(("PRAGMA user_version = " + std::to_string(HistorySchemaVersion)).c_str());
        db.Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
