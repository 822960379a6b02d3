/*
 * Implements the MessageBoxes port with Qt's dialogs, holding only a reference to the table's
 * shell, which must therefore outlive the object.
 */
#pragma once
// Modal message boxes over the table.
#include "ports/message_boxes.h"

namespace quintaro::shell {

class TableShell;

class QtMessageBoxes : public MessageBoxes {
  public:
    explicit QtMessageBoxes(TableShell &shell) : shell_(shell) {}
    BoxAnswer Show(const std::string &text, const std::string &caption, BoxButtons buttons,
                   BoxIcon icon) override;

  private:
    TableShell &shell_;
};

} // namespace quintaro::shell
