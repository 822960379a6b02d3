/*
 * Works out the chances of the double-up games. The two guessing games count the suitable cards
 * among those that can still come. For the showdown, HeartbeatOdds has ArrangeShowdown split the
 * unseen cards into a high and a low pool, uses DealCount to size the work, and then either goes
 * through every deal in Count or samples them in Simulate. Both judge a deal by
 * ComputerWinsShowdown, so they differ in precision but not in rules.
 */
#include "coach/double_up_odds.h"

#include "coach/showdown_deal.h"

#include "engine/analysis/deck.h"
#include "engine/evaluation.h"

#include <cmath>
#include <functional>
#include <random>
#include <unordered_map>

namespace quintaro::coach {
namespace {

// The shift must be done on a CardSet, since a plain int is too narrow for one bit per card.
constexpr CardSet kFullDeck = (CardSet{1} << analysis::kDeckSize) - 1;

// The cards that can come next; when none is left the deal takes any card again.
CardSet Remaining(CardSet out) {
    const CardSet left = kFullDeck & ~out;
    // The result is therefore never empty, and Share has at least one card to divide by.
    return left != 0 ? left : kFullDeck;
}

// Tests each card of the set by its code, as the predicates know nothing of mask indexes. With 45
// cards left, 20 of them wanted, it returns 20 / 45, about 0.444.
template <typename Predicate> double Share(CardSet cards, Predicate wanted) {
    int total = 0;
    int hits = 0;
    for (int index = 0; index < analysis::kDeckSize; ++index) {
        if (!(cards & (CardSet{1} << index)))
            continue;
        ++total;
        hits += wanted(analysis::IndexToCode(index)) ? 1 : 0;
    }
    return total == 0 ? 0 : static_cast<double>(hits) / total;
}

// The number of ways to take k of n. Multiplying before dividing keeps each step whole: Choose(5,
// 2) goes 1, 4, 10. Asking for more cards than there are gives 0.
double Choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// Calls visit with every set of k cards of pool, in increasing order of the cards.
void ForEachCombination(const std::vector<int16_t> &pool, int k,
                        const std::function<void(CardSet)> &visit, std::size_t from = 0,
                        CardSet chosen = 0) {
    // A k of 0 at the outset still makes one visit, with the empty set. Count relies on this when
    // a side needs no card from a pool.
    if (k == 0) {
        visit(chosen);
        return;
    }
    // Stops once fewer than k cards remain. Going on from i + 1 keeps a set from turning up again
    // in another order.
    for (std::size_t i = from; i + static_cast<std::size_t>(k) <= pool.size(); ++i)
        ForEachCombination(pool, k - 1, visit, i + 1, chosen | CardBit(pool[i]));
}

// The player's cards leave the pools first, so the computer chooses from what remains. With 10
// highs, 3 for the player, 2 for the computer and no lows needed, that is 120 * 21 = 2520 deals.
double DealCount(const ShowdownDeal &s) {
    const int highs = static_cast<int>(s.highPool.size());
    const int lows = static_cast<int>(s.lowPool.size());
    return Choose(highs, s.player.high) * Choose(lows, s.player.low) *
           Choose(highs - s.player.high, s.computer.high) *
           Choose(lows - s.player.low, s.computer.low);
}

std::vector<int16_t> Without(const std::vector<int16_t> &pool, CardSet taken) {
    std::vector<int16_t> left;
    for (int16_t code : pool)
        if (!(CardBit(code) & taken))
            left.push_back(code);
    return left;
}

ShowdownOdds Count(const ShowdownDeal &s) {
    HandScores playerScores(s.player.shown), computerScores(s.computer.shown);
    int64_t deals = 0, wins = 0;
    ForEachCombination(s.highPool, s.player.high, [&](CardSet playerHigh) {
        const auto highLeft = Without(s.highPool, playerHigh);
        ForEachCombination(s.lowPool, s.player.low, [&](CardSet playerLow) {
            // Scored out here because the player's hand stays the same through all the computer's
            // draws below.
            const HandResult player = playerScores.Of(playerHigh | playerLow);
            const auto lowLeft = Without(s.lowPool, playerLow);
            ForEachCombination(highLeft, s.computer.high, [&](CardSet computerHigh) {
                ForEachCombination(lowLeft, s.computer.low, [&](CardSet computerLow) {
                    ++deals;
                    // Whatever is not a win for the computer counts for the player.
                    if (!ComputerWinsShowdown(player,
                                              computerScores.Of(computerHigh | computerLow)))
                        ++wins;
                });
            });
        });
    });
    ShowdownOdds odds;
    odds.Deals = deals;
    odds.PlayerWins = deals == 0 ? 0 : static_cast<double>(wins) / static_cast<double>(deals);
    return odds;
}

// The pools are copied because picking reorders them. They need no reset between deals, as a
// random pick is fair from any starting order.
ShowdownOdds Simulate(const ShowdownDeal &s, uint64_t seed) {
    HandScores playerScores(s.player.shown), computerScores(s.computer.shown);
    std::mt19937_64 random(seed);
    auto high = s.highPool;
    auto low = s.lowPool;
    // Moves count cards picked at random to the front of pool and returns the set of them.
    const auto pick = [&random](std::vector<int16_t> &pool, std::size_t first, int count) {
        CardSet picked = 0;
        // Each position takes a card from itself onwards, so none is picked twice. The pool must
        // hold at least first + count cards.
        for (std::size_t i = first; i < first + static_cast<std::size_t>(count); ++i) {
            std::uniform_int_distribution<std::size_t> any(i, pool.size() - 1);
            std::swap(pool[i], pool[any(random)]);
            picked |= CardBit(pool[i]);
        }
        return picked;
    };
    int64_t wins = 0;
    for (int64_t deal = 0; deal < kSimulatedDeals; ++deal) {
        const CardSet player = pick(high, 0, s.player.high) | pick(low, 0, s.player.low);
        // The computer picks from behind the player's cards: if the player took 3 highs at 0 to 2,
        // its own start at 3.
        const CardSet computer =
            pick(high, static_cast<std::size_t>(s.player.high), s.computer.high) |
            pick(low, static_cast<std::size_t>(s.player.low), s.computer.low);
        if (!ComputerWinsShowdown(playerScores.Of(player), computerScores.Of(computer)))
            ++wins;
    }
    ShowdownOdds odds;
    odds.Exact = false;
    odds.Deals = kSimulatedDeals;
    odds.PlayerWins = static_cast<double>(wins) / kSimulatedDeals;
    // The usual error of a sampled share: at a chance of 0.5 over 200,000 deals it is about
    // 0.0011.
    odds.StandardError = std::sqrt(odds.PlayerWins * (1 - odds.PlayerWins) / kSimulatedDeals);
    return odds;
}

} // namespace

// A code that is no valid card gives the empty set, so callers can combine slots without testing
// them first.
CardSet CardBit(int code) {
    return IsValidCard(code) ? CardSet{1} << analysis::CodeToIndex(code) : 0;
}

// Both shares are taken over the same cards, so they add up to 1.
GuessOdds RedBlackOdds(CardSet out) {
    const CardSet left = Remaining(out);
    const auto red = [](int code) { return IsRed(code); };
    return {Share(left, red), Share(left, [&red](int code) { return !red(code); })};
}

// Cards of the previous rank fall in neither share: with 3 of them among 48 left, the two chances
// add up to 45 / 48.
GuessOdds UpDownOdds(int previousCode, CardSet out) {
    const CardSet left = Remaining(out);
    const int previous = CardRank(previousCode);
    return {Share(left, [previous](int code) { return CardRank(code) > previous; }),
            Share(left, [previous](int code) { return CardRank(code) < previous; })};
}

ShowdownOdds HeartbeatOdds(const ShowdownView &view, int64_t exactLimit, uint64_t seed) {
    const ShowdownDeal showdown = ArrangeShowdown(view);
    // A pool too small for the hands makes the count 0, which goes to Count and comes back as zero
    // deals; Simulate could not pick from such a pool.
    if (DealCount(showdown) <= static_cast<double>(exactLimit))
        return Count(showdown);
    return Simulate(showdown, seed);
}

} // namespace quintaro::coach
