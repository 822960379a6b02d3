#include "coach/history_csv.h"

#include <algorithm>
#include <charconv>

namespace quintaro::coach {
namespace {

// A text field, quoted when it holds a comma, a quote or a line break.
void AppendText(std::string &out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text)
        out.append(c == '"' ? 2 : 1, c);
    out += '"';
}

void AppendCsvField(std::string &out, const HandRecord &hand, HistoryColumn column) {
    UseHistoryField(hand, column, [&out](const auto &value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, int64_t>)
            AppendWhole(out, value);
        else if constexpr (std::is_same_v<Value, double>)
            AppendReal(out, value);
        else if constexpr (std::is_same_v<Value, std::string_view>)
            AppendText(out, value);
        else
            AppendCardCodes(out, value);
    });
}

} // namespace

const std::vector<std::string> &HistoryColumns() {
    static const std::vector<std::string> columns = {
        "id",          "played_at",    "game",    "bet",    "staked",       "dealt",       "held",
        "best_hold",   "held_ev",      "best_ev", "cost",   "final",        "category",    "win",
        "double_game", "double_steps", "outcome", "payout", "credit_after", "welcome_deal"};
    return columns;
}

void AppendWhole(std::string &out, int64_t value) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The digits are the shortest that read back; the layout is %g's at a precision of at least 15
// (plain decimals from 0.0001 up to the 15th digit before the point, an exponent beyond), which
// is what the history has always been exported as.
void AppendReal(std::string &out, double value) {
    char text[40];
    char *const end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    char *const exponentMark = std::find(text, end, 'e');
    if (exponentMark == end) { // not a finite number
        out.append(text, end);
        return;
    }
    int exponent = 0;
    std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent);
    const auto digits =
        std::count_if(text, exponentMark, [](char c) { return c >= '0' && c <= '9'; });
    if (exponent < -4 || exponent >= std::max<std::ptrdiff_t>(digits, 15)) {
        out.append(text, end);
        return;
    }
    out.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr);
}

std::string HistoryCsvHeader() {
    std::string header;
    for (const std::string &column : HistoryColumns())
        header += column + ',';
    return header + "dealt_cards,final_cards\r\n";
}

void AppendHistoryCsvRows(std::string &out, const std::vector<HandRecord> &hands) {
    // About what a row takes, so that a page's text is made in one go.
    out.reserve(out.size() + hands.size() * 160);
    for (const HandRecord &hand : hands) {
        for (std::size_t column = 0; column < kHistoryColumnCount; ++column) {
            AppendCsvField(out, hand, static_cast<HistoryColumn>(column));
            out += ',';
        }
        AppendCardNames(out, hand.Dealt);
        out += ',';
        AppendCardNames(out, hand.Final);
        out += "\r\n";
    }
}

std::string HistoryCsv(const std::vector<HandRecord> &hands) {
    std::string csv = HistoryCsvHeader();
    AppendHistoryCsvRows(csv, hands);
    return csv;
}

} // namespace quintaro::coach
