/*
 * Builds one SQL text that holds for rows whose columns have the expected storage type, range and
 * form. Small helpers write the test of a single column, with numeric bounds from
 * coach::StoredHandLimits, and the tests are joined with AND. The text is made on the first call
 * and the same string is returned from then on.
 */
#include "readable_rows.h"

#include "coach/stored_hand.h"

#include <cstdio>

namespace quintaro {
namespace {

std::string Number(int64_t value) {
    return std::to_string(value);
}

// Seventeen significant digits bring back the same double when SQLite parses the text, so a value
// exactly on a bound is not lost to rounding.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A declared column type does not stop SQLite from storing another one, so the type is tested
// beside the range. The bounds are SQL text and may name a column: staked is held between bet and
// bet plus the ceiling.
std::string Whole(const char *column, const std::string &least, const std::string &most) {
    return std::string("typeof(") + column + ") = 'integer' AND " + column + " BETWEEN " + least +
           " AND " + most;
}

std::string Real(const char *column, const std::string &least, const std::string &most) {
    return std::string("typeof(") + column + ") IN ('integer', 'real') AND " + column +
           " BETWEEN " + least + " AND " + most;
}

// Text of exactly the pattern's bytes; the length of the bytes catches a zero byte, where
// GLOB would stop reading.
std::string Text(const char *column, const std::string &glob, std::size_t bytes) {
    return std::string("typeof(") + column + ") = 'text' AND length(CAST(" + column +
           " AS BLOB)) = " + std::to_string(bytes) + " AND " + column + " GLOB '" + glob + "'";
}

// Five codes of three digits: suit 1..4, rank 01..13. Three digits in a row are always one
// code, so the ranks 00 and 14..19 are found anywhere in the text.
std::string Cards(const char *column) {
    const std::string code = "[1-4][01][0-9]";
    // Five codes of three characters and four blanks make the 19 bytes.
    return Text(column, code + " " + code + " " + code + " " + code + " " + code, 19) + " AND " +
           column + " NOT GLOB '*[0-9]00*' AND " + column + " NOT GLOB '*[0-9]1[4-9]*'";
}

} // namespace

const std::string &ReadableRowCondition() {
    static const std::string condition = [] {
        const coach::StoredLimits &l = coach::StoredHandLimits();
        const std::string amount = Number(l.LargestAmount);
        const std::string most = Number(l.MostValue);
        const std::string d = "[0-9]";
        const std::string parts[] = {
            Whole("id", "1", Number(l.LargestNumber)),
            Whole("game", "1", Number(l.LargestNumber)),
            Whole("bet", "1", amount),
            Whole("staked", "bet", "bet + " + Number(l.CreditCeiling)),
            Whole("held", "0", Number(l.AllFiveCards)),
            Whole("best_hold", "0", Number(l.AllFiveCards)),
            Real("held_ev", "0", most),
            Real("best_ev", "0", most),
            Real("cost", "0", most + " * bet"),
            Whole("category", "0", Number(l.LastCategory)),
            Whole("win", "0", amount),
            Whole("double_game", "0", Number(l.LastDoubleGame)),
            Whole("double_steps", "0", amount),
            Whole("payout", "0", amount),
            Real("credit_after", "0", Number(static_cast<double>(l.CreditCeiling))),
            Text("played_at",
                 d + d + d + d + "-" + d + d + "-" + d + d + "T" + d + d + ":" + d + d + ":" + d +
                     d + "." + d + d + d + "Z",
                 24),
            "typeof(outcome) = 'text' AND outcome IN ('" +
                std::string(coach::HandEndName(coach::HandEnd::kNotPaid)) + "', '" +
                std::string(coach::HandEndName(coach::HandEnd::kCollected)) + "', '" +
                std::string(coach::HandEndName(coach::HandEnd::kLost)) + "')",
            Cards("dealt"),
            Cards("final"),
        };
        // Each test has its own brackets, but the whole has none: it can follow an AND as it is,
        // while a NOT before it would reach only the first test.
        std::string all;
        for (const std::string &part : parts)
            all += (all.empty() ? "(" : " AND (") + part + ")";
        return all;
    }();
    return condition;
}

} // namespace quintaro
