/*
 * Works out a ranked hold list for one paytable by pricing all 32 holds of every deal class and
 * searching for a good order of the patterns. DeriveStrategy first turns each deal class into a
 * Deal, which keeps the best hold overall and the best hold of each pattern. After that the
 * ordering works on these records alone: Places inverts a candidate order, Taken picks what the
 * list would hold, and ListTotal adds up the weighted result. Pattern numbers are indexes into
 * names and are shared by the offers, the order and the places.
 */
#include "engine/analysis/strategy.h"

#include "engine/analysis/binomial.h"
#include "engine/analysis/deal_classes.h"
#include "engine/analysis/hold_patterns.h"
#include "engine/analysis/subset_outcome_table.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>

namespace quintaro::analysis {
namespace {

// What a deal offers: its patterns, each with the best expected payout and hold among the
// holds of that pattern.
struct Offer {
    int Pattern = 0;
    double Value = 0;
    unsigned Hold = 0;
};

// Best and BestHold range over all 32 holds, also those without a pattern name, so they can beat
// every offer. Weight multiplies the deal in every sum.
struct Deal {
    std::vector<Offer> Offers; // by pattern number
    double Best = 0;
    unsigned BestHold = 0;
    int Weight = 0;
    std::array<int, kHandSize> Cards{};
};

// The offer a list (pattern number -> place) takes from a deal.
const Offer &Taken(const Deal &deal, const std::vector<int> &place) {
    const Offer *taken = &deal.Offers.front();
    for (const Offer &offer : deal.Offers)
        if (place[static_cast<std::size_t>(offer.Pattern)] <
            place[static_cast<std::size_t>(taken->Pattern)])
            taken = &offer;
    return *taken;
}

double ListTotal(const std::vector<Deal> &deals, const std::vector<int> &place) {
    double total = 0;
    for (const Deal &deal : deals)
        total += deal.Weight * Taken(deal, place).Value;
    return total;
}

// Inverts the order, so that a pattern's rank is one lookup: the order {2, 0, 1} gives the places
// {1, 2, 0}.
std::vector<int> Places(const std::vector<int> &order) {
    std::vector<int> place(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        place[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    return place;
}

} // namespace

Strategy DeriveStrategy(const Paytable &paytable, int worstHands) {
    const SubsetOutcomeTable table(paytable.Rules);
    const std::vector<int64_t> payouts = table.Payouts(paytable);
    std::map<PatternName, int> numbers;
    std::vector<PatternName> names;
    std::vector<Deal> deals;
    SubsetPayouts holds{};
    for (const DealClass &dealClass : SuitIsomorphicDeals()) {
        const HandSubsets subsets = table.Subsets(dealClass.Cards);
        table.PayHolds(payouts, paytable, subsets, holds);
        Deal deal;
        deal.Weight = dealClass.Weight;
        deal.Cards = dealClass.Cards;
        // Below any payout that is not negative, so the first mask is taken even when it pays
        // nothing. Later masks must be strictly better, so a tie keeps the lower mask.
        deal.Best = -1;
        for (unsigned mask = 0; mask < holds.size(); ++mask) {
            const int kept = std::popcount(mask);
            // PayHolds indexes its totals by cards in rank order, while mask follows the order of
            // dealClass.Cards, hence the translation. The total over all draws is divided by their
            // number: holding three cards leaves Binomial(47, 2) = 1081 draws, holding all five
            // leaves one.
            const double value = static_cast<double>(holds[subsets.ByRankMask[mask]]) /
                                 static_cast<double>(Binomial(kLeftInDeck, kHandSize - kept));
            if (value > deal.Best) {
                deal.Best = value;
                deal.BestHold = mask;
            }
            std::vector<int> held;
            for (int i = 0; i < kHandSize; ++i)
                if (mask & (1u << i))
                    held.push_back(dealClass.Cards[static_cast<std::size_t>(i)]);
            const PatternName name = HoldPattern(paytable.Rules, held);
            // A hold without a name can't be on the list, but it has already counted towards Best
            // above.
            if (name.Key.empty())
                continue;
            // A new pattern gets the current length of names as its number, so the push that
            // follows puts its name at exactly that index.
            const auto [it, added] = numbers.try_emplace(name, static_cast<int>(names.size()));
            if (added)
                names.push_back(name);
            const int pattern = it->second;
            auto same = std::find_if(deal.Offers.begin(), deal.Offers.end(),
                                     [pattern](const Offer &o) { return o.Pattern == pattern; });
            if (same == deal.Offers.end())
                deal.Offers.push_back({pattern, value, mask});
            else if (value > same->Value)
                *same = {pattern, value, mask};
        }
        deals.push_back(std::move(deal));
    }

    // First by the average payout where offered, highest first.
    std::vector<double> sum(names.size()), weight(names.size());
    for (const Deal &deal : deals)
        for (const Offer &offer : deal.Offers) {
            sum[static_cast<std::size_t>(offer.Pattern)] += deal.Weight * offer.Value;
            weight[static_cast<std::size_t>(offer.Pattern)] += deal.Weight;
        }
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return sum[static_cast<std::size_t>(a)] / weight[static_cast<std::size_t>(a)] >
               sum[static_cast<std::size_t>(b)] / weight[static_cast<std::size_t>(b)];
    });
    // Then neighbours change places while that raises the list's return.
    double total = ListTotal(deals, Places(order));
    // An accepted pattern can sink several places in one pass, as the next step compares it with
    // its new neighbour. Passes repeat until one changes nothing, which leaves an order that no
    // single neighbour swap improves. The margin of 1e-9 keeps rounding noise from counting as a
    // gain and swapping the same pair back and forth.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            std::swap(order[i], order[i + 1]);
            const double tried = ListTotal(deals, Places(order));
            if (tried > total + 1e-9) {
                total = tried;
                swapped = true;
            } else {
                // Undone, so that order and total still belong together for the next trial and for
                // ListReturn.
                std::swap(order[i], order[i + 1]);
            }
        }
    }

    Strategy strategy;
    const std::vector<int> place = Places(order);
    double deals_ = 0, perfect = 0;
    std::vector<StrategyMiss> misses;
    for (const Deal &deal : deals) {
        deals_ += deal.Weight;
        perfect += deal.Weight * deal.Best;
        const Offer &taken = Taken(deal, place);
        // The tolerance keeps rounding differences from being listed as misses.
        if (deal.Best - taken.Value > 1e-12)
            misses.push_back({deal.Cards, taken.Hold, deal.BestHold, deal.Best - taken.Value});
    }
    // Patterns no deal takes are left off the list.
    std::vector<bool> used(names.size());
    for (const Deal &deal : deals)
        used[static_cast<std::size_t>(Taken(deal, place).Pattern)] = true;
    for (int pattern : order)
        if (used[static_cast<std::size_t>(pattern)])
            strategy.Patterns.push_back(names[static_cast<std::size_t>(pattern)]);
    strategy.ListReturn = total / deals_;
    strategy.PerfectReturn = perfect / deals_;
    std::sort(misses.begin(), misses.end(),
              [](const StrategyMiss &a, const StrategyMiss &b) { return a.Cost > b.Cost; });
    misses.resize(std::min<std::size_t>(misses.size(), static_cast<std::size_t>(worstHands)));
    strategy.WorstHands = std::move(misses);
    return strategy;
}

} // namespace quintaro::analysis
