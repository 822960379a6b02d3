/*
 * Scores a hand by grouping equal ranks first and then testing the whole hand for a flush and a
 * straight, and settles a showdown between two scored hands. EvaluateHand writes marks into the
 * caller's array as it goes; they show the combination and also keep a rank group from being
 * counted twice. The comparison never sees the cards: DecideShowdown works from the two HandResult
 * values alone, walking the figures that FiguresOf lists for their shared category. The other
 * comparison function is a thin wrapper over it.
 */
#include "engine/evaluation.h"

#include <algorithm>
#include <array>

namespace quintaro {
namespace {

// Counts the unmarked cards of slots 1..n sharing slot p's rank, marking each match and p.
int CountMatches(CardArray &hand, int p, int n) {
    // With ranks 7, 7, 9, 7 and p = 1 this returns 2 and marks slots 1, 2 and 4. Later calls for
    // slots 2 and 4 find no unmarked partner and return 0, so each rank group is reported once, at
    // its first card.
    int count = 0;
    for (int j = 1; j <= n; ++j) {
        if (j == p || hand[j].Card == 0 || hand[j].Marked)
            continue;
        if (CardRank(hand[j].Card) == CardRank(hand[p].Card)) {
            hand[j].Marked = true;
            hand[p].Marked = true;
            ++count;
        }
    }
    return count;
}

// Value of the highest card of slots 1..52 (the first one wins ties).
int HighestValue(const CardArray &hand) {
    int best = CardValue(hand[1].Card);
    for (int i = 2; i < kCardArraySize; ++i)
        best = std::max(best, CardValue(hand[i].Card));
    return best;
}

// Suit value shared by every card, or 0 when the suits differ.
int FlushSuit(const CardArray &hand) {
    // The scan covers the whole array, not the caller's count, so cards lying beyond a counted
    // hand would take part in the flush test; CheckStraight reads the array the same way.
    const int suit = SuitValue(hand[1].Card);
    for (int i = 2; i < kCardArraySize; ++i)
        if (hand[i].Card != 0 && SuitValue(hand[i].Card) != suit)
            return 0;
    return suit;
}

struct StraightTop {
    int value = 0;
    int suit = 0;
};

// Consecutive ranks make a straight; a hand holding an ace and a king may have one break in
// its run, which puts the ace on top: 10-J-Q-K-A, J-Q-K-A-2, Q-K-A-2-3 and K-A-2-3-4.
StraightTop CheckStraight(const CardArray &hand) {
    struct Entry {
        int rank;
        int suit;
    };
    std::array<Entry, kCardArraySize - 1> list{};
    for (int i = 1; i < kCardArraySize; ++i)
        list[i - 1] = {CardRank(hand[i].Card), SuitValue(hand[i].Card)};
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry &a, const Entry &b) { return a.rank < b.rank; });

    // Entries of rank 0 sort to the front and are skipped, so the run is checked over real cards
    // and a hand with none is no straight.
    std::size_t first = 0;
    while (first < list.size() && list[first].rank == 0)
        ++first;
    if (first == list.size())
        return {};
    const int lowest = list[first].rank;
    const int highest = list.back().rank;
    // This is the suit of the lowest card; it is used as the ace's only after a break was
    // accepted, which requires the lowest rank to be 1.
    const int aceSuit = list[first].suit;
    bool breakAccepted = false;
    StraightTop top;
    // A repeated rank counts as a break too. For 10-J-Q-K-A the sorted ranks are 1, 10, 11, 12,
    // 13: the step from 1 to 10 uses up the one break and the result is 14 with the ace's suit.
    // A-2-3-4-5 has no king, needs no break and gets top value 5.
    for (std::size_t j = first; j + 1 < list.size(); ++j) {
        if (list[j + 1].rank == list[j].rank + 1) {
            top = {list[j + 1].rank, list[j + 1].suit};
        } else if (!breakAccepted && lowest == 1 && highest == 13) {
            breakAccepted = true;
        } else {
            return {};
        }
    }
    // A top value of 0 means that no two ranks were consecutive, so an accepted break alone, as
    // with just an ace and a king, makes no straight.
    if (breakAccepted && top.value != 0)
        return {14, aceSuit};
    return top;
}

void MarkAllCards(CardArray &hand) {
    for (int i = 1; i < kCardArraySize; ++i)
        if (hand[i].Card != 0)
            hand[i].Marked = true;
}

} // namespace

