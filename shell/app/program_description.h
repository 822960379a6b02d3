#pragma once
// What the program knows about itself: its folder and name, its version, its command line,
// and whether another copy of it already runs for this user.
#include "ports/program_info.h"

#include <QStringList>

namespace quintaro::shell {

// arguments: the program's arguments after Qt has taken its own; they form the command line,
// joined by blanks.
ProgramInfo DescribeProgram(const QStringList &arguments);

// Held by the first running copy of the game for its whole run.
class InstanceLock {
  public:
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;
    bool OtherInstanceRunning() const { return !held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace quintaro::shell
