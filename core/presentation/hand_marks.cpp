/*
 * Puts the marks of a paying hand on the table and takes them off again; the message of
 * MarkPaidRow is not taken back by ClearHandMarks.
 */
#include "presentation/hand_marks.h"

#include "engine/number_text.h"
#include "language/language.h"
#include "presentation/messages.h"
#include "presentation/stage.h"
#include "presentation/table_timing.h"

namespace quintaro {

// Places count from 1, so entry 0 is ignored; an empty array puts out the five glows.
void MarkCombination(Stage &g, const std::array<bool, 6> &places) {
    for (std::size_t i = 1; i <= 5; ++i)
        g.main[g.main.combinationMarks[i]].visible = places[i];
}

// A category without a paytable row, such as 0, gets neither band nor message.
void MarkPaidRow(Stage &g, int category, int win) {
    if (category < 1 || category > 8)
        return;
    MainForm &m = g.main;
    Control &band = m[m.paidRow];
    band.top = m[m.paytableNames[static_cast<std::size_t>(category)]].top - kPaidRowRaise;
    band.visible = true;
    // Each placeholder is replaced once, wherever the language puts it; a text without one stays
    // as it is.
    std::string text = GetText(g, "Pays");
    for (const auto &[mark, value] :
         {std::pair{"%1", CategoryName(g, category)}, std::pair{"%2", NumberText(win)}})
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, 2, value);
    ShowMessage(g, text, timing::kPaidMessageMs, 0);
}

void ClearHandMarks(Stage &g) {
    MarkCombination(g, {});
    g.main[g.main.paidRow].visible = false;
}

} // namespace quintaro
