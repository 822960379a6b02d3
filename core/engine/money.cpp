#include "engine/money.h"

#include "engine/rounding.h"
#include "language/language.h"
#include "presentation/imagery.h"
#include "presentation/layout.h"
#include "presentation/messages.h"
#include "presentation/sounds.h"
#include "ui/game.h"

#include "engine/number_text.h"
#include <cmath>

namespace quintaro {

void MoveChip(Game &g, int row, int index) {
    TableState &s = g.state;
    // No chip moves in the attract mode, whose piles only show random chips.
    if (!s.ChipsEnabled || s.Phase == "Presentazione")
        return;
    PlayClick(g);
    const int value = kChipValues[static_cast<std::size_t>(row)];
    int amount = 0;
    if (index > 9) {
        amount = -value;
        if (CheckRaiseRemove(g, value))
            return;
    } else {
        amount = value;
        if (CheckRaiseAdd(g, value))
            return;
    }
    s.Credit -= amount;
    s.Bet = ToInt32(static_cast<double>(s.Bet) + amount);
    const Control &pressed =
        g.main[g.main.chips[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)]];
    FlyChip(g, row, pressed.top, static_cast<float>(amount));
    UpdateCreditDisplay(g, 0);
    UpdateBetDisplay(g, 0, 0);
    ShowPaytableValues(g);
}

bool CheckRaiseAdd(Game &g, int value) {
    TableState &s = g.state;
    ShowRaiseCaption(g);
    if (!(s.RaiseLimit > 0))
        return false;
    if (static_cast<double>(s.Bet) + value > 2 * s.RaiseLimit) {
        ShowMessage(g, GetText(g, "RaiNo") + " " + NumberText(s.RaiseLimit), 1000, 0);
        return true;
    }
    s.RaiseAmount = static_cast<double>(s.Bet) + value - s.RaiseLimit;
    ShowNumber(g, ToInt32(s.RaiseAmount), DigitRow::Raise);
    return false;
}

bool CheckRaiseRemove(Game &g, int value) {
    TableState &s = g.state;
    if (!(s.RaiseLimit > 0))
        return false;
    if (static_cast<double>(s.Bet) - value < s.RaiseLimit) {
        ShowMessage(g, GetText(g, "rain0"), 1000, 0);
        return true;
    }
    s.RaiseAmount = static_cast<double>(s.Bet) - value - s.RaiseLimit;
    ShowNumber(g, ToInt32(s.RaiseAmount), DigitRow::Raise);
    return false;
}

void StakeLastBet(Game &g) {
    TableState &s = g.state;
    s.Bet = s.LastBet;
    if (s.Bet > s.Credit) {
        s.Bet = ToInt32(s.Credit);
        ShowNumber(g, s.Bet, DigitRow::Bet);
        ShowPaytableValues(g);
    }
    s.Credit -= s.Bet;
    ShowNumber(g, s.Credit, DigitRow::Credit);
    if (s.Bet == 0)
        ShowGameOver(g);
}

void CollectWin(Game &g) {
    TableState &s = g.state;
    if (s.Win > s.Stats.BiggestWin)
        s.Stats.BiggestWin = s.Win;
    s.Credit += s.Win;
    if (s.Credit > kCreditCeiling) {
        ShowMessage(g, GetText(g, "Excel"), 10000, 0);
        s.LastBet = 1;
        s.Credit = 1000;
        UpdateCreditDisplay(g, 0);
        UpdateBetDisplay(g, 0, 0);
        ShowPaytableValues(g);
    }
    UpdateCreditDisplay(g, 1);
    UpdateBetDisplay(g, 0, 0);
}

double Holding(const TableState &s) {
    return s.Credit + s.Bet;
}

ChipCounts CreditChipCounts(double c) {
    ChipCounts counts;
    counts.Millions = static_cast<int32_t>(std::max(0.0, std::floor((c - 100000) / 1000000)));
    double given = counts.Millions * 1000000.0;
    // Each smaller denomination keeps change below it: d gets floor((rest - d/10) / d).
    const auto take = [&](double d) {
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

} // namespace quintaro
