#pragma once
// A row of table hands as SQLite gives it, checked by the same rules whether the program reads
// it or SQL sums over it: an SQL function, hand_readable(...) over the columns, tells the rows
// that hold a hand the game writes, so that sums and pages leave out exactly the rows that
// reading them one by one would.
#include "coach/stored_hand.h"

struct sqlite3;
struct sqlite3_value;

namespace quintaro {

// The columns of a hand, in the order the functions below take them.
constexpr const char *kHandColumns =
    "id, played_at, game, bet, staked, dealt, held, best_hold, held_ev, best_ev, cost, final, "
    "category, win, double_game, double_steps, outcome, payout, credit_after, welcome_deal";
constexpr int kHandColumnCount = 20;
// The condition that a row holds a hand, for a WHERE clause.
constexpr const char *kReadableHand =
    "hand_readable(id, played_at, game, bet, staked, dealt, held, best_hold, held_ev, best_ev, "
    "cost, final, category, win, double_game, double_steps, outcome, payout, credit_after, "
    "welcome_deal)";

// The row from kHandColumnCount values in the order of kHandColumns.
coach::StoredHand StoredFromValues(sqlite3_value *const *values);
// Makes hand_readable known to the connection; an SQLite result code.
int AddReadableFunction(sqlite3 *db);

} // namespace quintaro
