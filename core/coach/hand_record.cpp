/*
 * Turns the ending and the cards of a hand into text, and the name of an ending back into its
 * value.
 */
#include "coach/hand_record.h"

#include "engine/cards.h"

namespace quintaro::coach {

std::string_view HandEndName(HandEnd end) {
    switch (end) {
    case HandEnd::kCollected:
        return "collected";
    case HandEnd::kLost:
        return "lost";
    case HandEnd::kNotPaid:
        // Leaves the switch, so a value outside the enum also reads as "not paid".
        break;
    }
    return "not paid";
}

std::optional<HandEnd> HandEndFromName(std::string_view name) {
    // Compares with what HandEndName returns, so both directions share one spelling.
    for (HandEnd end : {HandEnd::kNotPaid, HandEnd::kCollected, HandEnd::kLost})
        if (HandEndName(end) == name)
            return end;
    return std::nullopt;
}

std::string CardCodesText(const std::array<int16_t, 5> &cards) {
    std::string text;
    for (int16_t card : cards)
        text += (text.empty() ? "" : " ") + std::to_string(card);
    return text;
}

std::string CardNamesText(const std::array<int16_t, 5> &cards) {
    static constexpr const char *kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                             "7", "8", "9", "10", "J", "Q", "K"};
    static constexpr const char *kSuits[] = {"", "\u2665", "\u2666", "\u2663", "\u2660"};
    std::string text;
    for (int16_t card : cards) {
        text += text.empty() ? "" : " ";
        // The code is the suit times 100 plus the rank: 211 gives rank 11 and suit 2, "J♦". The
        // check comes first because the code indexes both tables.
        text += IsValidCard(card) ? std::string(kRanks[card % 100]) + kSuits[card / 100] : "?";
    }
    return text;
}

} // namespace quintaro::coach
