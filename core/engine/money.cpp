/*
 * Moves chips between credit and bet, settles stakes and wins, and works out how an amount is
 * shown as piles. Credit and Bet in the shared TableState are two sides of one sum: a chip moved
 * or a stake placed takes from one what it adds to the other. While RaiseLimit is above zero, a
 * chip must first pass the raise checks, which also keep RaiseAmount in step with the bet. Holding
 * and HandBet read the same state back, allowing for a bet that stands for a win.
 */
#include "engine/money.h"

#include "engine/heartbeat.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace quintaro {

// The row is used as an index without a check here, and nothing tests whether the pile holds the
// chip; IsLegal checks both before Play gets here.
void MoveChip(const Table &t, int row, int index) {
    TableState &s = t.state;
    // No chip moves in the attract mode, whose piles only show random chips.
    if (!s.ChipsEnabled || s.Phase == TablePhase::Attract)
        return;
    const int value = kChipValues[static_cast<std::size_t>(row)];
    int amount = 0;
    if (index > 9) {
        amount = -value;
        // The raise checks work from the bet before the change, so they must run before Credit and
        // Bet are updated.
        if (!RaiseAllowsRemoving(t, value))
            return;
    } else {
        amount = value;
        if (!RaiseAllowsAdding(t, value))
            return;
    }
    s.Credit -= amount;
    s.Bet = ToInt32(static_cast<double>(s.Bet) + amount);
    t.facts.Happened(fact::ChipMoved{row, index, amount});
    t.events.CreditChanged(CreditChips::Set);
    t.events.BetChanged(BetChips::Set);
    t.events.PaytableChanged();
}

bool RaiseAllowsAdding(const Table &t, int value) {
    TableState &s = t.state;
    t.events.RaiseCaptionChanged();
    if (!(s.RaiseLimit > 0))
        return true;
    // RaiseLimit is the pot when the raise opened, so a raise can at most double it. With a limit
    // of 20 and a bet of 30, a chip of 10 is accepted and makes the raise 20; one more chip of 1
    // would reach 41 and is refused.
    if (static_cast<double>(s.Bet) + value > 2 * s.RaiseLimit) {
        t.events.RaiseAboveLimitRefused();
        return false;
    }
    s.RaiseAmount = static_cast<double>(s.Bet) + value - s.RaiseLimit;
    t.events.RaiseChanged();
    return true;
}

bool RaiseAllowsRemoving(const Table &t, int value) {
    TableState &s = t.state;
    if (!(s.RaiseLimit > 0))
        return true;
    if (static_cast<double>(s.Bet) - value < s.RaiseLimit) {
        t.events.RaiseBelowCallRefused();
        return false;
    }
    // Taking the bet back to exactly the limit is allowed and leaves a raise of 0.
    s.RaiseAmount = static_cast<double>(s.Bet) - value - s.RaiseLimit;
    t.events.RaiseChanged();
    return true;
}

void StakeLastBet(const Table &t) {
    TableState &s = t.state;
    s.Bet = s.LastBet;
    // A last bet of 50 with a credit of 30 stakes 30 and leaves 0. LastBet itself keeps its 50.
    if (s.Bet > s.Credit) {
        s.Bet = ToInt32(s.Credit);
        t.events.BetDigitsChanged();
        t.events.PaytableChanged();
    }
    s.Credit -= s.Bet;
    t.events.CreditDigitsChanged();
    if (s.Bet == 0) {
        s.Phase = TablePhase::Attract;
        t.facts.Happened(fact::GameOver{});
    }
}

