/*
 * Keeps the words on the lettered buttons in step with the pictures they show. LetterButtons
 * gathers what the words depend on, swaps it with the record kept on the stage and looks up words
 * just for the buttons where the two differ.
 */
#include "presentation/button_captions.h"

#include "engine/heartbeat.h"
#include "engine/number_text.h"
#include "language/language.h"
#include "presentation/pictures.h"
#include "presentation/table_controls.h"

#include <utility>

namespace quintaro {
namespace {

// Without a running Heartbeat and a raise above zero, the button keeps its plain word.
std::string OkCaption(const Stage &g) {
    const TableState &s = g.state;
    if (HeartbeatRunning(s) && s.RaiseAmount > 0) {
        const std::string amount = NumberText(s.RaiseAmount);
        return GetText(g, s.ComputerAhead ? "BtCall" : "BtRaise") + " " + amount;
    }
    return GetText(g, "BtOk");
}

} // namespace

void LetterButtons(Stage &g) {
    const MainForm &m = g.main;
    // Lettered after every event: a button's words are looked up again only when its picture,
    // the pack or (for Ok) the raise changed.
    const TableState &s = g.state;
    ButtonLettering now;
    now.generation = g.language.texts.Generation();
    // Whose raise it is counts too: {1, 25, 0} turning into {1, 25, 1} changes the word in front
    // of 25 though the amount stays.
    now.raise = {HeartbeatRunning(s) ? 1.0 : 0.0, s.RaiseAmount, s.ComputerAhead ? 1.0 : 0.0};
    for (const TableControlRow &row : TableControls())
        if (row.lettering[0].picture != 0)
            now.pictures.push_back(m[ControlOfRow(m, row)].picture);
    // The stage gets a copy, so now can still be compared below.
    const ButtonLettering before = std::exchange(g.lettering, now);
    const bool allAgain = before.generation != now.generation;
    const bool okAgain = allAgain || before.raise != now.raise;
    std::size_t i = 0;
    for (const TableControlRow &row : TableControls()) {
        if (row.lettering[0].picture == 0)
            continue;
        Control &button = g.main[ControlOfRow(m, row)];
        const bool isOk = button.picture == picture::kOk;
        const bool same =
            !allAgain && i < before.pictures.size() && before.pictures[i] == now.pictures[i];
        // Counts the lettered rows alone, in the order their pictures were gathered, so it must
        // advance before a button is skipped.
        ++i;
        if (same && !(isOk && okAgain))
            continue;
        const char *key = CaptionKeyOf(row, button.picture);
        if (!key)
            button.caption.clear();
        else if (isOk)
            button.caption = OkCaption(g);
        else
            button.caption = GetText(g, key);
    }
}

} // namespace quintaro
