/*
 * Makes up hand records that depend on nothing but their number, so a history of a given size
 * comes out the same on each run. The number seeds a generator of the hand's own, and the draws
 * follow in a fixed order: the category sets the win, and a win may lead to a double-up. Adding or
 * moving a draw changes the fields drawn after it. The cards are drawn apart from the category, so
 * they need not show it.
 */
#include "generated_hands.h"

#include "ports/hand_history.h"

#include <algorithm>
#include <array>
#include <random>

namespace quintaro {
namespace {

// Out of 100,000 final hands, from no combination to straight flush; a pair is paid a little
// under half the time (jacks or better).
constexpr std::array<int, 9> kPerHundredThousand = {54'500, 21'500, 12'900, 7'450, 1'120,
                                                    1'150,  1'100,  240,    40};
// Chips paid per chip bet, indexed by category and not sorted by pay: category 5 pays 9, category
// 6 pays 6.
constexpr std::array<int, 9> kMultiplier = {0, 1, 2, 3, 4, 9, 6, 25, 50};

std::array<int16_t, 5> Cards(std::mt19937_64 &random) {
    std::array<int16_t, 5> cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        int16_t card = 0;
        do
            card = static_cast<int16_t>(100 * (1 + random() % 4) + 1 + random() % 13);
        // Searches the i cards drawn so far, so no card comes twice in a hand.
        while (std::find(cards.begin(), cards.begin() + static_cast<long>(i), card) !=
               cards.begin() + static_cast<long>(i));
        cards[i] = card;
    }
    return cards;
}

} // namespace

coach::HandRecord GeneratedHand(int64_t n) {
    std::mt19937_64 random(static_cast<uint64_t>(n) * 0x9E3779B97F4A7C15ULL + 1);
    coach::HandRecord hand;
    hand.StartsGame = n % 40 == 0;
    hand.WelcomeDeal = n % 40 < 9; // a game's first nine hands
    hand.Bet = 1 + static_cast<int32_t>(random() % 5);
    hand.Staked = hand.Bet;
    hand.Dealt = Cards(random);
    hand.Final = Cards(random);
    hand.BestHold = static_cast<unsigned>(random() % 32);
    hand.BestValue = 0.2 + static_cast<double>(random() % 2000) / 1000;
    const bool mistake = random() % 8 == 0;
    // Flipping the first card's bit gives a hold that differs from the best one: 5 becomes 4, and
    // 4 becomes 5.
    hand.Held = mistake ? (hand.BestHold ^ 1U) : hand.BestHold;
    hand.HeldValue = mistake ? hand.BestValue * 0.75 : hand.BestValue;
    hand.Cost = (hand.BestValue - hand.HeldValue) * hand.Bet;
    int pick = static_cast<int>(random() % 100'000);
    int category = 0;
    // The weights add up to 100,000, so the walk ends inside the table. A pick of 80,000 less
    // 54,500 and 21,500 leaves 4,000, which is below 12,900: category 2.
    while (pick >= kPerHundredThousand[static_cast<std::size_t>(category)])
        pick -= kPerHundredThousand[static_cast<std::size_t>(category++)];
    hand.Category = static_cast<int16_t>(category);
    const bool lowPair = category == 1 && random() % 100 < 55;
    hand.Win = lowPair ? 0 : kMultiplier[static_cast<std::size_t>(category)] * hand.Bet;
    hand.End = hand.Win > 0 ? coach::HandEnd::kCollected : coach::HandEnd::kNotPaid;
    hand.Payout = hand.Win;
    if (hand.Win > 0 && random() % 4 == 0) {
        hand.DoubleGame = static_cast<int16_t>(1 + random() % 3);
        hand.DoubleSteps = 1 + static_cast<int32_t>(random() % 4);
        const bool won = random() % 2 == 0;
        hand.End = won ? coach::HandEnd::kCollected : coach::HandEnd::kLost;
        // Each step doubles the win: 5 over 3 steps pays 40.
        hand.Payout = won ? int64_t{hand.Win} << hand.DoubleSteps : 0;
    }
    hand.CreditAfter =
        static_cast<double>(500 + (n % 40) * 3 + static_cast<int64_t>(random() % 50));
    return hand;
}

bool AppendGeneratedHands(HandHistory &history, int64_t count) {
    for (int64_t n = 0; n < count; ++n)
        if (history.Append(GeneratedHand(n)) != HistoryWrite::kWritten)
            return false;
    return true;
}

} // namespace quintaro
