#include "stored_row.h"

#include <sqlite3.h>

namespace quintaro {
namespace {

// A value when it is of the kind the game writes in its column.
std::optional<int64_t> Integer(sqlite3_value *value) {
    if (sqlite3_value_type(value) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_int64(value);
}

// A REAL column holds a whole value as an integer when that is smaller on disk.
std::optional<double> Real(sqlite3_value *value) {
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_double(value);
}

std::optional<std::string> Text(sqlite3_value *value) {
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

void HandReadable(sqlite3_context *context, int count, sqlite3_value **values) {
    sqlite3_result_int(context, count == kHandColumnCount &&
                                    coach::HandFromStored(StoredFromValues(values)).has_value());
}

} // namespace

coach::StoredHand StoredFromValues(sqlite3_value *const *values) {
    coach::StoredHand row;
    int i = 0;
    row.id = Integer(values[i++]);
    row.playedAt = Text(values[i++]);
    row.game = Integer(values[i++]);
    row.bet = Integer(values[i++]);
    row.staked = Integer(values[i++]);
    row.dealt = Text(values[i++]);
    row.held = Integer(values[i++]);
    row.bestHold = Integer(values[i++]);
    row.heldValue = Real(values[i++]);
    row.bestValue = Real(values[i++]);
    row.cost = Real(values[i++]);
    row.final = Text(values[i++]);
    row.category = Integer(values[i++]);
    row.win = Integer(values[i++]);
    row.doubleGame = Integer(values[i++]);
    row.doubleSteps = Integer(values[i++]);
    row.outcome = Text(values[i++]);
    row.payout = Integer(values[i++]);
    row.creditAfter = Real(values[i++]);
    row.welcomeDeal = Integer(values[i++]);
    return row;
}

int AddReadableFunction(sqlite3 *db) {
    // Only the program's own statements may call it, never a trigger or a view in the file.
    return sqlite3_create_function_v2(db, "hand_readable", kHandColumnCount,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                      nullptr, HandReadable, nullptr, nullptr, nullptr);
}

} // namespace quintaro
