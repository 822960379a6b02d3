/*
 * Decides whether the write-ahead journal found beside a history may be replayed into it, by
 * trying it on a copy first. SetAsideForeignJournal() leaves early when there is nothing to replay
 * or another program has the file open. Otherwise TryOnCopy() takes a digest of the hands without
 * the journal and one with it, and the journal is renamed when the older hands differ or the copy
 * is broken. It has to run before this process opens the history.
 */
#include "left_journal.h"

#include "stored_row.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace quintaro {
namespace {

// Every connection to a database in write-ahead mode holds a read lock on byte 128 of its
// shared-memory index (the "dead man switch" of SQLite's locking over the index) for as long
// as it is open; a lock held there means a program has the history open and its journal
// is in use.
bool OpenElsewhere(const std::string &path) {
    // No index file means no connection in write-ahead mode. Closing a descriptor drops the POSIX
    // locks this process holds on that file, and F_GETLK does not report the process's own locks,
    // so the probe belongs before the history is opened here.
    const int fd = open((path + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe {};
    // A write lock is asked about because it conflicts with the shared locks of readers as well;
    // F_GETLK takes no lock and sets l_type to F_UNLCK when the byte is free.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 128;
    probe.l_len = 1;
    const bool held = fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    close(fd);
    return held;
}

// The hands of a file, up to an id: how many, the last id and a hash of every value.
struct HandsDigest {
    int64_t rows = 0;
    int64_t last = 0;
    uint64_t hash = 14695981039346656037ULL;
    bool operator==(const HandsDigest &) const = default;
};

class Connection {
  public:
    explicit Connection(const std::string &path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    sqlite3 *db = nullptr;
};

std::optional<int64_t> One(sqlite3 *db, const char *sql) {
    sqlite3_stmt *s = nullptr;
    std::optional<int64_t> value;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return value;
}

// Nothing comes back when a query fails; a file without a hands table gives the digest of no rows.
// Rows go in by id, since the hash depends on their order.
std::optional<HandsDigest> Digest(sqlite3 *db, std::optional<int64_t> upTo) {
    const auto tables =
        One(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'hands'");
    if (!tables)
        return std::nullopt;
    HandsDigest digest;
    if (*tables == 0)
        return digest;
    sqlite3_stmt *s = nullptr;
    const std::string sql =
        std::string("SELECT ") + kHandColumns + " FROM hands WHERE id <= ?1 ORDER BY id";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        return std::nullopt;
    sqlite3_bind_int64(s, 1, upTo.value_or(INT64_MAX));
    int stepped = SQLITE_ROW;
    const auto add = [&digest](unsigned char byte) {
        digest.hash = (digest.hash ^ byte) * 1099511628211ULL;
    };
    while ((stepped = sqlite3_step(s)) == SQLITE_ROW) {
        ++digest.rows;
        digest.last = sqlite3_column_int64(s, 0);
        for (int column = 0; column < kHandColumnCount; ++column) {
            // The type is read before sqlite3_column_text can convert the value, and tells the
            // number 1 from the text '1' or NULL from an empty text. The closing 0 keeps
            // neighbouring values apart, so 'ab','c' and 'a','bc' differ.
            add(static_cast<unsigned char>(sqlite3_column_type(s, column)));
            const unsigned char *bytes = sqlite3_column_text(s, column);
            for (int i = 0, n = sqlite3_column_bytes(s, column); i < n; ++i)
                add(bytes[i]);
            add(0);
        }
    }
    sqlite3_finalize(s);
    if (stepped != SQLITE_DONE)
        return std::nullopt;
    return digest;
}

std::optional<std::string> QuickCheck(sqlite3 *db) {
    sqlite3_stmt *s = nullptr;
    std::optional<std::string> result;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        if (const unsigned char *text = sqlite3_column_text(s, 0))
            result = reinterpret_cast<const char *>(text);
    sqlite3_finalize(s);
    return result;
}

enum class Verdict { kKeeps, kChanges, kUnknown };

// Replays the journal into a copy of the file in scratch and compares the hands.
Verdict TryOnCopy(const std::string &path, const std::string &scratch) {
    const std::string copy = scratch + "/history.sqlite3";
    std::error_code error;
    if (!fs::copy_file(path, copy, error))
        return Verdict::kUnknown;
    std::optional<HandsDigest> before;
    {
        const Connection standing(copy);
        if (!standing.db)
            return Verdict::kUnknown;
        before = Digest(standing.db, std::nullopt);
    }
    // The journal is copied once the first connection is closed, so the first digest shows the
    // file alone and the second the file with the journal replayed.
    if (!before || !fs::copy_file(path + "-wal", copy + "-wal", error))
        return Verdict::kUnknown;
    const Connection replayed(copy);
    if (!replayed.db)
        return Verdict::kChanges;
    const auto check = QuickCheck(replayed.db);
    if (!check || *check != "ok")
        return Verdict::kChanges;
    // Hands the journal adds after the last known id are no objection: with ids up to 40 in the
    // file and 41 and 42 in the journal, both digests stop at 40.
    const auto after =
        Digest(replayed.db, before->rows > 0 ? std::optional(before->last) : std::nullopt);
    if (before->rows == 0)
        return after ? Verdict::kKeeps : Verdict::kChanges;
    return after && *after == *before ? Verdict::kKeeps : Verdict::kChanges;
}

std::string AsideName(const std::string &wal) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string name = wal + ".set-aside-" + stamp;
    std::error_code error;
    for (int n = 2; fs::exists(name, error); ++n)
        name = wal + ".set-aside-" + stamp + "-" + std::to_string(n);
    return name;
}

} // namespace

LeftJournal SetAsideForeignJournal(const std::string &path) {
    const std::string wal = path + "-wal";
    std::error_code error;
    const auto walSize = fs::file_size(wal, error);
    if (error || walSize == 0)
        return {};
    // SQLite itself drops a journal beside an empty file.
    const auto fileSize = fs::file_size(path, error);
    if (error || fileSize == 0 || OpenElsewhere(path))
        return {};
    std::string scratch = path + ".check-XXXXXX";
    if (!mkdtemp(scratch.data()))
        return {};
    const Verdict verdict = TryOnCopy(path, scratch);
    fs::remove_all(scratch, error);
    // kUnknown, such as a copy that could not be made, leaves the journal where it is, for SQLite
    // to replay.
    if (verdict != Verdict::kChanges)
        return {};
    const std::string aside = AsideName(wal);
    if (std::rename(wal.c_str(), aside.c_str()) != 0)
        return {{},
                "a journal that does not belong to it lies beside it and cannot be moved "
                "aside: " +
                    std::string(std::strerror(errno))};
    // The index of the journal set aside would only be rebuilt.
    fs::remove(path + "-shm", error);
    return {aside, {}};
}

} // namespace quintaro
