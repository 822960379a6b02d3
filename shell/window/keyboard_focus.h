#pragma once
// The keyboard's focus on the table: Tab and Shift+Tab move it over the controls that take a
// press now, a ring shows where it is, and Enter or Space press the control it is on as a
// click would. Without a focus those keys go on to the table's own keys.
#include "presentation/accessible_table.h"

#include <QObject>
#include <QRegion>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace quintaro::shell {

class FormView;

class KeyboardFocus : public QObject {
  public:
    // items: the table's items in reading order (the order the focus goes through);
    // press: presses a control as a click would.
    KeyboardFocus(FormView &table, std::function<std::vector<AccessibleItem>()> items,
                  std::function<void(ControlId)> press);

    // The item with the focus, if any.
    std::optional<int> Focused() const { return focused_; }
    // The ring goes: no control has the focus.
    void Clear() { SetFocus(std::nullopt); }
    // Goes on from a control that no longer takes a press to the next that does (with word
    // to assistive technology), and follows the one it is on; returns what has to be painted
    // again. Runs after the table's Sync.
    QRegion Sync();
    // Paints the focus ring where it lies in region, over the controls.
    void Paint(QPainter &painter, const QRegion &region) const;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Moves to the next control that takes a press (or the one before); the first one when
    // there is no focus yet.
    void Move(bool forward);
    // The control after from (or before it) that takes a press; the first one (or the last)
    // without from.
    static std::optional<int> Next(const std::vector<AccessibleItem> &items,
                                   std::optional<int> from, bool forward);
    void SetFocus(std::optional<int> index);
    // The ring around the focused control, in the window's coordinates; empty for none.
    QRect RingPlace() const;
    static bool TakesPress(const AccessibleItem &item) {
        return item.shown && item.enabled && item.pressable;
    }

    FormView &table_;
    std::function<std::vector<AccessibleItem>()> items_;
    std::function<void(ControlId)> press_;
    std::optional<int> focused_;
    ControlId focusedControl_ = 0;
    QRect ring_; // where the ring was last placed: painted again when it moves or goes
};

} // namespace quintaro::shell
