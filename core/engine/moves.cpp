/*
 * Decides which moves a table state allows and carries out a chosen one. IsLegal is the single
 * source of the rules: LegalMoves builds its list by putting candidates through it, and Play asks
 * it again before handing the move to the money, double-up, Heartbeat or phase code. Legality is
 * read from the state alone, mainly the phase, the double-up game and the chip piles, so asking
 * changes nothing. The functions Play calls rely on this check having been passed.
 */
#include "engine/moves.h"

#include "engine/double_up.h"
#include "engine/heartbeat.h"
#include "engine/money.h"
#include "engine/phases.h"

namespace quintaro {
namespace {

bool Guessing(const TableState &s) {
    // The phase has to be tested as well as the game, since DoubleGame can keep its number after a
    // double-up game has ended.
    return s.Phase == TablePhase::Doubling &&
           (s.DoubleGame == kRedAndBlack || s.DoubleGame == kUpAndDown);
}

bool WinWaiting(const TableState &s) {
    return s.Phase == TablePhase::HandOver && s.Win > 0;
}

bool ChipInPile(const TableState &s, int row, int index) {
    // The row is checked before it is used to look up a pile.
    if (row < 0 || row >= kChipRows || index < 0 || index > 19)
        return false;
    // Chips fill a pile from its first index: if the bet shows three chips in a row, indexes 10 to
    // 12 can be taken and 13 to 19 cannot.
    return index <= 9 ? index < CreditChipsShown(s.Credit, row)
                      : index - 10 < BetChipsShown(s.Bet, row);
}

} // namespace

bool IsLegal(const TableState &s, const Move &move) {
    switch (move.kind) {
    case MoveKind::NewGame:
    case MoveKind::LoadGame:
        return true;
    case MoveKind::DealOrDraw:
        // An empty bet takes one chip from the credit at the deal.
        return (s.Phase == TablePhase::Betting && (s.Bet > 0 || s.Credit >= 1)) ||
               s.Phase == TablePhase::Holding;
    case MoveKind::Hold:
        return s.Phase == TablePhase::Holding && move.slot >= 1 && move.slot <= 5;
    // A chip that is legal here can still be turned down by an open Heartbeat raise, because the
    // raise limit is checked in MoveChip.
    case MoveKind::MoveChip:
        return s.ChipsEnabled && s.Phase != TablePhase::Attract &&
               ChipInPile(s, move.row, move.index);
    case MoveKind::Double:
        return WinWaiting(s);
    // A won Heartbeat stays in the doubling phase but sets DoubleGame to none, which makes this
    // move legal and rules out a guess, a call or a fold.
    case MoveKind::Collect:
        // A running Heartbeat's pot is won at the showdown, not collected.
        return WinWaiting(s) || (s.Phase == TablePhase::Doubling && !HeartbeatRunning(s));
    case MoveKind::GuessFirst:
    case MoveKind::GuessSecond:
        return Guessing(s);
    case MoveKind::Call:
    case MoveKind::Fold:
        return HeartbeatRunning(s);
    case MoveKind::OpenTable:
        return s.Phase == TablePhase::Attract;
    case MoveKind::ShowAttract:
        return s.Phase == TablePhase::Attract || s.Phase == TablePhase::Opening;
    }
    // A kind outside the enumeration is refused.
    return false;
}

std::vector<Move> LegalMoves(const TableState &s) {
    std::vector<Move> moves;
    const auto offer = [&](const Move &move) {
        if (IsLegal(s, move))
            moves.push_back(move);
    };
    // Hold and MoveChip are missing from this list because they need a slot or a row and index;
    // the loops below supply those. LoadGame is offered with a default holding, so a caller who
    // wants a saved game must fill it in with Move::Load.
    for (const MoveKind kind :
         {MoveKind::NewGame, MoveKind::LoadGame, MoveKind::DealOrDraw, MoveKind::Double,
          MoveKind::Collect, MoveKind::GuessFirst, MoveKind::GuessSecond, MoveKind::Call,
          MoveKind::Fold, MoveKind::OpenTable, MoveKind::ShowAttract})
        offer(Move{kind});
    for (int slot = 1; slot <= 5; ++slot)
        offer(Move::Hold(slot));
    for (int row = 0; row < kChipRows; ++row)
        for (int index = 0; index < 20; ++index)
            offer(Move::Chip(row, index));
    return moves;
}

bool Play(const Table &t, const Move &move) {
    // True means that the move was allowed and handed on, not that the table changed: a chip
    // refused by the raise limit still returns true.
    if (!IsLegal(t.state, move))
        return false;
    switch (move.kind) {
    case MoveKind::NewGame:
        // LoadRequested is set before StartGame in both cases, so a value left from an earlier
        // start cannot carry over into this one.
        t.state.LoadRequested = false;
        StartGame(t, SavedHolding{});
        break;
    case MoveKind::LoadGame:
        t.state.LoadRequested = true;
        StartGame(t, move.holding);
        break;
    case MoveKind::DealOrDraw:
        DealOrDraw(t);
        break;
    case MoveKind::Hold:
        ToggleHold(t, move.slot);
        break;
    case MoveKind::MoveChip:
        MoveChip(t, move.row, move.index);
        break;
    case MoveKind::Double:
        StartDoubleUp(t);
        break;
    case MoveKind::Collect:
        // Collecting is started as a phase change, the same way HeartbeatStep does it when the
        // computer folds.
        EnterPhase(t, TablePhase::Collecting);
        break;
    case MoveKind::GuessFirst:
        JudgeGuess(t, Guess::First);
        break;
    case MoveKind::GuessSecond:
        JudgeGuess(t, Guess::Second);
        break;
    case MoveKind::Call:
        // One move covers both situations: HeartbeatStep charges the credit for the raise if the
        // computer is ahead, while a raise of the player's own was already paid when its chips
        // were moved.
        HeartbeatStep(t);
        break;
    case MoveKind::Fold:
        PassHeartbeat(t);
        break;
    case MoveKind::OpenTable:
        EnterPhase(t, TablePhase::Opening);
        break;
    case MoveKind::ShowAttract:
        EnterPhase(t, TablePhase::Attract);
        break;
    }
    return true;
}

std::string MoveName(const Move &move) {
    switch (move.kind) {
    case MoveKind::NewGame:
        return "New game";
    case MoveKind::LoadGame:
        return "Load game";
    case MoveKind::DealOrDraw:
        return "Deal or draw";
    case MoveKind::Hold:
        return "Hold " + std::to_string(move.slot);
    case MoveKind::MoveChip:
        // The chip is named by its row and index, not by its value, so the text matches the
        // arguments of Move::Chip.
        return "Chip " + std::to_string(move.row) + "/" + std::to_string(move.index);
    case MoveKind::Double:
        return "Double";
    case MoveKind::Collect:
        return "Collect";
    case MoveKind::GuessFirst:
        // The text names both meanings because the move does not carry which guessing game is
        // being played.
        return "Guess red or up";
    case MoveKind::GuessSecond:
        return "Guess black or down";
    case MoveKind::Call:
        return "Call";
    case MoveKind::Fold:
        return "Fold";
    case MoveKind::OpenTable:
        return "Open the table";
    case MoveKind::ShowAttract:
        return "Attract mode";
    }
    return "";
}

} // namespace quintaro
