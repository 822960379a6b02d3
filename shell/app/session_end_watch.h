#pragma once
// How the desktop ends the program: the session manager asks it to keep its data before a
// logout (and may still call the logout off), or the program is told to end (SIGTERM when the
// session's processes are stopped, SIGHUP when its terminal goes, SIGINT).
#include <QObject>
#include <functional>

namespace quintaro::shell {

class SessionEndWatch : public QObject {
  public:
    // keep runs when the session manager asks for the data; end runs on the event loop when
    // a signal says the program is to end.
    SessionEndWatch(std::function<void()> keep, std::function<void()> end);
    ~SessionEndWatch() override;
    SessionEndWatch(const SessionEndWatch &) = delete;
    SessionEndWatch &operator=(const SessionEndWatch &) = delete;
};

} // namespace quintaro::shell
