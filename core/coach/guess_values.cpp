#include "coach/guess_values.h"

#include "engine/analysis/deck.h"
#include "engine/cards.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace quintaro::coach {
namespace {

constexpr CardSet kFullDeck = (CardSet{1} << analysis::kDeckSize) - 1;

struct LimitPassed {};

// Red and Black by the number of red and black cards left: the suits do not matter.
class ColourSearch {
  public:
    double Value(int red, int black, int guesses) {
        if (guesses == 0)
            return 1;
        const int key = (red * 64 + black) * 64 + guesses;
        if (const auto found = values_.find(key); found != values_.end())
            return found->second;
        double value = 1;
        const int total = red + black;
        if (total > 0) {
            const double onRed =
                red == 0 ? 0 : 2.0 * red / total * Value(red - 1, black, guesses - 1);
            const double onBlack =
                black == 0 ? 0 : 2.0 * black / total * Value(red, black - 1, guesses - 1);
            value = std::max({1.0, onRed, onBlack});
        }
        values_.emplace(key, value);
        return value;
    }

  private:
    std::unordered_map<int, double> values_;
};

// Up and Down by the cards left of each rank and the last card's rank.
class RankSearch {
  public:
    explicit RankSearch(int64_t limit) : limit_(limit) {}
    int64_t States() const { return static_cast<int64_t>(values_.size()); }

    using Counts = std::array<int, analysis::kRanks>;

    double Value(const Counts &left, int previous, int guesses) {
        if (guesses == 0)
            return 1;
        uint64_t key = static_cast<uint64_t>(previous) * 64 + static_cast<uint64_t>(guesses);
        for (int count : left)
            key = key * 8 + static_cast<uint64_t>(count);
        if (const auto found = values_.find(key); found != values_.end())
            return found->second;
        const double value = std::max(
            {1.0, Guess(left, previous, guesses, true), Guess(left, previous, guesses, false)});
        if (static_cast<int64_t>(values_.size()) >= limit_)
            throw LimitPassed{};
        values_.emplace(key, value);
        return value;
    }

    // A guess and then the best from there; with guesses 1, the guess and then collecting.
    double Guess(const Counts &left, int previous, int guesses, bool up) {
        int total = 0;
        for (int count : left)
            total += count;
        if (total == 0)
            return 0; // no card to guess at: the run is over
        double sum = 0;
        for (int rank = 0; rank < analysis::kRanks; ++rank) {
            const int count = left[static_cast<std::size_t>(rank)];
            if (count == 0 || (up ? rank <= previous : rank >= previous))
                continue;
            Counts next = left;
            --next[static_cast<std::size_t>(rank)];
            sum += count * Value(next, rank, guesses - 1);
        }
        return 2 * sum / total;
    }

  private:
    int64_t limit_;
    std::unordered_map<uint64_t, double> values_;
};

} // namespace

GuessValues RedBlackValues(CardSet out, int guessesLeft) {
    const CardSet left = kFullDeck & ~out;
    int red = 0, black = 0;
    for (int index = 0; index < analysis::kDeckSize; ++index)
        if (left & (CardSet{1} << index))
            ++(IsRed(analysis::IndexToCode(index)) ? red : black);
    // With no card left every card can come again, each colour as likely: going on is then
    // worth no more than collecting.
    if (guessesLeft <= 0 || red + black == 0)
        return {1, 1, true, 0};
    GuessValues values;
    values.once = 2.0 * std::max(red, black) / (red + black);
    ColourSearch search;
    values.best = search.Value(red, black, guessesLeft);
    values.bestGuesses = guessesLeft;
    return values;
}

GuessValues UpDownValues(int previousCode, CardSet out, int guessesLeft, int64_t stateLimit) {
    if (guessesLeft <= 0)
        return {1, 1, true, 0};
    RankSearch::Counts left{};
    for (int index = 0; index < analysis::kDeckSize; ++index)
        if (!(out & (CardSet{1} << index)))
            ++left[static_cast<std::size_t>(analysis::IndexRank(index))];
    const int previous = CardRank(previousCode) - 1;
    GuessValues values;
    values.once = std::max(RankSearch(1).Guess(left, previous, 1, true),
                           RankSearch(1).Guess(left, previous, 1, false));
    // The best play over the next guesses, one more at a time while the states searched stay
    // within the limit: a long run left is mostly searched only part of the way.
    values.best = std::max(1.0, values.once);
    values.bestGuesses = 1;
    int64_t searched = 0;
    for (int guesses = 2; guesses <= guessesLeft; ++guesses) {
        RankSearch search(stateLimit - searched);
        try {
            values.best = search.Value(left, previous, guesses);
        } catch (const LimitPassed &) {
            break;
        }
        values.bestGuesses = guesses;
        searched += search.States();
    }
    values.bestExact = values.bestGuesses == guessesLeft;
    return values;
}

} // namespace quintaro::coach
