// SPDX-License-Identifier: GPL-3.0-or-later
// A thin hold on the SQLite library: a connection and a prepared statement
// that free themselves, and one error carrying SQLite's result code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class ESqlite : public std::runtime_error {
public:
    ESqlite(int code, int systemError, const std::string& message);
    // The primary result code (SQLITE_CORRUPT, SQLITE_BUSY, ...).
    int Code;
    // The errno of the system call that failed under it, 0 when none did.
    int SystemError;
};

class TSqlite {
public:
    // Opens the file for reading and writing, creating it when missing.
    explicit TSqlite(const std::filesystem::path& file);
    ~TSqlite();
    TSqlite(const TSqlite&) = delete;
    TSqlite& operator=(const TSqlite&) = delete;

    sqlite3* Handle() const { return db_; }
    // Waits up to this long for another connection's lock.
    void SetBusyTimeout(int milliseconds);
    // Runs statements that give no rows (a row given is ignored).
    void Execute(const char* sql);
    // The first column of the first row of a query (0 when it gives none).
    std::int64_t Integer(const char* sql);
    // Throws the error of the last call, which returned code.
    [[noreturn]] void Fail(int code) const;

private:
    sqlite3* db_ = nullptr;
};

class TStatement {
public:
    TStatement(TSqlite& db, const char* sql);
    ~TStatement();
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    // Parameters count from 1.
    TStatement& Bind(int parameter, std::int64_t value);
    TStatement& Bind(int parameter, std::string_view text);
    // The next row: true while there is one.
    bool Step();
    // Ready to run again (the bindings stay).
    void Reset();
    // Columns count from 0.
    std::int64_t Integer(int column) const;
    std::string_view Text(int column) const;

private:
    TSqlite& db_;
    sqlite3_stmt* statement_ = nullptr;
};
