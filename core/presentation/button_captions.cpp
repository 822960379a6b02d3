#include "presentation/button_captions.h"

#include "engine/heartbeat.h"
#include "engine/number_text.h"
#include "language/language.h"
#include "presentation/pictures.h"

#include <vector>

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
    if (HeartbeatRunning(s) && s.RaiseAmount > 0) {
        const std::string amount = NumberText(s.RaiseAmount);
        return GetText(g, s.ComputerAhead ? "BtCall" : "BtRaise") + " " + amount;
    }
    return GetText(g, "BtOk");
}

} // namespace

void LetterButtons(Stage &g) {
    MainForm &m = g.main;
    std::vector<ControlId> lettered = {m.ImgButNew,    m.ImgButLoad,   m.ImgButSave,
                                       m.ImgButEnd,    m.ImgButSet,    m.ImgButRaise1,
                                       m.ImgButRaise2, m.ImgButRaise3, m.ImgButPass};
    lettered.insert(lettered.end(), m.ImgButHold.begin() + 1, m.ImgButHold.end());
    for (const ControlId id : lettered) {
        Control &button = m[id];
        const char *key = CaptionKeyOf(button.picture);
        if (!key)
            button.caption.clear();
        else if (button.picture == picture::kOk)
            button.caption = OkCaption(g);
        else
            button.caption = GetText(g, key);
    }
}

} // namespace quintaro
