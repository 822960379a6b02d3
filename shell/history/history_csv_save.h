#pragma once
// The whole hand history saved as CSV a page at a time, oldest hand first, for the History
// window's Save: the window writes one page per turn of its event loop and stays responsive
// however long the history is. The file is there only once every hand is in it.
#include "coach/history_pages.h"

#include <QSaveFile>
#include <QString>
#include <string>

namespace quintaro {
class HandHistory;
}

namespace quintaro::shell {

class HistoryCsvSave {
  public:
    HistoryCsvSave(HandHistory &history, const QString &path);

    // Makes the file and writes its header; false when it cannot be made.
    bool Begin();
    enum class Step { kMore, kSaved, kFailed };
    // Writes the next page; after the last, puts the file in its place.
    Step WriteNextPage();
    QString Path() const { return file_.fileName(); }

  private:
    bool Write(const std::string &text);

    QSaveFile file_;
    coach::OldestFirstPages pages_;
};

} // namespace quintaro::shell
