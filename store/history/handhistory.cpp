// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/history/handhistory.h"

#include "store/history/historyschema.h"
#include "store/history/sqlite.h"
#include "store/storeerror.h"
#include "store/storefile.h"
#include "store/storelock.h"
#include "cards/translatable.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A refusal found before SQLite is asked: the reason, in the player's words.
class ERefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

// Why SQLite could not write, in the player's words.
std::string ReasonOf(const ESqlite& error) {
    if (error.Code == SQLITE_FULL)
        return SystemRefusalReason(ENOSPC);
    if (error.SystemError != 0)
        return SystemRefusalReason(error.SystemError);
    if (error.Code == SQLITE_READONLY)
        return "The file is read-only.";
    return std::string("SQLite says: ") + error.what() + ".";
}

// The folder and the file must take writes, checked by their permissions:
// root, whom the system lets write anywhere, is refused as anyone else
// (as the settings file is).
void CheckWritable(const std::filesystem::path& file) {
    if (const std::string refusal = FolderWriteRefusal(FolderOf(file)); !refusal.empty())
        throw ERefused(refusal);
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return;
    if (!S_ISREG(st.st_mode))
        throw ERefused("It is not a regular file, so it is left as it is.");
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0)
        throw ERefused("The file is read-only.");
}

int Intern(std::vector<std::string>& names, std::string_view name, int& last) {
    if (last >= 0 && names[static_cast<std::size_t>(last)] == name)
        return last;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return last = static_cast<int>(i);
    names.emplace_back(name);
    return last = static_cast<int>(names.size() - 1);
}

} // namespace

std::filesystem::path DamagedHistoryName(const std::filesystem::path& file,
                                         const std::string& date) {
    const std::string stem = file.extension() == ".sqlite" ? file.stem().string()
                                                           : file.filename().string();
    const std::filesystem::path folder = FolderOf(file);
    for (int n = 1;; ++n) {
        // Appended piece by piece: an operator+ chain sets off GCC 12's false
        // -Wrestrict alarm.
        std::string name = stem;
        name += "-damaged-";
        name += date;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        name += ".sqlite";
        struct stat st {};
        if (::lstat((folder / name).c_str(), &st) != 0 || n == 1000)
            return folder / name;
    }
}

THandHistory::THandHistory(std::filesystem::path file) : file_(std::move(file)) {}

