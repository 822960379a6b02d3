/*
 * Keeps finished hands in a text file until the history can take them. Keep turns a hand into one
 * hashed line and appends it. Load reads the file back, drops the lines that fail their hash or do
 * not convert to a hand, and fills the token and the hands. Count loads on first use and Keep
 * counts on from there, so the number in memory follows the file while this object alone writes to
 * it.
 */
#include "waiting_hands.h"

#include "coach/stored_hand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>

namespace quintaro {
namespace {

// The space at the end belongs to the header: Load takes all that follows it as the token, and a
// changed header makes files already kept unreadable.
constexpr std::string_view kHeader = "quintaro waiting hands 1 ";
constexpr std::size_t kFields = 19; // before the hash

uint32_t Fnv1a(std::string_view text) {
    uint32_t hash = 2166136261U;
    for (const char c : text) {
        // Without the cast a byte above 127 would be sign-extended where char is signed, and the
        // same line would hash differently there.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return hash;
}

std::string HashText(std::string_view text) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", Fnv1a(text));
    return hex;
}

// Shortest text that reads back as the same double, whatever the locale.
std::string NumberText(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : "x";
}

// HandOfLine reads the fields by position, so their order must change in both places. Each field
// ends with a tab, the last one too, and the hash covers that tab.
std::string Line(const coach::HandRecord &hand) {
    std::string line;
    const auto add = [&line](const std::string &field) { line += field + '\t'; };
    add(hand.PlayedAt);
    add(hand.StartsGame ? "1" : "0");
    add(std::to_string(hand.Bet));
    add(std::to_string(hand.Staked));
    add(coach::CardCodesText(hand.Dealt));
    add(std::to_string(hand.Held));
    add(std::to_string(hand.BestHold));
    add(NumberText(hand.HeldValue));
    add(NumberText(hand.BestValue));
    add(NumberText(hand.Cost));
    add(coach::CardCodesText(hand.Final));
    add(std::to_string(hand.Category));
    add(std::to_string(hand.Win));
    add(std::to_string(hand.DoubleGame));
    add(std::to_string(hand.DoubleSteps));
    add(std::string(coach::HandEndName(hand.End)));
    add(std::to_string(hand.Payout));
    add(NumberText(hand.CreditAfter));
    add(hand.WelcomeDeal ? "1" : "0");
    return line + HashText(line) + '\n';
}

template <class T> std::optional<T> Parsed(const std::string &text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: 12x stops at the x and gives nothing, as does an empty
    // field or a value too large for T.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The hand of a line, checked as a row of the history is.
std::optional<coach::HandRecord> HandOfLine(const std::string &line) {
    const auto hashAt = line.rfind('\t');
    if (hashAt == std::string::npos ||
        line.compare(hashAt + 1, std::string::npos, HashText(line.substr(0, hashAt + 1))) != 0)
        return std::nullopt;
    std::vector<std::string> fields;
    // Stops before the hash, as the last tab ends the last field: with one-letter fields a and b
    // the tabs are at 1 and 3, start goes 0, 2, 4, and two fields come out.
    for (std::size_t start = 0; start <= hashAt;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // Lines kept before hands were marked for the welcome deal end at the credit.
    if ((fields.size() != kFields && fields.size() != kFields - 1) ||
        (fields[1] != "0" && fields[1] != "1"))
        return std::nullopt;
    coach::StoredHand row;
    row.id = 1; // given when it is written
    row.game = 1;
    std::size_t i = 0;
    row.playedAt = fields[i++];
    ++i;
    row.bet = Parsed<int64_t>(fields[i++]);
    row.staked = Parsed<int64_t>(fields[i++]);
    row.dealt = fields[i++];
    row.held = Parsed<int64_t>(fields[i++]);
    row.bestHold = Parsed<int64_t>(fields[i++]);
    row.heldValue = Parsed<double>(fields[i++]);
    row.bestValue = Parsed<double>(fields[i++]);
    row.cost = Parsed<double>(fields[i++]);
    row.final = fields[i++];
    row.category = Parsed<int64_t>(fields[i++]);
    row.win = Parsed<int64_t>(fields[i++]);
    row.doubleGame = Parsed<int64_t>(fields[i++]);
    row.doubleSteps = Parsed<int64_t>(fields[i++]);
    row.outcome = fields[i++];
    row.payout = Parsed<int64_t>(fields[i++]);
    row.creditAfter = Parsed<double>(fields[i++]);
    // An older line of 18 fields leaves i at 18, past the end, and gives 0 here.
    row.welcomeDeal = i < fields.size() ? Parsed<int64_t>(fields[i]) : 0;
    auto hand = coach::HandFromStored(row);
    // The 1s in the row served only the conversion; the hand leaves with 0 in both and takes its
    // game start from the second field.
    if (hand) {
        hand->Id = 0;
        hand->GameNumber = 0;
        hand->StartsGame = fields[1] == "1";
    }
    return hand;
}

bool WriteWhole(int fd, const std::string &text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string HistoryTimeNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    // Zeros in front keep the stamps in time order when compared as text: 7 ms becomes .007Z.
    std::snprintf(stamp + length, sizeof stamp - length, ".%03dZ", static_cast<int>(ms));
    return stamp;
}

// Count has to run before the look at token_, because it may load the file and so fill the token.
bool WaitingHands::Keep(const coach::HandRecord &hand) {
    // Lines after a first line torn by a power cut could never be read: that file is kept
    // aside and a new one begins.
    if (Count() == 0 && token_.empty())
        SetAsideUnreadable();
    const int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st {};
    std::string text;
    if (fstat(fd, &st) == 0 && st.st_size == 0) {
        std::random_device random;
        const uint64_t token = (uint64_t{random()} << 32) | random();
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(token));
        text = std::string(kHeader) + hex + '\n';
    }
    // One write per hand: a kill leaves the file with or without the whole line.
    text += Line(hand);
    const bool written = WriteWhole(fd, text);
    close(fd);
    // Before a first successful load nothing is added: the next Count reads the file, with this
    // line already in it.
    if (written && counted_)
        ++count_;
    return written;
}

bool WaitingHands::Load() {
    token_.clear();
    hands_.clear();
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || !line.starts_with(kHeader))
        return false;
    token_ = line.substr(kHeader.size());
    while (std::getline(in, line))
        if (auto hand = HandOfLine(line))
            hands_.push_back(std::move(*hand));
    count_ = hands_.size();
    counted_ = true;
    return !hands_.empty();
}

std::size_t WaitingHands::Count() {
    if (!counted_)
        Load();
    return count_;
}

void WaitingHands::SetAsideUnreadable() {
    struct stat st {};
    // An empty file stays where it is, since Keep gives it a first line.
    if (stat(path_.c_str(), &st) == 0 && st.st_size > 0)
        std::rename(path_.c_str(), (path_ + ".unreadable").c_str());
}

// Call it only once the hands are stored elsewhere: the file goes, and the references given out by
// Hands and Token turn empty.
void WaitingHands::Remove() {
    std::remove(path_.c_str());
    token_.clear();
    hands_.clear();
    count_ = 0;
    counted_ = true;
}

} // namespace quintaro
