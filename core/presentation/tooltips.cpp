#include "presentation/tooltips.h"

#include "engine/number_text.h"
#include "language/language.h"
#include "presentation/key_bindings.h"
#include "presentation/stage.h"

#include <string>

namespace quintaro {
namespace {

// A text followed by the key that does the same as the control where there is one.
std::string WithKey(const Stage &g, std::string tip, ControlId id) {
    for (const KeyBinding &binding : KeyBindings(g.main))
        if (binding.control == id)
            return tip + " (" + binding.hint + ")";
    return tip;
}

std::string ToolTip(const Stage &g, const char *textKey, ControlId id) {
    return WithKey(g, GetText(g, textKey), id);
}

} // namespace

void ApplyToolTips(Stage &g) {
    MainForm &m = g.main;
    const std::pair<const char *, ControlId> buttons[] = {
        {"TipPl", m.ImgButGioca},  {"TipNe", m.ImgButNew},    {"TipLo", m.ImgButLoad},
        {"TipSa", m.ImgButSave},   {"TipDo", m.ImgButRaddSi}, {"TipCo", m.ImgButRaddNo},
        {"TipG1", m.ImgButRaise1}, {"TipG2", m.ImgButRaise2}, {"TipOk", m.ImgButRaise3},
        {"TipPa", m.ImgButPass},   {"TipEn", m.ImgButEnd},    {"TipSe", m.ImgButSet},
        {"TipHe", m.ImgButHelp},   {"TipAb", m.ImgButM},      {"TipSo", m.suono_on},
        {"TipSn", m.suono_off},    {"TipAd", m.LblAdvisor}};
    for (const auto &[key, id] : buttons)
        m[id].toolTip = ToolTip(g, key, id);
    for (std::size_t i = 1; i <= 5; ++i) {
        // A card does what its HOLD bar does, with the same key.
        m[m.ImgButHold[i]].toolTip = ToolTip(g, "TipHo", m.ImgButHold[i]);
        m[m.ImgButCarta[i]].toolTip = m[m.ImgButHold[i]].toolTip;
    }
    for (std::size_t row = 0; row < kChipValues.size(); ++row) {
        const std::string value = " " + NumberText(kChipValues[row]);
        // Every chip of a credit pile bets as its key does.
        const std::string bet = WithKey(g, GetText(g, "TipBe") + value, m.chips[row][0]);
        for (std::size_t i = 0; i < m.chips[row].size(); ++i)
            m[m.chips[row][i]].toolTip = i < 10 ? bet : GetText(g, "TipTa") + value;
    }
}

} // namespace quintaro
