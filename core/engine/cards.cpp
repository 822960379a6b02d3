/*
 * Plain passes over the slots of a card array that leave slot 0 out.
 */
#include "engine/cards.h"

namespace quintaro {

// Empties slots but leaves their marks as they were, even with all set; ClearHand resets both.
void ClearUnheld(CardArray &cards, bool all) {
    for (int i = 1; i < kCardArraySize; ++i)
        if (all || !cards[i].Marked)
            cards[i].Card = 0;
}

void ClearHand(CardArray &cards) {
    for (int i = 1; i < kCardArraySize; ++i)
        cards[i] = CardSlot{};
}

void ClearMarks(CardArray &cards) {
    for (int i = 1; i < kCardArraySize; ++i)
        cards[i].Marked = false;
}

// Marks on empty slots stay, unlike in ClearMarks.
void ClearCardMarks(CardArray &cards) {
    for (int i = 1; i < kCardArraySize; ++i)
        if (cards[i].Card != 0)
            cards[i].Marked = false;
}

int FirstEmptySlot(const CardArray &cards) {
    for (int i = 1; i <= 51; ++i)
        if (cards[i].Card == 0)
            return i;
    return 0;
}

// Looking for card 0 tells whether a slot is empty.
bool Contains(const CardArray &cards, int card) {
    for (int i = 1; i < kCardArraySize; ++i)
        if (cards[i].Card == card)
            return true;
    return false;
}

} // namespace quintaro