HandResult EvaluateHand(CardArray &hand, int count) {
    const int n = count == 0 ? kCardArraySize - 1 : count;
    // Only cards pair up: the empty slots after the last card cannot change the result.
    int last = n;
    while (last > 0 && hand[last].Card == 0)
        --last;
    HandResult r;
    for (int a = 1; a <= last; ++a) {
        const int m = CountMatches(hand, a, last);
        const auto value = static_cast<int16_t>(CardValue(hand[a].Card));
        if (m == 1) {
            // Groups arrive in slot order, so the category is built up step by step: 9, 9, 3, 3, 3
            // is a pair at slot 1 and becomes a full house at slot 3, while 3, 3, 3, 9, 9 goes
            // through three of a kind instead.
            if (r.Category == kNoCombination) {
                r.Category = kPair;
                r.PairValue = value;
            } else if (r.Category == kPair) {
                r.Category = kTwoPair;
                // PairValue must end up as the higher pair because it is compared first: fives
                // followed by queens give PairValue 12 and SecondPairValue 5.
                if (r.PairValue >= value) {
                    r.SecondPairValue = value;
                } else {
                    r.SecondPairValue = r.PairValue;
                    r.PairValue = value;
                }
            } else if (r.Category == kThreeOfAKind) {
                r.Category = kFullHouse;
                r.PairValue = value;
            }
        } else if (m == 2) {
            if (r.Category == kNoCombination || r.Category == kPair) {
                r.Category = r.Category == kPair ? kFullHouse : kThreeOfAKind;
                r.TripsValue = value;
            }
        } else if (m == 3) {
            // The rank of the four goes into HighValue, which is where FigureValue looks for
            // Figure::Four.
            r.Category = kFourOfAKind;
            r.HighValue = value;
        }
    }
    // Partly revealed hands of one to four cards can score on equal ranks or a high card, but
    // never as a flush or straight.
    if (n > 4) {
        bool flush = false;
        if (const int suit = FlushSuit(hand); suit > 0) {
            flush = true;
            r.Category = kFlush;
            r.HighValue = static_cast<int16_t>(HighestValue(hand));
            r.HighSuit = static_cast<int16_t>(suit);
            MarkAllCards(hand);
        }
        // This runs after the flush test because the flush flag decides between a straight and a
        // straight flush; either one overwrites the high value and suit set for the flush.
        if (const StraightTop top = CheckStraight(hand); top.value != 0) {
            r.Category = flush ? kStraightFlush : kStraight;
            r.HighValue = static_cast<int16_t>(top.value);
            r.HighSuit = static_cast<int16_t>(top.suit);
            MarkAllCards(hand);
        }
    }
    if (r.Category == kNoCombination) {
        for (int i = 1; i <= n; ++i) {
            // The strict comparison keeps the suit of the first card among equal values.
            if (CardValue(hand[i].Card) > r.HighValue) {
                r.HighValue = static_cast<int16_t>(CardValue(hand[i].Card));
                r.HighSuit = static_cast<int16_t>(SuitValue(hand[i].Card));
            }
        }
    }
    return r;
}

namespace {

// The figures of a category in the order they are compared (at most two).
struct Figures {
    std::array<Figure, 2> order{};
    std::size_t count = 0;
};

// Unused places in the order hold the zero value, which is Figure::TopCard, so readers must stop
// at count.
Figures FiguresOf(int16_t category) {
    switch (category) {
    case kPair:
        return {{Figure::Pair}, 1};
    case kTwoPair:
        return {{Figure::Pair, Figure::LowerPair}, 2};
    case kThreeOfAKind:
        return {{Figure::Three}, 1};
    case kFullHouse:
        return {{Figure::Three, Figure::Pair}, 2};
    case kFlush:
        return {{Figure::FlushSuit}, 1};
    case kFourOfAKind:
        return {{Figure::Four}, 1};
    default: // no combination, straight, straight flush
        return {{Figure::TopCard, Figure::TopSuit}, 2};
    }
}

} // namespace

int FigureValue(const HandResult &hand, Figure figure) {
    switch (figure) {
    case Figure::TopCard:
    case Figure::Four:
        return hand.HighValue;
    case Figure::TopSuit:
    case Figure::FlushSuit:
        return hand.HighSuit;
    case Figure::Pair:
        return hand.PairValue;
    case Figure::LowerPair:
        return hand.SecondPairValue;
    case Figure::Three:
        return hand.TripsValue;
    }
    return 0;
}

ShowdownDecision DecideShowdown(const HandResult &p, const HandResult &c) {
    // Categories are compared as numbers, so the order of the enum's values is the ranking itself.
    if (p.Category != c.Category)
        return {c.Category > p.Category, true, std::nullopt};
    // The computer wins unless the player is strictly greater at the first figure that differs.
    const Figures figures = FiguresOf(p.Category);
    for (std::size_t i = 0; i < figures.count; ++i) {
        const Figure figure = figures.order[i];
        const int player = FigureValue(p, figure);
        const int computer = FigureValue(c, figure);
        if (player != computer)
            return {computer > player, false, figure};
    }
    // All figures were equal, and the default decision is a tie that the computer wins: two pairs
    // of kings end here whatever their other cards.
    return {};
}

bool ComputerWinsShowdown(const HandResult &p, const HandResult &c) {
    return DecideShowdown(p, c).computerWins;
}

bool IsWinningHand(const HandResult &result) {
    if (result.Category == kNoCombination)
        return false;
    return !(result.Category == kPair && result.PairValue <= 10);
}

} // namespace quintaro
