// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/history/history.h"
#include "store/history/historyschema.h"
#include "store/history/recordinstore.h"
#include "store/history/sqlite.h"
#include "store/storelock.h"
#include "tests/logic/historyfill.h"
#include "tests/logic/storetesting.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Store tests whose history file lies in the fixture's folder, so the damaged-file scan below and
// every copy opened in a test agree on one path.
class History : public StoreTest {
protected:
    fs::path HistoryFile() const { return folder / "Tressalo.history.sqlite"; }
};

// Returns the first column of the first row as text, or an empty string when the statement gives
// no row; journal_mode answers with text, which an integer read would not compare.
std::string TextOf(TSqlite& db, const char* sql) {
    TStatement query(db, sql);
    return query.Step() ? std::string(query.Text(0)) : std::string();
}

// The row as the history gave it, with its game's name, against the hand
// recorded (its time from the deal to the end, never below 0).
void ExpectRow(const THistoryRows& read, std::size_t place, const TPlayedHand& hand) {
    // Names the row in any failure, since all rows are checked in one loop.
    SCOPED_TRACE("row " + std::to_string(place));
    ASSERT_LT(place, read.Rows.size());
    const THistoryRow& row = read.Rows[place];
    // A row holds its game as an index into read.Games, so the name is looked up there and
    // compared with the name of the hand's game number.
    EXPECT_EQ(read.Games[static_cast<std::size_t>(row.Game)],
              TestGameNames[static_cast<std::size_t>(hand.Game)]);
    EXPECT_EQ(row.HandNumber, hand.HandNumber);
    EXPECT_EQ(row.ScoreSystem, hand.ScoreSystem);
    EXPECT_EQ(row.Total, hand.Score);
    EXPECT_EQ(row.Moves, hand.Moves);
    EXPECT_EQ(row.Ended, hand.Ended);
    // Seconds is derived from the two times: for the third hand 1'700'000'400 - 1'700'000'500 =
    // -100 becomes 0, and for the fourth 1'700'004'601 - 1'700'001'000 = 3601.
    EXPECT_EQ(row.Seconds, std::max<std::int64_t>(0, hand.Ended - hand.Started));
    EXPECT_EQ(row.Finished, hand.Finished);
}

