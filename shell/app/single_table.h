#pragma once
// One table per player: the first start for a settings folder holds a lock in the user's
// runtime folder and listens on a local socket beside it; a later start for the same folder
// asks that table to come to the front and ends. The kernel lets the lock go however the
// holder ends, so a table that crashed never keeps a later start out.
#include <QLocalServer>
#include <QString>
#include <functional>

namespace quintaro::shell {

class SingleTable {
  public:
    // settingsFolder: where the table's settings and saved game live.
    explicit SingleTable(const QString &settingsFolder);
    ~SingleTable();
    SingleTable(const SingleTable &) = delete;
    SingleTable &operator=(const SingleTable &) = delete;

    // Whether this start holds the table of its folder.
    bool First() const { return held_; }
    // A later start: asks the running table to show itself and waits for its answer; a table
    // that is ending lets the lock go, and this start becomes the first. False when the
    // running table neither answers nor ends.
    bool ShowRunningTable();
    // The first start: from now on a later start runs show, which says whether the table came
    // to the front (it does not while it ends). activationToken: the desktop's token for
    // raising a window, given to the later start.
    void Listen(std::function<bool(const QString &activationToken)> show);

  private:
    bool TakeLock();

    QString lockPath_;
    QString socketPath_;
    int fd_ = -1;
    bool held_ = false;
    QLocalServer server_;
};

} // namespace quintaro::shell
