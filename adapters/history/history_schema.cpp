#include "history_schema.h"

#include <array>

namespace quintaro {
namespace {

constexpr std::array<std::string_view, kHistorySchemaVersion> kSteps = {
    // 1: one row per finished hand. Cards are codes (suit x 100 + rank) separated by blanks;
    // holds are masks of the five cards (bit 0 the first); values are expected payouts in
    // multiples of the bet, the cost in chips.
    R"(CREATE TABLE hands (
        id INTEGER PRIMARY KEY,
        played_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),
        game INTEGER NOT NULL,
        bet INTEGER NOT NULL,
        staked INTEGER NOT NULL,
        dealt TEXT NOT NULL,
        held INTEGER NOT NULL,
        best_hold INTEGER NOT NULL,
        held_ev REAL NOT NULL,
        best_ev REAL NOT NULL,
        cost REAL NOT NULL,
        final TEXT NOT NULL,
        category INTEGER NOT NULL,
        win INTEGER NOT NULL,
        double_game INTEGER NOT NULL,
        double_steps INTEGER NOT NULL,
        outcome TEXT NOT NULL,
        payout INTEGER NOT NULL,
        credit_after REAL NOT NULL))",
    // 2: the hands of one game found without reading them all.
    "CREATE INDEX hands_by_game ON hands (game)",
    // 3: the History window's pages of the rare final hands and of the mistakes, newest
    // first, without reading the others. Games are runs of hands in the order of their ids,
    // so the newest game is found from the newest hand back and needs no index of its own:
    // a hand written changes one page fewer.
    // The sums over the hands up to one of them, kept so that the next sums start there;
    // a change to those hands by anything else than the game throws them away.
    R"(CREATE INDEX hands_rare_finals ON hands (category) WHERE category >= 4;
    CREATE INDEX hands_with_mistakes ON hands (id) WHERE cost > 0;
    DROP INDEX hands_by_game;
    CREATE TABLE hand_totals (
        through INTEGER NOT NULL,
        hands INTEGER NOT NULL,
        staked INTEGER NOT NULL,
        won INTEGER NOT NULL,
        correct INTEGER NOT NULL,
        cost REAL NOT NULL,
        pay_rows TEXT NOT NULL,
        best INTEGER,
        unreadable INTEGER NOT NULL);
    CREATE TRIGGER hands_changed AFTER UPDATE ON hands BEGIN DELETE FROM hand_totals; END;
    CREATE TRIGGER hands_deleted AFTER DELETE ON hands BEGIN DELETE FROM hand_totals; END;
    CREATE TRIGGER hands_inserted_before AFTER INSERT ON hands
        WHEN NEW.id <= (SELECT max(through) FROM hand_totals)
        BEGIN DELETE FROM hand_totals; END)",
    // 4: the hands that waited beside the file while another program held it and went in
    // since: the token of the file that kept them and how many of its hands are in, so that
    // a file found again after the program ended before removing it is not written twice.
    "CREATE TABLE waiting_written (token TEXT NOT NULL, hands INTEGER NOT NULL)",
    // 5: the hands whose first five cards came from the high ranks a new game welcomes its
    // player with (1), kept out of the figures of fair play and counted on their own. The
    // hands written before were not marked; the sums kept count none of them.
    R"(ALTER TABLE hands ADD COLUMN welcome_deal INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE hand_totals ADD COLUMN welcome_deals INTEGER NOT NULL DEFAULT 0)",
};

} // namespace

std::span<const std::string_view> HistorySchemaSteps() {
    return kSteps;
}

} // namespace quintaro
