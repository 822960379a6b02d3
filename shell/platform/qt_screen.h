#pragma once
// Repaints one control at once, for the steps of an animation.
#include "ports/screen.h"
#include "window/table_shell.h"

namespace quintaro::shell {

class QtScreen : public Screen {
  public:
    explicit QtScreen(TableShell &shell) : shell_(shell) {}
    void Repaint(const Control &control) override { shell_.RepaintControl(control); }

  private:
    TableShell &shell_;
};

} // namespace quintaro::shell
