#pragma once
// What every operation of the rules works on: the state, the random source (which reads the
// time of day itself) and the listener of the rules' events.
#include "engine/random_source.h"
#include "engine/rule_events.h"
#include "engine/table_state.h"

namespace quintaro {

struct Table {
    TableState &state;
    RandomSource &random;
    RuleEvents &events;
};

} // namespace quintaro
