#pragma once
// The running program: the table's stage and the upgrade under way, with the parts only the
// program has: the attract mode's piles and the input being handled. The program's operations
// (handlers, timers, start-up, leaving) take it as their first argument; what lies below
// takes only the Stage or, for the rules, a Table.
#include "online/upgrade.h"
#include "presentation/table_look.h"

namespace quintaro {

class Game : public OnlineStage {
  public:
    using OnlineStage::OnlineStage;

    bool AutostartDisabled = false;
    // The maker's site, as the About window shows and opens it.
    std::string SiteUrl() const { return info.siteHost + "/"; }
    AttractPiles attract;
    // Input and timer events being handled now (more than one while a wait lets events run).
    int eventsUnderWay = 0;
    bool pressUnderWay = false; // the deliveries of one press (ui/events.cpp)
    // The desktop is ending the session: nothing is asked any more, the game is kept.
    bool sessionEnding = false;
    bool keptThisRun = false;     // the slot of the session's end holds this run's game
    bool keptGameOffered = false; // the game kept at the last session's end was offered
};

} // namespace quintaro