TEST_F(History, EveryRecordedHandIsOneRowWithItsFieldsBesideTheStatistics) {
    InitGameData(file);
    // Reading a history that does not exist yet makes no file.
    EXPECT_TRUE(ProgramHistory()->ReadAll().Rows.empty());
    // Neither ReadAll nor HasHands may create the file; the next check sees to that.
    EXPECT_FALSE(ProgramHistory()->HasHands());
    EXPECT_FALSE(fs::exists(HistoryFile()));

    // The first and fourth hands share game 0 and hand number 1234 but are two plays, and each
    // must stay a row of its own.
    const TPlayedHand hands[] = {
        {.Game = 0, .HandNumber = 1234, .ScoreSystem = 2, .Score = 321, .Moves = 25,
         .Finished = true, .Started = 1'700'000'000, .Ended = 1'700'000'095},
        {.Game = 6, .HandNumber = -7, .ScoreSystem = 0, .Score = -5, .Moves = 3,
         .Finished = false, .Started = 1'700'000'100, .Ended = 1'700'000'100},
        // The clock set back during the hand.
        {.Game = 3, .HandNumber = 2'000'000'000, .ScoreSystem = 1, .Score = 0, .Moves = 0,
         .Finished = false, .Started = 1'700'000'500, .Ended = 1'700'000'400},
        {.Game = 0, .HandNumber = 1234, .ScoreSystem = 2, .Score = 400, .Moves = 25,
         .Finished = true, .Started = 1'700'001'000, .Ended = 1'700'004'601},
    };
    for (const TPlayedHand& hand : hands)
        RecordInStore(hand);

    const THistoryRows read = ProgramHistory()->ReadAll();
    // Four rows for four hands: the repeated hand number did not merge or replace a row.
    ASSERT_EQ(read.Rows.size(), std::size(hands));
    for (std::size_t i = 0; i < std::size(hands); ++i)
        ExpectRow(read, i, hands[i]);
    // Ids rise in the order the hands were recorded.
    EXPECT_TRUE(std::is_sorted(read.Rows.begin(), read.Rows.end(),
                               [](const THistoryRow& a, const THistoryRow& b) { return a.Id < b.Id; }));
    // The statistics counted the same hands.
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Games", -1), 2);
    // Best is the higher of the two game-0 totals, 321 and 400.
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Best", -1), 400);
    // A negative total is kept as it was recorded.
    EXPECT_EQ(ReadIniInteger("Poker Yacht", "Score", -1), -5);

    {
        // A file other programs can read: WAL, at this program's version.
        TSqlite db(HistoryFile());
        // WAL lets other readers open the file while this program writes.
        EXPECT_EQ(TextOf(db, "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(db.Integer("PRAGMA user_version"), HistorySchemaVersion);
        // The game column holds the game's name as text, not its number.
        EXPECT_EQ(db.Integer("SELECT total FROM hands WHERE game = 'Poker Yacht'"), -5);
    }
    EXPECT_TRUE(ProgramHistory()->Clear());
    EXPECT_FALSE(ProgramHistory()->HasHands());
    // An empty notice after Clear means nothing went wrong along the way.
    EXPECT_EQ(ProgramHistory()->TakeNotice(), "");
}

TEST_F(History, TwoCopiesAddingAtOnceLoseNoHand) {
    // Copy c numbers its hands c * 1000 + i, so n / PerCopy tells which copy added hand n.
    constexpr int PerCopy = 1000;
    int go[2];
    // The pipe is a start gate: each child blocks reading one byte until the parent writes two, so
    // both open the file at once.
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Both start together, on a file neither has made yet.
            char start = 0;
            // A failed read still runs the adds but makes the child exit with 1.
            const bool started = ::read(go[0], &start, 1) == 1;
            // Each child opens its own history only after the gate, so neither finds the file
            // already made by the other.
            THandHistory history(HistoryFile());
            bool ok = started;
            for (int i = 0; i < PerCopy; ++i) {
                THistoryHand hand = FilledHand(i);
                hand.HandNumber = copy * PerCopy + i;
                // Add comes before && so it runs on every pass, even after an earlier failure.
                ok = history.Add(hand) && ok;
            }
            ::_exit(ok && history.TakeNotice().empty() ? 0 : 1);
        }
        copies.push_back(child);
    }
    // One byte per child, releasing both together.
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    for (const pid_t child : copies) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // Exit 0 means every Add succeeded and no notice was raised in that copy.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::close(go[0]);
    ::close(go[1]);

    THandHistory history(HistoryFile());
    const THistoryRows read = history.ReadAll();
    std::vector<int> numbers;
    for (const THistoryRow& row : read.Rows)
        numbers.push_back(row.HandNumber);
    // Each copy's hands in the order it added them...
    for (int copy = 0; copy < 2; ++copy) {
        std::vector<int> own;
        std::copy_if(numbers.begin(), numbers.end(), std::back_inserter(own),
                     [copy](int n) { return n / PerCopy == copy; });
        // Rows are in Id order, so sorted numbers here mean each copy's hands kept the order it
        // added them in.
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end()));
    }
    // ...and every one of them once.
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> expected(2 * PerCopy);
    std::iota(expected.begin(), expected.end(), 0);
    // Sorted, the numbers are exactly 0 to 1999: no hand lost or stored twice.
    EXPECT_EQ(numbers, expected);
}

// A kind of bad file: its name for the trace, and make, which writes that file at the given path.
struct DamagedFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

