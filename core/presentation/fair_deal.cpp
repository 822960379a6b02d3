/*
 * Keeps one choice in step between the settings, the menu's tick and the table state that the
 * rules read, and tells the player once about the welcome.
 */
#include "presentation/fair_deal.h"

#include "language/language.h"
#include "presentation/messages.h"
#include "presentation/stage.h"
#include "presentation/table_timing.h"
#include "storage/settings.h"

namespace quintaro {
namespace {

constexpr const char *kFairDealKey = "FairDeal";
constexpr const char *kWelcomeToldKey = "WelcomeTold";

} // namespace

void ReadFairDeal(Stage &g) {
    // Any stored value but "S" counts as no.
    const bool fair = ReadSetting(g, kFairDealKey, "N") == "S";
    g.main[g.main.mnuFairDeal].checked = fair;
    g.state.FairDeal = fair;
}

void ToggleFairDeal(Stage &g) {
    ToggleStoredTick(g, g.main.mnuFairDeal, kFairDealKey);
    g.state.FairDeal = g.main[g.main.mnuFairDeal].checked;
}

bool TellOfTheWelcome(Stage &g) {
    // With fair deals on nothing is stored, so the message is still due if the player later goes
    // back to the welcome.
    if (g.state.FairDeal || ReadSetting(g, kWelcomeToldKey, "N") == "S")
        return false;
    WriteSetting(g, kWelcomeToldKey, "S");
    ShowMessage(g, GetText(g, "WelcT"), timing::kWelcomeMessageMs, 0);
    return true;
}

} // namespace quintaro
