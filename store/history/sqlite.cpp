// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/history/sqlite.h"

#include <sqlite3.h>

ESqlite::ESqlite(int code, int systemError, const std::string& message)
    : std::runtime_error(message), Code(code), SystemError(systemError) {}

TSqlite::TSqlite(const std::filesystem::path& file) {
    // One thread uses a connection: SQLite's own mutexes are not needed.
    const int code = sqlite3_open_v2(file.c_str(), &db_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                         SQLITE_OPEN_NOMUTEX,
                                     nullptr);
    if (code != SQLITE_OK) {
        // A connection is made even when the open fails; it carries the error.
        const ESqlite error(code & 0xff, db_ ? sqlite3_system_errno(db_) : 0,
                            db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
        // The message is copied into the exception before the close, since closing frees the text
        // sqlite3_errmsg returned.
        sqlite3_close(db_);
        throw error;
    }
}

TSqlite::~TSqlite() {
    // The _v2 close defers the real close until statements still open are finalized, instead of
    // failing with SQLITE_BUSY.
    sqlite3_close_v2(db_);
}

void TSqlite::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

void TSqlite::Fail(int code) const {
    // Must run right after the failing call on this connection, before another call replaces the
    // message and errno it reads.
    throw ESqlite(code & 0xff, sqlite3_system_errno(db_), sqlite3_errmsg(db_));
}

void TSqlite::Execute(const char* sql) {
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        Fail(code);
}

std::int64_t TSqlite::Integer(const char* sql) {
    TStatement query(*this, sql);
    // A query that gives no row reads as 0, the same as a row holding 0; the statement is
    // finalized when query goes out of scope.
    return query.Step() ? query.Integer(0) : 0;
}

TStatement::TStatement(TSqlite& db, const char* sql) : db_(db) {
    const int code = sqlite3_prepare_v2(db.Handle(), sql, -1, &statement_, nullptr);
    if (code != SQLITE_OK)
        db.Fail(code);
}

TStatement::~TStatement() {
    sqlite3_finalize(statement_);
}

TStatement& TStatement::Bind(int parameter, std::int64_t value) {
    const int code = sqlite3_bind_int64(statement_, parameter, value);
    if (code != SQLITE_OK)
        db_.Fail(code);
    return *this;
}

TStatement& TStatement::Bind(int parameter, std::string_view text) {
    const int code = sqlite3_bind_text(statement_, parameter, text.data(),
                                       static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (code != SQLITE_OK)
        db_.Fail(code);
    return *this;
}

bool TStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // The message is read before sqlite3_reset runs, so the reset cannot replace it.
    const ESqlite error(code & 0xff, sqlite3_system_errno(db_.Handle()),
                        sqlite3_errmsg(db_.Handle()));
    // The statement is ready again for the next try.
    sqlite3_reset(statement_);
    throw error;
}

void TStatement::Reset() {
    sqlite3_reset(statement_);
}

std::int64_t TStatement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view TStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // A NULL column gives a null pointer and reads as an empty view; the view points into the
    // current row and lasts only until the next Step, Reset or destruction.
    if (text == nullptr)
        return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}
