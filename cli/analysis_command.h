#pragma once
// The analysis commands of quintaro-cli:
//   analyze [--rules quintaro|standard] [--paytable M,M,...] [--json]
//   advise  [--rules quintaro|standard] [--paytable M,M,...] [--json] CARD CARD CARD CARD CARD
// analyze prints the exact return of the paytable under the best play and the probability of
// each final hand; advise prints the 32 holds of a dealt hand, best first. The paytable lists
// the multipliers from the lowest paying hand to the highest as the rules rank them.
#include <ostream>
#include <string>
#include <vector>

namespace quintaro::cli {

// args[0] is the command name. Returns 0, or 2 after a message on err for bad arguments.
int RunAnalysisCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace quintaro::cli
