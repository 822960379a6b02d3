/*
 * Prints the stored hands as text lines, CSV or JSON. RunHistoryCommand parses the arguments, then
 * takes the hands either as one batch of the newest N or page by page through the whole history,
 * and passes each batch to the lambda writePage, which formats it and writes it out before the
 * next is read. The flag started is shared by the lambda, AppendJson and the code after the
 * reading: it decides where the CSV header and the JSON brackets go, so that they also come out
 * right when there are no hands.
 */
#include "history_command.h"

#include "coach/history_csv.h"
#include "coach/history_pages.h"
#include "engine/number_text.h"
#include "json_writer.h"
#include "ports/hand_history.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace quintaro::cli {
namespace {

enum class Format { kText, kCsv, kJson };

// The hands as JSON objects, each after the array's opening or a comma; false, with the reason
// on err, at a number JSON cannot hold.
bool AppendJson(std::string &out, const std::vector<coach::HandRecord> &hands, bool &started,
                std::ostream &err) {
    // Built on the first call and kept: each column name quoted, escaped and followed by its
    // colon. keys[i] must belong to the HistoryColumn of value i, since the loop below uses one
    // index for both.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> quoted;
        for (const std::string &column : coach::HistoryColumns())
            quoted.push_back(JsonEscape(column) + ':');
        return quoted;
    }();
    for (const coach::HandRecord &hand : hands) {
        // started belongs to the caller and outlasts the call, so a later page goes on with the
        // same array: hands 1 and 2 on one page and 3 on the next give "[{...},{...}" and then
        // ",{...}".
        out += started ? ',' : '[';
        started = true;
        bool held = true;
        for (std::size_t i = 0; i < coach::kHistoryColumnCount; ++i) {
            out += i == 0 ? '{' : ',';
            out += keys[i];
            coach::UseHistoryField(
                hand, static_cast<coach::HistoryColumn>(i), [&](const auto &value) {
                    using Value = std::decay_t<decltype(value)>;
                    // The branches must be if constexpr: they call functions for different types,
                    // and only the one that fits the field's type is compiled for it.
                    if constexpr (std::is_same_v<Value, int64_t>) {
                        coach::AppendWhole(out, value);
                    } else if constexpr (std::is_same_v<Value, double>) {
                        held = held && std::isfinite(value);
                        if (!held)
                            err << "quintaro-cli: hand " << hand.Id << ": "
                                << coach::HistoryColumns()[i] << " = " << value
                                << " is not a number JSON can hold\n";
                        out += NumberText(value);
                    } else if constexpr (std::is_same_v<Value, std::string_view>) {
                        AppendJsonString(out, value);
                    } else {
                        // What is left are the cards, whose codes go between the quotes without
                        // escaping.
                        out += '"';
                        coach::AppendCardCodes(out, value);
                        out += '"';
                    }
                });
        }
        out += '}';
        // Tested only after the object is closed; the caller still writes this page, with the
        // refused hand as its last, and then stops.
        if (!held)
            return false;
    }
    return true;
}

void WriteText(const std::vector<coach::HandRecord> &hands, std::ostream &out) {
    for (const auto &hand : hands)
        out << '#' << hand.Id << ' ' << hand.PlayedAt << " game " << hand.GameNumber << " bet "
            << hand.Bet << " dealt " << coach::CardCodesText(hand.Dealt) << " final "
            << coach::CardCodesText(hand.Final) << " category " << hand.Category << " win "
            << hand.Win << ' ' << coach::HandEndName(hand.End) << " credit " << hand.CreditAfter
            << (hand.Mistake() ? " mistake" : "") << '\n';
}

constexpr const char *kUsage =
    "usage: quintaro-cli history [--csv|--json] [--limit N]\n"
    "Prints the hand history, oldest hand first: one line a hand, or CSV, or JSON.\n"
    "  --csv      every column of every hand, as CSV with a header row\n"
    "  --json     the same as a JSON array of objects\n"
    "  --limit N  only the newest N hands\n";

} // namespace

int RunHistoryCommand(const std::vector<std::string> &args, HandHistory &history, std::ostream &out,
                      std::ostream &err) {
    Format format = Format::kText;
    // Zero stands for "no limit", so the parser below cannot accept it as a value from the user.
    std::size_t limit = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        } else if (arg == "--csv") {
            // Of several formats the last one given wins.
            format = Format::kCsv;
        } else if (arg == "--json") {
            format = Format::kJson;
        } else if (arg == "--limit" && i + 1 < args.size()) {
            const std::string &text = args[++i];
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), limit);
            // The whole text has to be the number: "12x" stops at the x, "-3" does not parse as
            // unsigned, and a value too large for size_t gives an error code.
            if (error != std::errc{} || end != text.data() + text.size() || limit == 0) {
                err << "quintaro-cli: --limit takes a whole number above 0, not " << text << '\n';
                return 2;
            }
        } else {
            err << "quintaro-cli: unexpected argument " << arg << "\n" << kUsage;
            return 2;
        }
    }
    // The hands are written as they are read, a page at a time, so that a history of any
    // length takes little memory: the opening of the output with the first page, its end after
    // the last.
    bool started = false, written = true;
    std::string page; // one buffer, written out once a page
    const auto writePage = [&](const std::vector<coach::HandRecord> &hands) {
        // An empty batch must not set started, or the end of the output would close an array that
        // was never opened.
        if (hands.empty())
            return true;
        page.clear();
        if (format == Format::kCsv) {
            if (!started)
                page = coach::HistoryCsvHeader();
            coach::AppendHistoryCsvRows(page, hands);
        } else if (format == Format::kJson) {
            written = AppendJson(page, hands, started, err);
        } else {
            // Text goes straight to out and page stays empty, so the write below adds nothing.
            WriteText(hands, out);
        }
        started = true;
        out.write(page.data(), static_cast<std::streamsize>(page.size()));
        return written;
    };
    std::size_t unreadable = 0;
    bool read = false;
    if (limit > 0) {
        StoredHands rows;
        read = history.ReadNewest(limit, rows);
        // The newest hand comes first from the store, but the output runs oldest first: with a
        // limit of 3, hands 9, 8, 7 are printed as 7, 8, 9.
        std::reverse(rows.hands.begin(), rows.hands.end());
        unreadable = rows.unreadable;
        read = read && writePage(rows.hands);
    } else {
        coach::OldestFirstPages pages(history);
        std::vector<coach::HandRecord> hands;
        read = true;
        // Stops at the first failed read or the first page that could not be written in full;
        // pages printed before that stay printed.
        while (read && written && !pages.Done()) {
            read = pages.Next(hands);
            if (read)
                writePage(hands);
        }
        unreadable = pages.Unreadable();
    }
    // Must come before the test of read: in the limited branch a failed write clears read too, and
    // AppendJson has already given the reason on err.
    if (!written)
        return 1;
    if (!read) {
        err << "quintaro-cli: the hand history cannot be read: " << history.Detail() << '\n';
        return 1;
    }
    // With no hands at all writePage never added the header, so it is written here and the output
    // is still valid CSV.
    if (format == Format::kCsv && !started)
        out << coach::HistoryCsvHeader();
    if (format == Format::kJson)
        out << (started ? "]" : "[]") << '\n';
    if (unreadable > 0)
        err << "quintaro-cli: " << unreadable
            << " rows of the hand history hold values the game never writes; they are left "
               "out\n";
    return 0;
}

} // namespace quintaro::cli
