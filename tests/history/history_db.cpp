/*
 * Wraps one sqlite3 connection for checks on the history file. A failed open does not throw but
 * leaves the handle null, so ask ok() before any query; a failed query throws with its SQL and
 * sqlite's message. The default flags open read-only, so a test that writes through Exec has to
 * pass others.
 */
#include "history_db.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quintaro::test {

Db::Db(const std::string &path, int flags) {
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a connection that has to be closed.
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

Db::~Db() {
    sqlite3_close(db_);
}

std::vector<std::string> Db::Column(const std::string &sql) const {
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    std::vector<std::string> values;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(s)) == SQLITE_ROW) {
        const unsigned char *text = sqlite3_column_text(s, 0);
        values.emplace_back(text ? reinterpret_cast<const char *>(text) : "");
    }
    // Finalized before the check, so the statement is released also when the throw follows.
    sqlite3_finalize(s);
    if (result != SQLITE_DONE)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    return values;
}

std::string Db::One(const std::string &sql) const {
    const auto values = Column(sql);
    // No row and a NULL both come back as "".
    return values.empty() ? "" : values.front();
}

void Db::Exec(const std::string &sql) const {
    char *error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        // sqlite allocated the text, so it is copied and freed before the throw.
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + message);
    }
}

std::string ReadBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace quintaro::test
