#pragma once
// The rows the game could have written, as an SQL condition: the same bounds as the rows read
// back one by one, so that sums and pages over the file leave out exactly the rows that reading
// them would.
#include <string>

namespace quintaro {

// A condition on the columns of table hands, for a WHERE clause.
const std::string &ReadableRowCondition();

} // namespace quintaro
