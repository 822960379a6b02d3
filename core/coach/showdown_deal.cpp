/*
 * Works out which cards the showdown's hidden slots can hold and scores the hands they make.
 * ArrangeShowdown splits the unseen cards into a high and a low pool and counts how many hidden
 * cards each side draws from each. Card sets are bit masks by deck index, so CardsOf lists them in
 * deck order and SetOf merges duplicates.
 */
#include "coach/showdown_deal.h"

#include "engine/cards.h"

#include <bit>

namespace quintaro::coach {
namespace {

constexpr CardSet kFullDeck = (CardSet{1} << analysis::kDeckSize) - 1;
constexpr int kHeartbeatMinRank = 10; // the showdown's hands come from tens to kings

} // namespace

std::vector<int16_t> CardsOf(CardSet cards) {
    std::vector<int16_t> codes;
    for (int index = 0; index < analysis::kDeckSize; ++index)
        if (cards & (CardSet{1} << index))
            codes.push_back(analysis::IndexToCode(index));
    return codes;
}

CardSet SetOf(const std::vector<int16_t> &codes) {
    CardSet cards = 0;
    for (int16_t code : codes)
        cards |= CardBit(code);
    return cards;
}

const HandResult &HandScores::Of(CardSet more) {
    // The key is only the added cards, since the shown ones are fixed for the object. References
    // returned earlier stay valid as the map grows.
    auto [it, added] = scores_.try_emplace(more);
    if (added) {
        CardArray hand{};
        int slot = 1;
        for (int16_t code : CardsOf(shown_ | more))
            hand[static_cast<std::size_t>(slot++)].Card = code;
        it->second = EvaluateHand(hand, std::popcount(shown_ | more));
    }
    return it->second;
}

ShowdownDeal ArrangeShowdown(const ShowdownView &view) {
    ShowdownDeal s;
    s.player.shown = SetOf(view.PlayerShown);
    s.computer.shown = SetOf(view.ComputerShown);
    const CardSet unseen = kFullDeck & ~view.SeenBefore;
    int highLeft = 0;
    for (int16_t code : CardsOf(unseen)) {
        const bool high = CardRank(code) >= kHeartbeatMinRank;
        highLeft += high ? 1 : 0;
        if (!(CardBit(code) & (s.player.shown | s.computer.shown)))
            (high ? s.highPool : s.lowPool).push_back(code);
    }
    // Slots 0 to 4 are the player's and 5 to 9 the computer's; the first highLeft slots got high
    // cards. With highLeft 7, two player cards and one computer card shown, the player hides 3
    // high cards, and the computer 1 high (slot 6) and 3 low.
    const auto place = [highLeft](ShowdownSide &side, int firstSlot, std::size_t shownCount) {
        for (int slot = firstSlot + static_cast<int>(shownCount); slot < firstSlot + kShowdownHand;
             ++slot)
            ++(slot < highLeft ? side.high : side.low);
    };
    place(s.player, 0, view.PlayerShown.size());
    place(s.computer, kShowdownHand, view.ComputerShown.size());
    // Shown cards that do not fit the deal's pattern: count every hidden card as drawn from
    // all the cards left.
    const int highNeeded = s.player.high + s.computer.high;
    const int lowNeeded = s.player.low + s.computer.low;
    if (highNeeded > static_cast<int>(s.highPool.size()) ||
        lowNeeded > static_cast<int>(s.lowPool.size())) {
        // The pools must be merged before the high one is cleared; the counts move along, so each
        // side still hides as many cards as before.
        s.lowPool.insert(s.lowPool.end(), s.highPool.begin(), s.highPool.end());
        s.highPool.clear();
        s.player.low += s.player.high;
        s.computer.low += s.computer.high;
        s.player.high = s.computer.high = 0;
    }
    return s;
}

} // namespace quintaro::coach
