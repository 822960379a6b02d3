#include "presentation/showdown_ending.h"

#include "language/category_keys.h"
#include "language/language.h"
#include "presentation/messages.h"

#include <algorithm>
#include <string>

namespace quintaro {
namespace {

std::string Filled(const PackText &text, const std::string &key, const std::string &first,
                   const std::string &second = {}) {
    return FillIn(text(key), first, second);
}

// A card value (2 to 14, the ace) as one card ("king") or as several ("kings").
std::string OneCard(const PackText &text, int value) {
    return text("SdC" + std::to_string(value));
}
std::string Cards(const PackText &text, int value) {
    return text("SdP" + std::to_string(value));
}
// A suit value (hearts 4 to spades 1), as the suit is named ("hearts").
std::string Suit(const PackText &text, int suit) {
    return text("SdS" + std::to_string(suit));
}

// "Pair of queens", "Flush in hearts": the hand's category with its ranks or its suit.
std::string HandName(const PackText &text, const HandResult &hand) {
    const std::string key = "SdH" + std::to_string(hand.Category);
    switch (hand.Category) {
    case kPair:
        return Filled(text, key, Cards(text, hand.PairValue));
    case kTwoPair:
        return Filled(text, key, Cards(text, hand.PairValue), Cards(text, hand.SecondPairValue));
    case kThreeOfAKind:
        return Filled(text, key, Cards(text, hand.TripsValue));
    case kFullHouse:
        return Filled(text, key, Cards(text, hand.TripsValue), Cards(text, hand.PairValue));
    case kFlush:
        return Filled(text, key, Suit(text, hand.HighSuit));
    case kFourOfAKind:
        return Filled(text, key, Cards(text, hand.HighValue));
    default: // no combination, straight, straight flush: named by the top card
        return Filled(text, key, OneCard(text, hand.HighValue));
    }
}

// What decided: the winner's category, or the winner's figure that differs, or the tie.
std::string Decider(const PackText &text, const HandResult &winner, const HandResult &loser,
                    const ShowdownDecision &decision) {
    if (decision.byCategory)
        return Filled(text, "SdCat",
                      text(kCategoryTextKeys[static_cast<std::size_t>(winner.Category)]),
                      text(kCategoryTextKeys[static_cast<std::size_t>(loser.Category)]));
    if (!decision.figure) {
        // Only these ties can come about in one deck; any other would need a card twice.
        const bool named =
            winner.Category == kPair || winner.Category == kTwoPair || winner.Category == kFlush;
        return text(named ? "SdTie" + std::to_string(winner.Category) : std::string("SdTie"));
    }
    const int won = FigureValue(winner, *decision.figure);
    switch (*decision.figure) {
    case Figure::TopCard:
        return Filled(text, "SdTopW", OneCard(text, won));
    case Figure::TopSuit:
    case Figure::FlushSuit:
        return Filled(text, "SdSuitW", Suit(text, won));
    case Figure::Pair:
        return Filled(text, "SdPairW", Cards(text, won));
    case Figure::LowerPair:
        return Filled(text, "SdLowW", Cards(text, won));
    case Figure::Three:
        return Filled(text, "SdTrisW", Cards(text, won));
    case Figure::Four:
        return Filled(text, "SdFourW", Cards(text, won));
    }
    return {};
}

} // namespace

std::string ShowdownEndingText(const PackText &pack, const HandResult &player,
                               const HandResult &computer) {
    // A "|" in the texts of an ending starts a new line of it, where the pack chose to break a
    // long line.
    const PackText text = [&pack](std::string_view key) {
        std::string lines = pack(key);
        std::ranges::replace(lines, '|', kLineBreak);
        return lines;
    };
    const ShowdownDecision decision = DecideShowdown(player, computer);
    const bool playerWon = !decision.computerWins;
    const HandResult &winner = playerWon ? player : computer;
    const HandResult &loser = playerWon ? computer : player;
    return text(playerWon ? "SdWon" : "SdLost") + kLineBreak + text("SdYou") + " " +
           HandName(text, player) + kLineBreak + text("SdMe") + " " + HandName(text, computer) +
           kLineBreak + Decider(text, winner, loser, decision);
}

} // namespace quintaro
