/*
 * Builds a window of seven rows, name on the left and value on the right, and keeps the values
 * current. ShowStatisticsWindow reuses an open window, or creates one, hands it to g.windows and
 * fills it. Its timer then calls RefreshStatistics, which looks the window up by name and copies
 * the figures from the table state into the LblP labels.
 */
#include "ui/statistics_window.h"

#include "engine/number_text.h"
#include "language/language.h"
#include "presentation/pictures.h"
#include "presentation/table_timing.h"
#include "program/game.h"

#include <memory>

namespace quintaro {
namespace {

constexpr int64_t kYellow = 0x00FFFF;
const Font kStatisticsFont{"Comic Sans MS", 11.25, true};

Control StatisticsLabel(const char *name, int i, int left, int width, Align align) {
    // Rows are 195 apart: the seventh, i = 6, starts at 60 + 195 * 6 = 1230 and ends at 1515,
    // inside the form's height of 1695.
    Control c = MakeControl(ControlKind::Label, name, i, left, 60 + 195 * i, width, 285);
    c.caption = "x";
    c.colour = kYellow;
    c.font = kStatisticsFont;
    c.align = align;
    return c;
}

} // namespace

void ShowStatisticsWindow(Game &g) {
    if (Form *open = g.windows.Find("FrmStatistic")) {
        open->visible = true;
        ++open->raiseRequests;
        return;
    }
    auto form = std::make_unique<Form>("FrmStatistic");
    form->width = 6600;
    form->height = 1695;
    form->background = picture::kTableBackground; // the table's felt behind the labels
    form->visible = true;
    form->caption = GetText(g, "stat0");
    for (int i = 0; i < 7; ++i) {
        auto name = StatisticsLabel("LblD", i, 300, 3210, Align::Right);
        name.caption = GetText(g, "stat" + std::to_string(i + 1)) + ":";
        form->Add(name);
    }
    for (int i = 0; i < 7; ++i)
        form->Add(StatisticsLabel("LblP", i, 3645, 2805, Align::Left));
    Timer &refresh = form->AddTimer("Timer1", timing::kStatisticsRefreshMs);
    refresh.Start(g.ports.clock.NowMs());
    form->onTimer = [&g](Timer &) { RefreshStatistics(g); };
    form->onClose = [&g] { g.windows.Close("FrmStatistic"); };
    g.windows.Open(std::move(form));
    // The window must be open by now: RefreshStatistics finds it through g.windows and would
    // otherwise return with each value still "x".
    RefreshStatistics(g);
}

void RefreshStatistics(Game &g) {
    Form *form = g.windows.Find("FrmStatistic");
    if (!form)
        return;
    const Statistics &s = g.state.Stats;
    // The order must match the captions stat1 to stat6, as values[i] goes beside the name made
    // from number i + 1.
    const double values[] = {s.HandsPlayed,  s.HandsWon,      s.UpDownWins,
                             s.RedBlackWins, s.HeartbeatWins, s.BiggestWin};
    for (int i = 0; i < 6; ++i)
        (*form)[*form->Find("LblP(" + std::to_string(i) + ")")].caption = NumberText(values[i]);
    Control &best = (*form)[*form->Find("LblP(6)")];
    // A category with no paytable row keeps the previous text.
    if (s.BestCategory <= 0)
        best.caption.clear();
    else if (s.BestCategory <= 8)
        best.caption =
            g.main[g.main.paytableNames[static_cast<std::size_t>(s.BestCategory)]].caption;
}

} // namespace quintaro
