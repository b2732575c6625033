// SPDX-License-Identifier: GPL-3.0-or-later
// The history of hands: every recorded hand, a row each, in an SQLite file
// (WAL, so that two copies of the program can add rows at once).  The file
// is opened on first use.  Nothing here throws: a file that is damaged or no
// history at all is moved aside (its name dated) and a new one started; a
// file or folder that cannot be written turns the history off until the
// program starts again.  Each leaves one notice for the player.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TSqlite;
class TStatement;

// One hand as the history keeps it.
struct THistoryHand {
    std::string Game; // the game's name
    int HandNumber = 0;
    int ScoreSystem = 2;
    int Total = 0;
    int Moves = 0;
    std::int64_t Ended = 0;   // seconds since 1970-01-01 00:00 UTC
    std::int64_t Seconds = 0; // from the deal to the end
    bool Finished = false;    // played to its end; false: left unfinished
};

// A row read back, its game an index into THistoryRows::Games (so that a
// hundred thousand rows do not each carry a name).
struct THistoryRow {
    std::int64_t Id = 0; // grows with each hand added
    int Game = 0;
    int HandNumber = 0;
    int ScoreSystem = 2;
    int Total = 0;
    int Moves = 0;
    std::int64_t Ended = 0;
    std::int64_t Seconds = 0;
    bool Finished = false;
};

struct THistoryRows {
    std::vector<std::string> Games; // the names the rows use
    std::vector<THistoryRow> Rows;  // in the order added
};

class THandHistory {
public:
    explicit THandHistory(std::filesystem::path file);
    ~THandHistory();
    THandHistory(const THandHistory&) = delete;
    THandHistory& operator=(const THandHistory&) = delete;

    const std::filesystem::path& Path() const { return file_; }
    // Adds one hand; false when it could not (see TakeNotice).
    bool Add(const THistoryHand& hand);
    // Every hand, in the order added; none when the history is off.  Reads
    // make no file where there is none.
    THistoryRows ReadAll();
    bool HasHands();
    // Removes every hand; false when it could not.
    bool Clear();
    // The history is off for this run: nothing is read or written.
    bool IsOff() const { return off_; }
    // What the player is to be told, once: the file moved aside, the history
    // turned off, a hand lost to another copy's lock.  Empty when nothing.
    std::string TakeNotice();

    // How long a write waits for another copy's lock before the hand is lost.
    static constexpr int BusyTimeoutMs = 2000;
    // Pages of log (4 KiB each, two a hand) past which an add folds the
    // log into the file; otherwise that is done when the history is closed.
    static constexpr int AutoCheckpointPages = 4000;

private:
    template <typename Step> bool Run(Step&& step);
    void Open();
    void Close();
    // No connection and no file yet.
    bool FileMissing() const;
    // Moves the file (and its write-ahead log) aside; false when it could not.
    bool MoveAside();
    void TurnOff(const std::string& reason);
    void Tell(const std::string& notice);

    std::filesystem::path file_;
    std::unique_ptr<TSqlite> db_;
    std::unique_ptr<TStatement> insert_;
    bool off_ = false;
    bool busyTold_ = false;
    std::string notice_;
};

// The file name moved aside to: the name with "-damaged-" and the date
// (YYYY-MM-DD) before ".sqlite", then "-2", "-3"... while that is taken.
std::filesystem::path DamagedHistoryName(const std::filesystem::path& file,
                                         const std::string& date);
