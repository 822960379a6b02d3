#include "window/keyboard_focus.h"

#include "window/drawn_control.h"
#include "window/form_view.h"
#include "window/table_accessibility.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace quintaro::shell {
namespace {

// The ring lies this far outside the control, and is this wide (logical pixels).
constexpr int kRingGap = 2;
constexpr int kRingWidth = 4;

} // namespace

KeyboardFocus::KeyboardFocus(FormView &table, std::function<std::vector<AccessibleItem>()> items,
                             std::function<void(ControlId)> press)
    : table_(table), items_(std::move(items)), press_(std::move(press)) {
    table_.installEventFilter(this);
}

QRect KeyboardFocus::RingPlace() const {
    const DrawnControl *control = focused_ ? table_.ControlOf(focusedControl_) : nullptr;
    if (!control || !control->IsShown())
        return {};
    const int out = kRingGap + kRingWidth;
    return control->VisibleRect().adjusted(-out, -out, out, out);
}

std::optional<int> KeyboardFocus::Next(const std::vector<AccessibleItem> &items,
                                       std::optional<int> from, bool forward) {
    const int count = static_cast<int>(items.size());
    const int step = forward ? 1 : count - 1;
    int at = from ? std::min(*from, count - 1) : (forward ? count - 1 : 0);
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step) % count;
        if (TakesPress(items[static_cast<std::size_t>(at)]))
            return at;
    }
    return std::nullopt;
}

QRegion KeyboardFocus::Sync() {
    if (focused_) {
        const auto items = items_();
        const auto index = static_cast<std::size_t>(*focused_);
        if (index >= items.size() || !TakesPress(items[index])) {
            // The control went or no longer takes a press (a card during the draw): the focus
            // goes on to the next one that does, as Tab would take it, and the reader hears of
            // it.
            focused_ = Next(items, focused_, true);
            if (focused_)
                AnnounceFocus(table_, *focused_);
        }
        if (focused_)
            focusedControl_ = items[static_cast<std::size_t>(*focused_)].control;
    }
    const QRect ring = RingPlace();
    if (ring == ring_)
        return {};
    QRegion dirty = QRegion(ring_) + ring;
    ring_ = ring;
    return dirty;
}

void KeyboardFocus::SetFocus(std::optional<int> index) {
    focused_ = index;
    table_.update(Sync());
    if (focused_)
        AnnounceFocus(table_, *focused_);
}

void KeyboardFocus::Move(bool forward) {
    const auto items = items_();
    if (items.empty())
        return;
    SetFocus(Next(items, focused_, forward));
}

void KeyboardFocus::Paint(QPainter &painter, const QRegion &region) const {
    // Placed anew: a change of the window's scale moves the controls before any Sync.
    const QRect place = RingPlace();
    if (place.isEmpty() || !region.intersects(place))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A light ring on a dark one: it shows on the felt, on the cards and on the chips alike.
    const qreal half = kRingWidth / 2.0;
    const QRectF ring = QRectF(place).adjusted(half, half, -half, -half);
    painter.setPen(QPen(QColor(20, 16, 10), kRingWidth));
    painter.drawRoundedRect(ring, 5, 5);
    painter.setPen(QPen(QColor(255, 214, 64), kRingWidth - 2));
    painter.drawRoundedRect(ring, 5, 5);
    painter.restore();
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &table_)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // The mouse plays: the ring goes, as it would from a button that was clicked.
        if (focused_)
            SetFocus(std::nullopt);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
        Move(!(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        Move(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        if (!focused_ || key->isAutoRepeat())
            return false;
        // A pile's top chip changes with its count: the item says which control it is now.
        const auto items = items_();
        const auto index = static_cast<std::size_t>(*focused_);
        if (index < items.size() && TakesPress(items[index]))
            press_(items[index].control);
        return true;
    }
    default:
        return false;
    }
}

} // namespace quintaro::shell
