#include "coach/heartbeat_solver.h"

#include "coach/showdown_deal.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <unordered_map>

namespace quintaro::coach {
namespace {

struct PositionKey {
    CardSet player = 0, computer = 0;
    int64_t credit = 0;
    bool revealed = false; // a card has just turned (else: Ok was pressed, a card is to turn)
    bool operator==(const PositionKey &) const = default;
};

struct PositionHash {
    std::size_t operator()(const PositionKey &k) const {
        uint64_t h = k.player * 0x9E3779B97F4A7C15ull;
        h ^= (k.computer + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull;
        h ^= (static_cast<uint64_t>(k.credit) * 2 + (k.revealed ? 1 : 0)) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

struct CardsKey {
    CardSet player = 0, computer = 0;
    bool operator==(const CardsKey &) const = default;
};

struct CardsHash {
    std::size_t operator()(const CardsKey &k) const {
        const uint64_t h = k.player * 0x9E3779B97F4A7C15ull ^ k.computer * 0xBF58476D1CE4E5B9ull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

// What the cards face up decide, worked out once for each set of them.
struct CardsFacts {
    bool computerAhead = false;
    bool allUp = false;
    // After Ok with a raise of the player: the chance that the computer folds.
    double foldChance = -1;
};

struct LimitPassed {};

// Calls visit with every set of k of the cards, in increasing order.
void ForEachSubset(const std::vector<CardSet> &cards, int k,
                   const std::function<void(CardSet)> &visit, std::size_t from = 0,
                   CardSet chosen = 0) {
    if (k == 0) {
        visit(chosen);
        return;
    }
    for (std::size_t i = from; i + static_cast<std::size_t>(k) <= cards.size(); ++i)
        ForEachSubset(cards, k - 1, visit, i + 1, chosen | cards[i]);
}

class Search {
  public:
    Search(ShowdownDeal deal, int64_t potPlusTwiceCredit, int64_t limit)
        : deal_(std::move(deal)), total_(potPlusTwiceCredit), limit_(limit) {
        for (int16_t code : deal_.highPool)
            high_.push_back(CardBit(code));
        for (int16_t code : deal_.lowPool)
            low_.push_back(CardBit(code));
    }

    const ShowdownDeal &Deal() const { return deal_; }
    int64_t Total() const { return total_; }
    int64_t Positions() const { return static_cast<int64_t>(values_.size()); }

    // The player's expected chips (credit plus what is collected) when a card has just turned
    // and the cards face up are player and computer.
    double Revealed(CardSet player, CardSet computer, int64_t credit) {
        const CardsFacts &facts = Facts(player, computer);
        const int64_t pot = total_ - 2 * credit;
        if (facts.allUp)
            return facts.computerAhead ? static_cast<double>(credit)
                                       : static_cast<double>(credit + pot);
        const PositionKey key{player, computer, credit, true};
        if (const auto found = values_.find(key); found != values_.end())
            return found->second;
        const double pass = static_cast<double>(credit);
        double value = pass;
        if (facts.computerAhead) {
            // Its raise is 1 to the pot, each as likely, cut to the credit; the player calls
            // or passes knowing it.
            const int64_t uncut = std::min(pot, credit);
            double sum = 0;
            for (int64_t raise = 1; raise <= uncut; ++raise)
                sum += std::max(pass, Turned(player, computer, credit - raise));
            // Raises above the credit are cut to all of it.
            if (pot > uncut)
                sum +=
                    static_cast<double>(pot - uncut) * std::max(pass, Turned(player, computer, 0));
            value = sum / static_cast<double>(pot);
        } else {
            for (int64_t raise = 0; raise <= std::min(pot, credit); ++raise)
                value = std::max(value, Raised(player, computer, credit, raise));
        }
        Store(key, value);
        return value;
    }

    // The player leads and presses Ok with raise chips put in (the credit before them).
    double Raised(CardSet player, CardSet computer, int64_t credit, int64_t raise) {
        const auto computerUp = std::popcount(computer);
        if (raise == 0 || computerUp < kShowdownHand - 1)
            return Turned(player, computer, credit - raise);
        // The computer's last card turns now, or is up: it folds when the player's whole hand
        // beats its own and calls knowing it wins otherwise, when the player keeps the rest of
        // the credit by raising no more.
        const int64_t pot = total_ - 2 * credit;
        const double fold = FoldChance(player, computer);
        return fold * static_cast<double>(credit + pot) +
               (1 - fold) * static_cast<double>(credit - raise);
    }

    // Ok was pressed and the raise settled: the side that is behind turns a card.
    double Turned(CardSet player, CardSet computer, int64_t credit) {
        const PositionKey key{player, computer, credit, false};
        if (const auto found = values_.find(key); found != values_.end())
            return found->second;
        double sum = 0;
        int count = 0;
        ForEachNext(player, computer, [&](CardSet p, CardSet c) {
            sum += Revealed(p, c, credit);
            ++count;
        });
        const double value = sum / count;
        Store(key, value);
        return value;
    }

  private:
    const CardsFacts &Facts(CardSet player, CardSet computer) {
        auto [it, added] = facts_.try_emplace(CardsKey{player, computer});
        if (added) {
            it->second.computerAhead =
                ComputerWinsShowdown(scores_.Of(player), scores_.Of(computer));
            it->second.allUp =
                std::popcount(player) == kShowdownHand && std::popcount(computer) == kShowdownHand;
        }
        return it->second;
    }

    bool PlayerTurns(CardSet player, CardSet computer) {
        const bool playerDown = std::popcount(player) < kShowdownHand;
        const bool computerDown = std::popcount(computer) < kShowdownHand;
        return Facts(player, computer).computerAhead ? playerDown : !computerDown;
    }

    // The cards that can fill a side's next slot: tens to kings while its slots take them.
    std::vector<CardSet> NextCards(const ShowdownSide &side, CardSet sideUp, CardSet taken) const {
        const int turned = std::popcount(sideUp & ~side.shown);
        std::vector<CardSet> cards;
        for (CardSet card : turned < side.high ? high_ : low_)
            if (!(card & taken))
                cards.push_back(card);
        return cards;
    }

    template <typename Visit> void ForEachNext(CardSet player, CardSet computer, Visit visit) {
        const CardSet taken = player | computer;
        if (PlayerTurns(player, computer)) {
            for (CardSet card : NextCards(deal_.player, player, taken))
                visit(player | card, computer);
        } else {
            for (CardSet card : NextCards(deal_.computer, computer, taken))
                visit(player, computer | card);
        }
    }

    // The chance that the computer folds to a raise once its last card is up, over the cards
    // the next Ok turns and the player's cards still down.
    double FoldChance(CardSet player, CardSet computer) {
        CardsFacts &facts = facts_[CardsKey{player, computer}];
        if (facts.foldChance >= 0)
            return facts.foldChance;
        double sum = 0;
        int count = 0;
        ForEachNext(player, computer, [&](CardSet p, CardSet c) {
            sum += PlayerHandWins(p, c);
            ++count;
        });
        facts_[CardsKey{player, computer}].foldChance = sum / count;
        return sum / count;
    }

    // The chance that the player's whole hand beats the computer's five cards face up.
    double PlayerHandWins(CardSet player, CardSet computer) {
        const CardSet taken = player | computer;
        const int down = kShowdownHand - std::popcount(player);
        const int turned = std::popcount(player & ~deal_.player.shown);
        const int highDown = std::clamp(deal_.player.high - turned, 0, down);
        std::vector<CardSet> high, low;
        for (CardSet card : high_)
            if (!(card & taken))
                high.push_back(card);
        for (CardSet card : low_)
            if (!(card & taken))
                low.push_back(card);
        const HandResult &against = scores_.Of(computer);
        int64_t hands = 0, wins = 0;
        ForEachSubset(high, highDown, [&](CardSet fromHigh) {
            ForEachSubset(low, down - highDown, [&](CardSet fromLow) {
                ++hands;
                wins +=
                    ComputerWinsShowdown(scores_.Of(player | fromHigh | fromLow), against) ? 0 : 1;
            });
        });
        return hands == 0 ? 0 : static_cast<double>(wins) / static_cast<double>(hands);
    }

    void Store(const PositionKey &key, double value) {
        if (static_cast<int64_t>(values_.size()) >= limit_)
            throw LimitPassed{};
        values_.emplace(key, value);
    }

    const ShowdownDeal deal_;
    const int64_t total_; // the pot plus twice the credit, the same all game long
    const int64_t limit_;
    std::vector<CardSet> high_, low_;
    HandScores scores_;
    std::unordered_map<CardsKey, CardsFacts, CardsHash> facts_;
    std::unordered_map<PositionKey, double, PositionHash> values_;
};

} // namespace

class HeartbeatSearch : public Search {
    using Search::Search;
};

namespace {

// The search started at an earlier step of the same showdown serves a later one: the money
// moved only by raises, and the cards only turned.
bool Continues(const Search &search, const ShowdownDeal &deal, int64_t total) {
    const ShowdownDeal &start = search.Deal();
    const auto contains = [](CardSet all, CardSet part) { return (all & part) == part; };
    const auto pool = [](const std::vector<int16_t> &cards) { return SetOf(cards); };
    const CardSet turned =
        (deal.player.shown | deal.computer.shown) & ~(start.player.shown | start.computer.shown);
    return search.Total() == total && contains(deal.player.shown, start.player.shown) &&
           contains(deal.computer.shown, start.computer.shown) &&
           pool(start.highPool) == (pool(deal.highPool) | (turned & pool(start.highPool))) &&
           pool(start.lowPool) == (pool(deal.lowPool) | (turned & pool(start.lowPool))) &&
           start.player.high + start.computer.high - deal.player.high - deal.computer.high ==
               std::popcount(turned & pool(start.highPool));
}

} // namespace

HeartbeatSolver::HeartbeatSolver(int64_t positionLimit) : limit_(positionLimit) {}
HeartbeatSolver::~HeartbeatSolver() = default;
HeartbeatSolver::HeartbeatSolver(HeartbeatSolver &&) noexcept = default;
HeartbeatSolver &HeartbeatSolver::operator=(HeartbeatSolver &&) noexcept = default;

HeartbeatValues HeartbeatSolver::Values(const HeartbeatPosition &position) {
    ShowdownDeal deal = ArrangeShowdown(position.cards);
    const CardSet player = deal.player.shown;
    const CardSet computer = deal.computer.shown;
    HandScores scores;
    HeartbeatValues values;
    values.computerLeads = ComputerWinsShowdown(scores.Of(player), scores.Of(computer));
    const int64_t credit = position.credit;
    const int64_t pot = position.pot;
    const double held = static_cast<double>(credit + position.stake);
    const auto chips = [held](double expected) { return expected - held; };
    values.pass = chips(static_cast<double>(credit));
    if (pot < 1 || credit < 0)
        return values; // no showdown is played for nothing
    const int64_t total = pot + 2 * credit;
    const std::vector<uint64_t> asked{player, computer, position.cards.SeenBefore,
                                      static_cast<uint64_t>(total)};
    if (asked == givenUp_)
        return values;
    if (!search_ || !Continues(*search_, deal, total))
        search_ = std::make_unique<HeartbeatSearch>(std::move(deal), total, limit_);
    HeartbeatSearch &search = *search_;
    try {
        if (values.computerLeads) {
            const int64_t raise = std::clamp<int64_t>(position.raise, 0, credit);
            values.call =
                chips(position.knownLost ? static_cast<double>(credit - raise)
                                         : search.Turned(player, computer, credit - raise));
        } else {
            for (int64_t raise = 0; raise <= std::min(pot, credit); ++raise)
                values.raises.push_back(
                    chips(position.knownLost ? static_cast<double>(credit - raise)
                                             : search.Raised(player, computer, credit, raise)));
            values.bestRaise = std::max_element(values.raises.begin(), values.raises.end()) -
                               values.raises.begin();
        }
    } catch (const LimitPassed &) {
        values.positions = search.Positions();
        values.raises.clear();
        search_.reset(); // a later, smaller showdown starts afresh
        givenUp_ = asked;
        return values;
    }
    values.solved = true;
    values.positions = search.Positions();
    return values;
}

HeartbeatValues SolveHeartbeat(const HeartbeatPosition &position, int64_t positionLimit) {
    HeartbeatSolver solver(positionLimit);
    return solver.Values(position);
}

} // namespace quintaro::coach