THandHistory::~THandHistory() {
    // The log goes into the file now (SQLite does it by itself when no other
    // copy of the program has the file open).
    if (db_)
        sqlite3_exec(db_->Handle(), "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    Close();
}

void THandHistory::Open() {
    CheckWritable(file_);
    // Copies of the program open the file in turn: a file another copy is
    // still making must not look damaged to this one.
    const TStoreLock lock(file_, file_);
    auto db = std::make_unique<TSqlite>(file_);
    db->SetBusyTimeout(BusyTimeoutMs);
    // Before anything is written: a file that is not ours is moved aside as
    // it was found.
    CheckHistoryFile(*db);
    // A hand is safe once its row is in the log: a killed program loses at
    // most the row it was writing.  The log is folded into the file when the
    // program closes it (AutoCheckpointPages is the bound for a long run), so
    // that adding a hand does not wait for the disk.
    db->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    db->Execute(
        ("PRAGMA wal_autocheckpoint = " + std::to_string(AutoCheckpointPages)).c_str());
    UpgradeHistorySchema(*db);
    insert_ = std::make_unique<TStatement>(
        *db, "INSERT INTO hands (game, hand_number, scoring, total, moves, ended, seconds, "
             "finished) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    db_ = std::move(db);
}

void THandHistory::Close() {
    insert_.reset();
    db_.reset();
}

template <typename Step> bool THandHistory::Run(Step&& step) {
    for (int attempt = 0; !off_; ++attempt) {
        try {
            if (!db_)
                Open();
            step();
            return true;
        } catch (const ERefused& refused) {
            Close();
            TurnOff(refused.what());
        } catch (const ESqlite& error) {
            Close();
            if (error.Code == SQLITE_CORRUPT || error.Code == SQLITE_NOTADB) {
                // A second damaged file in a row is no chance: the history stops.
                if (attempt == 0 && MoveAside())
                    continue;
                TurnOff(ReasonOf(error));
            } else if (error.Code == SQLITE_BUSY || error.Code == SQLITE_LOCKED) {
                // Another copy held the file too long: this step is lost, the
                // history stays on.
                if (!busyTold_)
                    Tell(EStoreWriteError(
                             file_, QT_TRANSLATE_NOOP("Store",
                                                      "Another copy of Tressalo kept it locked; a "
                                                      "hand may be missing from the history."))
                             .what());
                busyTold_ = true;
                return false;
            } else {
                TurnOff(ReasonOf(error));
            }
        } catch (const std::exception& error) {
            Close();
            TurnOff(std::string("The system says: ") + error.what() + ".");
        }
    }
    return false;
}

bool THandHistory::MoveAside() {
    const std::filesystem::path aside = DamagedHistoryName(file_, Today());
    if (::rename(file_.c_str(), aside.c_str()) != 0) {
        TurnOff(SystemRefusalReason(errno));
        return false;
    }
    // The log belongs to the file moved: left beside a new file, SQLite would
    // read it into that one.
    const std::string log = file_.string() + "-wal";
    if (::rename(log.c_str(), (aside.string() + "-wal").c_str()) != 0)
        ::unlink(log.c_str());
    ::unlink((file_.string() + "-shm").c_str());
    Tell(ReportWithPaths(DamagedHistoryReport, file_.string(), aside.string()));
    return true;
}

void THandHistory::TurnOff(const std::string& reason) {
    off_ = true;
    Tell(std::string(EStoreWriteError(file_, reason).what()) +
         "\n" QT_TRANSLATE_NOOP(
             "Store", "Hands are not added to the history until Tressalo is started again."));
}

void THandHistory::Tell(const std::string& notice) {
    if (!notice_.empty())
        notice_ += "\n\n";
    notice_ += notice;
}

std::string THandHistory::TakeNotice() {
    return std::exchange(notice_, {});
}

bool THandHistory::Add(const THistoryHand& hand) {
    return Run([&] {
        insert_->Bind(1, hand.Game)
            .Bind(2, hand.HandNumber)
            .Bind(3, hand.ScoreSystem)
            .Bind(4, hand.Total)
            .Bind(5, hand.Moves)
            .Bind(6, hand.Ended)
            .Bind(7, hand.Seconds)
            .Bind(8, hand.Finished ? 1 : 0);
        insert_->Step();
        insert_->Reset();
    });
}

bool THandHistory::FileMissing() const {
    struct stat st {};
    return !db_ && ::lstat(file_.c_str(), &st) != 0 && errno == ENOENT;
}

THistoryRows THandHistory::ReadAll() {
    THistoryRows read;
    if (FileMissing())
        return read;
    Run([&] {
        read = {};
        // The rows are numbered as added: the last number is room enough
        // (more only after rows were removed; a hand-edited number is no
        // reason to take much memory).
        read.Rows.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(
            db_->Integer("SELECT max(id) FROM hands"), 0, 1'000'000)));
        TStatement query(*db_, "SELECT id, game, hand_number, scoring, total, moves, ended, "
                               "seconds, finished FROM hands ORDER BY id");
        int last = -1;
        while (query.Step()) {
            THistoryRow row;
            row.Id = query.Integer(0);
            row.Game = Intern(read.Games, query.Text(1), last);
            row.HandNumber = static_cast<int>(query.Integer(2));
            row.ScoreSystem = static_cast<int>(query.Integer(3));
            row.Total = static_cast<int>(query.Integer(4));
            row.Moves = static_cast<int>(query.Integer(5));
            row.Ended = query.Integer(6);
            row.Seconds = query.Integer(7);
            row.Finished = query.Integer(8) != 0;
            read.Rows.push_back(row);
        }
    });
    return read;
}

bool THandHistory::HasHands() {
    bool has = false;
    if (FileMissing())
        return false;
    Run([&] { has = db_->Integer("SELECT EXISTS (SELECT 1 FROM hands)") != 0; });
    return has;
}

bool THandHistory::Clear() {
    return Run([&] { db_->Execute("DELETE FROM hands"); });
}
