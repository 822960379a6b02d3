#include "engine/analysis/subset_outcome_table.h"

#include "engine/analysis/binomial.h"
#include "engine/analysis/hand_classifier.h"

#include <atomic>
#include <thread>

namespace quintaro::analysis {
namespace {

// Position of an ascending set of cards in the colexicographic order of the sets of its size.
int64_t ColexIndex(const int *cards, int size) {
    int64_t index = 0;
    for (int i = 0; i < size; ++i)
        index += Binomial(cards[i], i + 1);
    return index;
}

// Steps an ascending set to the next one in colexicographic order; false after the last.
bool NextSet(int *cards, int size) {
    for (int i = 0; i < size; ++i) {
        const int limit = i + 1 < size ? cards[i + 1] : kDeckSize;
        if (cards[i] + 1 < limit) {
            ++cards[i];
            for (int j = 0; j < i; ++j)
                cards[j] = j;
            return true;
        }
    }
    return false;
}

} // namespace

SubsetOutcomeTable::SubsetOutcomeTable(RuleSet rules, unsigned threads) : rules_(rules) {
    for (int size = 0; size < kHandSize; ++size)
        levels_[size].assign(static_cast<std::size_t>(Binomial(kDeckSize, size)), RowCounts32{});
    FillFourCardLevel(threads == 0 ? 1 : threads);
    for (int size = kHandSize - 2; size >= 0; --size)
        FillLevelFromNext(size);
}

// Each four-card set is completed by each of the 48 other cards. The sets are shared out by
// their highest card, so every thread writes its own part of the level.
void SubsetOutcomeTable::FillFourCardLevel(unsigned threads) {
    std::vector<RowCounts32> &level = levels_[4];
    std::atomic<int> nextHighest{kDeckSize - 1};
    auto work = [&] {
        for (int highest; (highest = nextHighest--) >= 3;) {
            std::array<int, 4> set{0, 0, 0, highest};
            for (set[2] = 2; set[2] < highest; ++set[2])
                for (set[1] = 1; set[1] < set[2]; ++set[1])
                    for (set[0] = 0; set[0] < set[1]; ++set[0]) {
                        RankShape shape;
                        bool oneSuit = true;
                        for (const int card : set) {
                            shape.Add(IndexRank(card));
                            oneSuit = oneSuit && IndexSuit(card) == IndexSuit(highest);
                        }
                        RowCounts32 &counts = level[ColexIndex(set.data(), 4)];
                        for (int card = 0; card < kDeckSize; ++card) {
                            if (card == set[0] || card == set[1] || card == set[2] ||
                                card == highest)
                                continue;
                            RankShape hand = shape;
                            hand.Add(IndexRank(card));
                            const bool flush = oneSuit && IndexSuit(card) == IndexSuit(highest);
                            ++counts[ClassifyShape(rules_, hand, flush)];
                        }
                    }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
}

// A hand that contains a set of k cards contains 5 - k of its (k + 1)-card supersets, so the
// supersets' counts add up to 5 - k times the set's.
void SubsetOutcomeTable::FillLevelFromNext(int size) {
    const std::vector<RowCounts32> &next = levels_[size + 1];
    std::vector<RowCounts32> &level = levels_[size];
    std::array<int, kHandSize> set{0, 1, 2, 3, 4};
    int64_t index = 0;
    do {
        RowCounts32 &counts = level[index++];
        std::array<int, kHandSize> superset{};
        for (int card = 0; card < kDeckSize; ++card) {
            int filled = 0;
            bool inSet = false;
            for (int i = 0; i < size; ++i) {
                if (card == set[i])
                    inSet = true;
                if (filled == i && card < set[i])
                    superset[filled++] = card;
                superset[filled++] = set[i];
            }
            if (inSet)
                continue;
            if (filled == size)
                superset[filled++] = card;
            const RowCounts32 &more = next[ColexIndex(superset.data(), size + 1)];
            for (int row = 0; row < kRowCount; ++row)
                counts[row] += more[row];
        }
        for (int row = 0; row < kRowCount; ++row)
            counts[row] /= kHandSize - size;
    } while (NextSet(set.data(), size));
}

// Möbius inversion over the held cards: the hands that contain the held cards and none of the
// discarded ones are the alternating sum over the supersets of the hold within the hand.
void SubsetOutcomeTable::CountHolds(const std::array<int, kHandSize> &hand,
                                    std::array<RowCounts32, 1 << kHandSize> &holds) const {
    constexpr unsigned kAll = (1u << kHandSize) - 1;
    for (unsigned mask = 0; mask < kAll; ++mask) {
        std::array<int, kHandSize> held{};
        int size = 0;
        for (int i = 0; i < kHandSize; ++i)
            if ((mask >> i & 1) != 0)
                held[size++] = hand[i];
        holds[mask] = levels_[size][ColexIndex(held.data(), size)];
    }
    holds[kAll] = RowCounts32{};
    ++holds[kAll][ClassifyHand(rules_, hand)];
    for (unsigned bit = 1; bit <= kAll; bit <<= 1)
        for (unsigned mask = 0; mask < kAll; ++mask)
            if ((mask & bit) == 0)
                for (int row = 0; row < kRowCount; ++row)
                    holds[mask][row] -= holds[mask | bit][row];
}

} // namespace quintaro::analysis
