/*
 * Keeps the captions of the lettered buttons in step with the pictures they show. LetterButtons
 * takes a snapshot of what the words depend on, compares it with the one stored on the stage and
 * rewrites just the captions that are out of date. A picture leads to a key, and the key to a text
 * of the language pack; Ok has a text of its own, built from the raise.
 */
#include "presentation/button_captions.h"

#include "engine/heartbeat.h"
#include "engine/number_text.h"
#include "language/language.h"
#include "presentation/pictures.h"

#include <array>
#include <utility>

namespace quintaro {
namespace {

// The pack's key of the word a picture carries; nullptr for a picture without words.
const char *CaptionKeyOf(int picture) {
    switch (picture) {
    case picture::kHoldLit:
    case picture::kHoldDark:
        return "BtHold";
    case picture::kNew:
        return "BtNew";
    case picture::kLoad:
        return "BtLoad";
    case picture::kSave:
        return "BtSave";
    case picture::kRed:
        return "BtRed";
    case picture::kBlack:
        return "BtBlack";
    case picture::kUp:
        return "BtUp";
    case picture::kDown:
        return "BtDown";
    case picture::kOk:
        return "BtOk";
    case picture::kPass:
        return "BtPass";
    case picture::kExitButton:
        return "BtExit";
    case picture::kSetButton:
        return "BtSet";
    default:
        return nullptr;
    }
}

std::string OkCaption(const Stage &g) {
    const TableState &s = g.state;
    // With a raise of 25 in a running Heartbeat, this gives the "BtCall" text and 25 when the
    // computer is ahead, else the "BtRaise" text and 25.
    if (HeartbeatRunning(s) && s.RaiseAmount > 0) {
        const std::string amount = NumberText(s.RaiseAmount);
        return GetText(g, s.ComputerAhead ? "BtCall" : "BtRaise") + " " + amount;
    }
    return GetText(g, "BtOk");
}

} // namespace

void LetterButtons(Stage &g) {
    const MainForm &m = g.main;
    // Pictures are compared by index from call to call, so the order here must not depend on the
    // state.
    const std::array<ControlId, kLetteredButtons> lettered = {
        m.ImgButNew,     m.ImgButLoad,    m.ImgButSave,    m.ImgButEnd,    m.ImgButSet,
        m.ImgButRaise1,  m.ImgButRaise2,  m.ImgButRaise3,  m.ImgButPass,   m.ImgButHold[1],
        m.ImgButHold[2], m.ImgButHold[3], m.ImgButHold[4], m.ImgButHold[5]};
    // Lettered after every event: a button's words are looked up again only when its picture,
    // the pack or (for Ok) the raise changed.
    const TableState &s = g.state;
    ButtonLettering now;
    now.generation = g.language.texts.Generation();
    now.raise = {HeartbeatRunning(s) ? 1.0 : 0.0, s.RaiseAmount, s.ComputerAhead ? 1.0 : 0.0};
    for (std::size_t i = 0; i < kLetteredButtons; ++i)
        now.pictures[i] = m[lettered[i]].picture;
    // The initial generation is UINT64_MAX, so the first call letters every button.
    const ButtonLettering before = std::exchange(g.lettering, now);
    const bool allAgain = before.generation != now.generation;
    const bool okAgain = allAgain || before.raise != now.raise;
    for (std::size_t i = 0; i < kLetteredButtons; ++i) {
        Control &button = g.main[lettered[i]];
        // Ok is known by its picture and not by its control, because a button can change its
        // picture.
        const bool isOk = button.picture == picture::kOk;
        if (!allAgain && before.pictures[i] == now.pictures[i] && !(isOk && okAgain))
            continue;
        const char *key = CaptionKeyOf(button.picture);
        // A picture without words must clear the caption, or the word of the previous picture
        // would stay on it.
        if (!key)
            button.caption.clear();
        else if (isOk)
            button.caption = OkCaption(g);
        else
            button.caption = GetText(g, key);
    }
}

} // namespace quintaro
