#pragma once
// The history file as the sqlite3 library reads it, without the game's own code.
#include <sqlite3.h>

#include <string>
#include <vector>

namespace quintaro::test {

class Db {
  public:
    explicit Db(const std::string &path, int flags = SQLITE_OPEN_READONLY);
    ~Db();
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;
    // The first column of every row of a query, as text ("" for NULL).
    std::vector<std::string> Column(const std::string &sql) const;
    std::string One(const std::string &sql) const;
    void Exec(const std::string &sql) const;
    bool ok() const { return db_ != nullptr; }

  private:
    sqlite3 *db_ = nullptr;
};

std::string ReadBytes(const std::string &path);

} // namespace quintaro::test