void CollectWin(const Table &t) {
    TableState &s = t.state;
    // The record counts the gain without the player's own raises: a pot of 60 with 15 of them in
    // it counts as 45, though the credit receives all 60.
    const double won = s.Win - s.OwnStakeInPot;
    if (won > s.Stats.BiggestWin)
        s.Stats.BiggestWin = won;
    s.Credit += s.Win;
    // A credit of exactly 9999999 is kept; above it the credit restarts at 1000. The biggest win
    // was recorded before this, so it survives the reset.
    if (s.Credit > kCreditCeiling) {
        t.events.CreditCeilingReached();
        s.LastBet = 1;
        s.Credit = 1000;
        t.events.CreditChanged(CreditChips::Set);
        t.events.BetChanged(BetChips::Set);
        t.events.PaytableChanged();
    }
    t.events.CreditChanged(CreditChips::OneByOne);
    t.events.BetChanged(BetChips::Set);
}

double Holding(const TableState &s) {
    // No game runs in the attract mode: the chip shown on its bet is nobody's.
    if (s.Phase == TablePhase::Attract)
        return 0;
    if (!HeartbeatRunning(s))
        return s.Credit + s.Bet;
    // The pot is the win, every raise called twice over, and the raise that stands (the
    // computer's while it is ahead, the player's otherwise).
    const double called = (s.Bet - s.Win - s.RaiseAmount) / 2;
    // With a win of 20, a called raise of 10 on each side and a computer raise of 8, the bet is
    // 48: called is (48 - 20 - 8) / 2 = 10, so the player's part of the pot is 30.
    return s.Credit + s.Win + called + (s.ComputerAhead ? 0 : s.RaiseAmount);
}

bool WinAtStake(const TableState &s) {
    return (s.Phase == TablePhase::HandOver || s.Phase == TablePhase::Doubling) &&
           IsWinningHand(s.PlayerResult);
}

int32_t HandBet(const TableState &s) {
    // While a win is at stake Bet holds that win, so the hand's own bet has to come from LastBet.
    return WinAtStake(s) ? s.LastBet : s.Bet;
}

ChipCounts CreditChipCounts(double c) {
    ChipCounts counts;
    counts.Millions = static_cast<int32_t>(std::max(0.0, std::floor((c - 100000) / 1000000)));
    double given = counts.Millions * 1000000.0;
    // Each smaller denomination keeps change below it: d gets floor((rest - d/10) / d).
    const auto take = [&](double d) {
        // Holding back a tenth of d leaves small chips to bet with: 50 becomes four tens and ten
        // ones, since floor((50 - 1) / 10) is 4, and 1000 becomes nine hundreds, nine tens and ten
        // ones.
        const double n = std::floor((c - given - d / 10) / d);
        if (n > 0) {
            given += n * d;
            return n;
        }
        return 0.0;
    };
    counts.HundredThousands = static_cast<int32_t>(take(100000));
    counts.TenThousands = static_cast<int16_t>(take(10000));
    counts.Thousands = static_cast<int16_t>(take(1000));
    counts.Hundreds = static_cast<int16_t>(take(100));
    counts.Tens = static_cast<int16_t>(take(10));
    counts.Ones = static_cast<int16_t>(c - given);
    return counts;
}

ChipCounts BetChipCounts(int32_t bet) {
    const auto digit = [bet](int place) {
        // The bet is split into its plain decimal digits, without change: 305 gives three hundreds
        // and five ones. The absolute value is needed because the remainder of a negative number
        // is negative.
        return static_cast<int16_t>(std::abs(bet / place % 10));
    };
    ChipCounts counts;
    counts.Ones = digit(1);
    counts.Tens = digit(10);
    counts.Hundreds = digit(100);
    counts.Thousands = digit(1000);
    counts.TenThousands = digit(10000);
    counts.HundredThousands = digit(100000);
    counts.Millions = digit(1000000);
    return counts;
}

int CreditChipsShown(double credit, int row) {
    return std::clamp(CountOfRow(CreditChipCounts(credit), row), 0, 10);
}

int BetChipsShown(int32_t bet, int row) {
    // A bet beyond the seven rows' reach shows full piles.
    return bet > 9999999 ? 10 : std::clamp(CountOfRow(BetChipCounts(bet), row), 0, 10);
}

} // namespace quintaro