TEST_F(History, AFileThatIsNoHistoryIsMovedAsideByDateAndANewOneStarted) {
    const DamagedFile cases[] = {
        {"not a database",
         [](const fs::path& path) { WriteFile(path, std::string(5000, 'x') + "[Options]\n"); }},
        {"another program's database",
         [](const fs::path& path) {
             // A valid SQLite file with no hands table.
             TSqlite db(path);
             db.Execute("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');");
         }},
        {"damaged pages",
         [](const fs::path& path) {
             FillHistory(path, 3000);
             // Everything after the first page, where the schema is, overwritten.
             std::string bytes = ReadFile(path);
             // The file must be over three 4096-byte pages, so filling from byte 4096 on ruins
             // table pages and keeps the first.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             std::fill(bytes.begin() + 4096, bytes.end(), '\xA5');
             WriteFile(path, bytes);
         }},
    };
    for (const DamagedFile& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // Each case starts from an empty folder, so the scan below finds only this case's moved
        // file.
        fs::remove_all(folder);
        fs::create_directories(folder);
        damaged.make(HistoryFile());
        // Kept to prove the moved file's bytes were not touched.
        const std::string before = ReadFile(HistoryFile());

        THandHistory history(HistoryFile());
        // The damaged file is not read from; the history starts empty.
        EXPECT_TRUE(history.ReadAll().Rows.empty());
        std::vector<fs::path> aside;
        // Beside the new file, its log and the lock the copies open it by,
        // the one moved aside.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("Tressalo.history.sqlite", 0) != 0 &&
                entry.path() != TStoreLock::LockFileOf(HistoryFile()))
                aside.push_back(entry.path());
        // Left after skipping the new file, its companions sharing its name as prefix, and the
        // lock: exactly the one moved aside.
        ASSERT_EQ(aside.size(), 1u);
        const std::string name = aside[0].filename().string();
        // Tressalo.history-damaged-YYYY-MM-DD.sqlite
        EXPECT_EQ(name.rfind("Tressalo.history-damaged-", 0), 0u) << name;
        // Only the date's length is checked, not which day it is.
        EXPECT_EQ(name.size(), std::string("Tressalo.history-damaged-2026-01-01.sqlite").size());
        EXPECT_TRUE(ReadFile(aside[0]) == before) << "the file moved aside was changed";
        EXPECT_EQ(history.TakeNotice(),
                  "Unable to read the history of hands in " + HistoryFile().string() +
                      ": the file is damaged, or it is no history.\nIt was moved to " +
                      aside[0].string() + ", and a new history was started.");
        // The notice is handed out once and then cleared.
        EXPECT_EQ(history.TakeNotice(), ""); // told once

        // The new file takes hands as any.
        EXPECT_TRUE(history.Add(FilledHand(7)));
        EXPECT_EQ(history.ReadAll().Rows.size(), 1u);
        // A damaged file does not turn the history off.
        EXPECT_FALSE(history.IsOff());
    }
    // A second damaged file the same day gets a name of its own.
    EXPECT_EQ(DamagedHistoryName(folder / "Tressalo.history.sqlite", "2026-05-04"),
              folder / "Tressalo.history-damaged-2026-05-04.sqlite");
    // With the plain name already taken, the next name for the same day takes a -2 suffix.
    WriteFile(folder / "Tressalo.history-damaged-2026-05-04.sqlite", "");
    EXPECT_EQ(DamagedHistoryName(folder / "Tressalo.history.sqlite", "2026-05-04"),
              folder / "Tressalo.history-damaged-2026-05-04-2.sqlite");
}

