/*
 * Puts the parts of a hand record into words: how the hand ended, as a fixed name that can be read
 * back, and its cards, as number codes or as rank and suit. The Append functions add to the
 * caller's string; the Text functions run them on an empty one.
 */
#include "coach/hand_record.h"

#include "engine/cards.h"

#include <charconv>

namespace quintaro::coach {

std::string_view HandEndName(HandEnd end) {
    switch (end) {
    case HandEnd::kCollected:
        return "collected";
    case HandEnd::kLost:
        return "lost";
    case HandEnd::kNotPaid:
        break;
    }
    return "not paid";
}

// Tries the names HandEndName gives, so writing and reading agree; a new outcome must join this
// list too. The match is exact, case included.
std::optional<HandEnd> HandEndFromName(std::string_view name) {
    for (HandEnd end : {HandEnd::kNotPaid, HandEnd::kCollected, HandEnd::kLost})
        if (HandEndName(end) == name)
            return end;
    return std::nullopt;
}

void AppendCardCodes(std::string &out, const std::array<int16_t, 5> &cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0)
            out += ' ';
        // An int16_t takes at most six characters, sign included, so to_chars always has room.
        char code[8];
        out.append(code, std::to_chars(code, code + sizeof code, cards[i]).ptr);
    }
}

std::string CardCodesText(const std::array<int16_t, 5> &cards) {
    std::string text;
    AppendCardCodes(text, cards);
    return text;
}

namespace {

void AppendCardName(std::string &out, int16_t card) {
    static constexpr std::string_view kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                                  "7", "8", "9", "10", "J", "Q", "K"};
    static constexpr std::string_view kSuits[] = {"", "\u2665", "\u2666", "\u2663", "\u2660"};
    if (!IsValidCard(card)) {
        out += '?';
        return;
    }
    // Hundreds give the suit, the rest the rank: 312 is suit 3, rank 12, so Q♣.
    out += kRanks[card % 100];
    out += kSuits[card / 100];
}

} // namespace

std::string CardName(int16_t card) {
    std::string name;
    AppendCardName(name, card);
    return name;
}

void AppendCardNames(std::string &out, const std::array<int16_t, 5> &cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0)
            out += ' ';
        AppendCardName(out, cards[i]);
    }
}

std::string CardNamesText(const std::array<int16_t, 5> &cards) {
    std::string text;
    AppendCardNames(text, cards);
    return text;
}

} // namespace quintaro::coach
