#pragma once
// The hand history as RFC 4180 CSV: a header row, then one row per hand, lines ending in
// CRLF; fields holding a comma, a quote or a line break are quoted.
#include "coach/hand_record.h"

#include <string>
#include <vector>

namespace quintaro::coach {

// The columns, in the order of the rows; the same names as the database's.
const std::vector<std::string> &HistoryColumns();
// The fields of one hand as text, in the order of HistoryColumns().
std::vector<std::string> HistoryFields(const HandRecord &hand);
std::string CsvField(const std::string &text);
// The hands in the order given, after the header: the columns of HistoryColumns(), then the
// cards as a player reads them, dealt_cards and final_cards ("J♥ J♠ 10♣ Q♦ K♥").
std::string HistoryCsv(const std::vector<HandRecord> &hands);
// The same in parts, for a history written out a page at a time.
std::string HistoryCsvHeader();
std::string HistoryCsvRows(const std::vector<HandRecord> &hands);

} // namespace quintaro::coach
