/*
 * Streams the history into a QSaveFile, which collects the text in a temporary file until commit.
 * Begin must succeed first; WriteNextPage is then called until it returns something other than
 * kMore.
 */
#include "history/history_csv_save.h"

#include "coach/history_csv.h"

#include <vector>

namespace quintaro::shell {

HistoryCsvSave::HistoryCsvSave(HandHistory &history, const QString &path)
    : file_(path), pages_(history) {}

bool HistoryCsvSave::Begin() {
    return file_.open(QIODevice::WriteOnly) && Write(coach::HistoryCsvHeader());
}

HistoryCsvSave::Step HistoryCsvSave::WriteNextPage() {
    std::vector<coach::HandRecord> hands;
    const bool read = pages_.Next(hands);
    std::string rows;
    if (read)
        coach::AppendHistoryCsvRows(rows, hands);
    if (!read || !Write(rows)) {
        // Drops the partial text, so a file already at the path stays as it was.
        file_.cancelWriting();
        return Step::kFailed;
    }
    if (!pages_.Done())
        return Step::kMore;
    return file_.commit() ? Step::kSaved : Step::kFailed;
}

bool HistoryCsvSave::Write(const std::string &text) {
    return file_.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

} // namespace quintaro::shell