TEST_F(History, WhatCannotBeWrittenTurnsTheHistoryOffWithOneMessageAndTheStatisticsGoOn) {
    // Ends every message that turns the history off.
    const std::string off = "\nHands are not added to the history until Tressalo is started again.";
    const TPlayedHand hand{.Game = 1, .HandNumber = 5, .Score = 30, .Moves = 4, .Finished = true};

    // A read-only history file beside a settings file that takes writes.
    InitGameData(file);
    // An empty file with read permission alone.
    WriteFile(HistoryFile(), "");
    fs::permissions(HistoryFile(), fs::perms::owner_read, fs::perm_options::replace);
    try {
        // The first failure reaches the caller as runtime_error carrying the message.
        RecordInStore(hand);
        ADD_FAILURE() << "nothing was told";
    } catch (const std::runtime_error& told) {
        EXPECT_EQ(std::string(told.what()),
                  "Unable to write to " + HistoryFile().string() + "\nThe file is read-only." + off);
    }
    // A second record is quiet, since the history is already off.
    EXPECT_NO_THROW(RecordInStore(hand)); // told once
    EXPECT_TRUE(ProgramHistory()->IsOff());
    // Both records were counted by the statistics although the history took neither.
    EXPECT_EQ(ReadIniInteger("Poker Shuffle", "Games", -1), 2);
    // The read-only file was not written.
    EXPECT_EQ(ReadFile(HistoryFile()), "");

    // A folder without write permission, read-only even for root (as the
    // settings file's folder is): no file is made there.
    const fs::path readOnly = folder / "read-only";
    fs::create_directories(readOnly);
    // Mode 0555 takes write permission from everyone, owner included.
    fs::permissions(readOnly, fs::perms(0555), fs::perm_options::replace);
    THandHistory history(readOnly / "Tressalo.history.sqlite");
    // Add reports failure instead of throwing.
    EXPECT_FALSE(history.Add(FilledHand(1)));
    EXPECT_EQ(history.TakeNotice(), "Unable to write to " +
                                        (readOnly / "Tressalo.history.sqlite").string() +
                                        "\nThe folder is read-only." + off);
    // Still failing, but the notice was already taken, so it is empty.
    EXPECT_FALSE(history.Add(FilledHand(2)));
    EXPECT_TRUE(history.ReadAll().Rows.empty());
    EXPECT_EQ(history.TakeNotice(), "");
    // Nothing was created in the read-only folder.
    EXPECT_TRUE(fs::is_empty(readOnly));
}

TEST_F(History, AVersionOneFileIsUpgradedAndALaterVersionsFileUsedAsItIs) {
    {
        TSqlite db(HistoryFile());
        // The first schema step alone, as a version 1 file has it, with a row given by column
        // position.
        db.Execute(HistorySchemaSteps[0]);
        db.Execute("PRAGMA user_version = 1;"
                   "INSERT INTO hands VALUES (1, 'Poker Squares', 77, 2, 150, 25, 1700000000, 60, 1);");
    }
    {
        THandHistory history(HistoryFile());
        const THistoryRows read = history.ReadAll();
        ASSERT_EQ(read.Rows.size(), 1u);
        EXPECT_EQ(read.Rows[0].HandNumber, 77);
        EXPECT_EQ(read.Rows[0].Total, 150);
        // The old file takes a new hand with no notice.
        EXPECT_TRUE(history.Add(FilledHand(3)));
        EXPECT_EQ(history.TakeNotice(), "");
    }
    {
        TSqlite db(HistoryFile());
        EXPECT_EQ(db.Integer("PRAGMA user_version"), HistorySchemaVersion);
        // The hands_by_game index exists once the upgraded file is closed.
        EXPECT_EQ(db.Integer("SELECT count(*) FROM sqlite_master WHERE name = 'hands_by_game'"), 1);
        // The version 1 row was kept beside the added one.
        EXPECT_EQ(db.Integer("SELECT count(*) FROM hands"), 2);
    }

    // A later version's file, with a column more, takes hands as it is.
    const fs::path later = folder / "later.sqlite";
    {
        TSqlite db(later);
        for (const char* step : HistorySchemaSteps)
            db.Execute(step);
        // An extra column and a higher version than this program knows.
        db.Execute("ALTER TABLE hands ADD COLUMN note TEXT; PRAGMA user_version = 9;");
    }
    THandHistory history(later);
    EXPECT_TRUE(history.Add(FilledHand(4)));
    EXPECT_EQ(history.ReadAll().Rows.size(), 1u);
    EXPECT_EQ(history.TakeNotice(), "");
    TSqlite db(later);
    // The later version number is left as it was, not lowered.
    EXPECT_EQ(db.Integer("PRAGMA user_version"), 9);
}

} // namespace
