#pragma once
// What every operation of the rules works on: the state, the random source (which reads the
// time of day itself), the listener of the rules' events and the listener of their facts.
#include "engine/random_source.h"
#include "engine/rule_events.h"
#include "engine/rule_facts.h"
#include "engine/table_state.h"

namespace quintaro {

struct Table {
    TableState &state;
    RandomSource &random;
    RuleEvents &events;
    FactListener &facts;
};

} // namespace quintaro
