/*
 * Renders hand records as CSV text. HistoryColumns and HistoryFields must list the same columns in
 * the same order, since nothing checks one against the other. The header and the rows each append
 * two readable card columns and pass through CsvRow, which quotes through CsvField. HistoryCsv is
 * the two parts joined, so a history written in pages gives the same text.
 */
#include "coach/history_csv.h"

#include <cstdio>
#include <cstdlib>

namespace quintaro::coach {
namespace {

// Shortest text that reads back as the same double.
std::string Real(double value) {
    char text[40];
    // 15 digits keep 0.1 as "0.1", while 0.1 + 0.2 needs 17. At 17 digits a finite double reads
    // back unchanged; a NaN compares unequal each time and leaves with the last text.
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

// One line of fields, ending in CRLF.
std::string CsvRow(const std::vector<std::string> &fields) {
    std::string line;
    // The comma depends on the index and not on the text so far, so an empty first field still
    // keeps its column.
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + CsvField(fields[i]);
    return line + "\r\n";
}

} // namespace

const std::vector<std::string> &HistoryColumns() {
    static const std::vector<std::string> columns = {
        "id",          "played_at",    "game",    "bet",    "staked",      "dealt",    "held",
        "best_hold",   "held_ev",      "best_ev", "cost",   "final",       "category", "win",
        "double_game", "double_steps", "outcome", "payout", "credit_after"};
    return columns;
}

std::vector<std::string> HistoryFields(const HandRecord &hand) {
    return {std::to_string(hand.Id),
            hand.PlayedAt,
            std::to_string(hand.GameNumber),
            std::to_string(hand.Bet),
            std::to_string(hand.Staked),
            CardCodesText(hand.Dealt),
            std::to_string(hand.Held),
            std::to_string(hand.BestHold),
            Real(hand.HeldValue),
            Real(hand.BestValue),
            Real(hand.Cost),
            CardCodesText(hand.Final),
            std::to_string(hand.Category),
            std::to_string(hand.Win),
            std::to_string(hand.DoubleGame),
            std::to_string(hand.DoubleSteps),
            std::string(HandEndName(hand.End)),
            std::to_string(hand.Payout),
            Real(hand.CreditAfter)};
}

std::string CsvField(const std::string &text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // Quotes inside the text are doubled: a"b comes out as "a""b".
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string HistoryCsvHeader() {
    // Works on a copy, because the list is shared and must keep matching HistoryFields.
    std::vector<std::string> header = HistoryColumns();
    header.insert(header.end(), {"dealt_cards", "final_cards"});
    return CsvRow(header);
}

std::string HistoryCsvRows(const std::vector<HandRecord> &hands) {
    // No hands give an empty text, so an empty page adds nothing to the output.
    std::string csv;
    for (const HandRecord &hand : hands) {
        std::vector<std::string> fields = HistoryFields(hand);
        // The order must match the two names HistoryCsvHeader appends.
        fields.insert(fields.end(), {CardNamesText(hand.Dealt), CardNamesText(hand.Final)});
        csv += CsvRow(fields);
    }
    return csv;
}

std::string HistoryCsv(const std::vector<HandRecord> &hands) {
    return HistoryCsvHeader() + HistoryCsvRows(hands);
}

} // namespace quintaro::coach
