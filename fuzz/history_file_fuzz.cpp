// The hand history file as anything may have left it, read as the History window and
// `quintaro-cli history` read it. An input whose first byte is even is a whole file of any
// bytes; an odd one fills a valid history with rows of the game's own values, each changed in
// a few columns to values of any kind. Every hand that comes back is one the consumers can
// count and show, every row is either such a hand or counted as unreadable, and the figures
// and both exports agree with the hands.
#include "coach/history_csv.h"
#include "coach/history_report.h"
#include "engine/cards.h"
#include "fuzz_scratch.h"
#include "history_command.h"
#include "sqlite_hand_history.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>

using namespace quintaro;
namespace fs = std::filesystem;

namespace {

// The bytes of the input, taken from the front.
class Bytes {
  public:
    Bytes(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <class T> T Raw() {
        T value{};
        std::array<uint8_t, sizeof(T)> bytes{};
        for (uint8_t &b : bytes)
            b = Byte();
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }
    std::string Text(std::size_t most) {
        std::string text;
        for (std::size_t n = Byte() % (most + 1); n > 0 && !Empty(); --n)
            text += static_cast<char>(Byte());
        return text;
    }

  private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

constexpr const char *kColumns[] = {
    "id",          "played_at",    "game",    "bet",    "staked",       "dealt",       "held",
    "best_hold",   "held_ev",      "best_ev", "cost",   "final",        "category",    "win",
    "double_game", "double_steps", "outcome", "payout", "credit_after", "welcome_deal"};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

// A row as the game writes it (the id left to the file).
void BindGameRow(sqlite3_stmt *s) {
    int i = 1;
    sqlite3_bind_null(s, i++);
    sqlite3_bind_text(s, i++, "2026-12-15T10:42:00.123Z", -1, SQLITE_STATIC);
    for (int value : {1, 5, 5})
        sqlite3_bind_int(s, i++, value);
    sqlite3_bind_text(s, i++, "111 411 310 212 113", -1, SQLITE_STATIC);
    sqlite3_bind_int(s, i++, 3);
    sqlite3_bind_int(s, i++, 3);
    for (double value : {1.5372, 1.5372, 0.0})
        sqlite3_bind_double(s, i++, value);
    sqlite3_bind_text(s, i++, "111 411 102 203 304", -1, SQLITE_STATIC);
    for (int value : {1, 5, 0, 0})
        sqlite3_bind_int(s, i++, value);
    sqlite3_bind_text(s, i++, "collected", -1, SQLITE_STATIC);
    sqlite3_bind_int(s, i++, 5);
    sqlite3_bind_double(s, i++, 1234);
    sqlite3_bind_int(s, i++, 0);
}

// One column changed to a value of any kind: numbers near the edges of what the game writes,
// or of any bits, text, a blob or nothing.
void BindAnyValue(sqlite3_stmt *s, int column, Bytes &in) {
    static constexpr int64_t kEdges[] = {0,
                                         -1,
                                         1,
                                         8,
                                         9,
                                         31,
                                         32,
                                         30000,
                                         -300,
                                         65537,
                                         std::numeric_limits<int32_t>::max(),
                                         int64_t{1} << 31,
                                         int64_t{1} << 53,
                                         (int64_t{1} << 53) + 1,
                                         std::numeric_limits<int64_t>::max(),
                                         std::numeric_limits<int64_t>::min()};
    static constexpr double kReals[] = {4.9e-324,     -0.0,  1e308,   20,
                                        20.000000001, -1e-9, 9999999, 1e7};
    static constexpr const char *kTexts[] = {"101 102 103 104 105",
                                             "101 102 103 104",
                                             "101  102 103 104 105",
                                             "not paid",
                                             "lost",
                                             "won",
                                             "2026-12-15T10:42:00.123",
                                             "4.9e-324",
                                             "1x"};
    switch (in.Byte() % 9) {
    case 0:
        sqlite3_bind_int64(s, column, kEdges[in.Byte() % std::size(kEdges)]);
        break;
    case 1:
        sqlite3_bind_int64(s, column, in.Raw<int64_t>());
        break;
    case 2:
        sqlite3_bind_double(s, column, kReals[in.Byte() % std::size(kReals)]);
        break;
    case 3:
        sqlite3_bind_double(s, column, in.Raw<double>());
        break;
    case 4:
        sqlite3_bind_text(s, column, kTexts[in.Byte() % std::size(kTexts)], -1, SQLITE_STATIC);
        break;
    case 5:
        sqlite3_bind_text(s, column, in.Text(40).c_str(), -1, SQLITE_TRANSIENT);
        break;
    case 6: {
        const std::string blob = in.Text(16);
        sqlite3_bind_blob(s, column, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        break;
    }
    case 7:
        sqlite3_bind_null(s, column);
        break;
    default:
        sqlite3_bind_int64(s, column, static_cast<int8_t>(in.Byte()));
        break;
    }
}

// A valid history (its schema made by the game) with rows of the game's values, each changed
// in a few columns; the number of rows stored.
int64_t WriteRows(const std::string &path, Bytes &in) {
    {
        SqliteHandHistory history(path);
        StoredHands none;
        if (!history.ReadNewest(1, none))
            fuzz::Broken("a new history cannot be read: " + history.Detail());
    }
    sqlite3 *db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string sql = "INSERT INTO hands (";
    for (int i = 0; i < kColumnCount; ++i)
        sql += std::string(i ? ", " : "") + kColumns[i];
    sql += ") VALUES (?";
    for (int i = 1; i < kColumnCount; ++i)
        sql += ", ?";
    sql += ")";
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int row = 0; row < 64 && !in.Empty(); ++row) {
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        BindGameRow(insert);
        for (int changes = in.Byte() % 4; changes > 0; --changes)
            BindAnyValue(insert, 1 + in.Byte() % kColumnCount, in);
        sqlite3_step(insert); // a value the schema refuses leaves the row out
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt *count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM hands", -1, &count, nullptr);
    const int64_t rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

// What the History window and the exports rely on of each hand they are given.
void CheckHand(const coach::HandRecord &hand) {
    const auto cardsValid = [](const std::array<int16_t, 5> &cards) {
        return std::all_of(cards.begin(), cards.end(), [](int16_t c) { return IsValidCard(c); });
    };
    const bool finite = std::isfinite(hand.HeldValue) && std::isfinite(hand.BestValue) &&
                        std::isfinite(hand.Cost) && std::isfinite(hand.CreditAfter);
    if (hand.Category < 0 || hand.Category > 8 || hand.Held > 31 || hand.BestHold > 31 ||
        !cardsValid(hand.Dealt) || !cardsValid(hand.Final) || !finite || hand.Bet < 1 ||
        hand.Staked < 0 || hand.Staked > (int64_t{1} << 40) || hand.Payout < 0 ||
        hand.Payout > (int64_t{1} << 40) || hand.Id < 1 || hand.Id > (int64_t{1} << 53))
        fuzz::Broken("hand " + std::to_string(hand.Id) + " came back as " +
                     coach::HistoryCsv({hand}));
}

void CheckExports(SqliteHandHistory &history, const std::vector<coach::HandRecord> &hands) {
    const std::string csv = coach::HistoryCsv(hands);
    if (static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) != hands.size() + 1)
        fuzz::Broken("the CSV lacks rows");
    std::ostringstream out, err;
    const int status = cli::RunHistoryCommand({"history", "--json"}, history, out, err);
    if (status != 0)
        fuzz::Broken("history --json ended with " + std::to_string(status) + ": " + err.str());
    const auto json = nlohmann::json::parse(out.str(), nullptr, false);
    if (json.is_discarded() || !json.is_array() || json.size() != hands.size())
        fuzz::Broken("history --json wrote " + out.str());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const coach::HandRecord &hand = hands[hands.size() - 1 - i];
        if (json[i]["id"] != hand.Id || json[i]["held_ev"] != hand.HeldValue)
            fuzz::Broken("history --json changed hand " + std::to_string(hand.Id));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string folder = fuzz::ScratchFolder() + "/history";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    const std::string path = folder + "/history.sqlite3";
    Bytes in(data, size);
    int64_t stored = -1;
    if (in.Byte() % 2 == 0)
        fuzz::WriteScratchFile(path,
                               {reinterpret_cast<const char *>(data) + 1, size ? size - 1 : 0});
    else
        stored = WriteRows(path, in);

    SqliteHandHistory history(path);
    StoredHands rows;
    coach::HistoryReport report;
    if (!history.ReadNewest(0, rows) || !coach::LoadHistoryReport(history, report))
        return 0; // unreadable as a whole: the window and the command say so
    const auto &hands = rows.hands;
    if (stored >= 0 && static_cast<int64_t>(hands.size() + rows.unreadable) != stored)
        fuzz::Broken(std::to_string(stored) + " rows came back as " + std::to_string(hands.size()) +
                     " hands and " + std::to_string(rows.unreadable) + " unreadable");
    // The sums leave out exactly the rows that reading them one by one does.
    if (report.Unreadable != rows.unreadable)
        fuzz::Broken("the sums left out " + std::to_string(report.Unreadable) +
                     " rows, reading them " + std::to_string(rows.unreadable));
    // Each amount is checked first to lie far below 2^63 / the rows a file holds.
    int64_t staked = 0;
    int64_t won = 0;
    for (const auto &hand : hands) {
        CheckHand(hand);
        staked += hand.Staked;
        won += hand.Payout;
    }
    const coach::LifetimeFigures &f = report.Figures;
    if (f.Hands != static_cast<int64_t>(hands.size()) || f.Staked != staked || f.Won != won)
        fuzz::Broken("the lifetime figures do not add up");
    double shares = 0;
    for (double share : report.Observed)
        shares += share;
    if (!hands.empty() && std::abs(shares - 1) > 1e-9)
        fuzz::Broken("the final hands' shares add up to " + std::to_string(shares));
    CheckExports(history, hands);
    return 0;
}
