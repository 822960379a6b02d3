#include "window/key_hints.h"

#include "presentation/main_form.h"
#include "presentation/table_controls.h"
#include "ui/keyboard.h"
#include "window/drawn_control.h"
#include "window/form_view.h"
#include "window/model_font.h"

#include <QPainter>
#include <algorithm>

namespace quintaro::shell {
namespace {

// Small enough to leave the controls' own lettering free, bold enough to read at 100 %.
const Font kBadgeFont{"Arial", 7, true};
// The guess buttons' badges lie on the free felt and name two keys, one an arrow that is
// too small to read at the size of the others.
const Font kCornerBadgeFont{"Arial", 8.25, true};
// Space between the badge and the corner of its control.
constexpr int kInset = 2;
// Space between the key's name and the badge's rim.
constexpr int kPadding = 3;

} // namespace

KeyHints::KeyHints(FormView &table, const MainForm &model)
    : table_(table), message_{model.messageBubble, model.message, model.messageShadow},
      font_(table.ScaledFont(kBadgeFont)), cornerFont_(table.ScaledFont(kCornerBadgeFont)) {
    for (const KeyBinding &binding : KeyBindings(model))
        badges_.push_back({binding.control,
                           QString::fromUtf8(binding.hint),
                           binding.row->badgePlace == BadgePlace::OverCorner,
                           {},
                           {},
                           -1});
}

void KeyHints::Measure() {
    measured_ = true;
    messageMoves_ = -1;
    for (Badge &badge : badges_) {
        const QFontMetrics metrics(FontOf(badge));
        const int height = metrics.height() + 1;
        badge.size =
            QSize(std::max(height, metrics.horizontalAdvance(badge.text) + 2 * kPadding), height);
        badge.place = QRect();
    }
}

int KeyHints::MovesOf(ControlId id) const {
    const DrawnControl *control = table_.ControlOf(id);
    if (!control)
        return 0;
    return control->Moves() + (control->Box() ? control->Box()->Moves() : 0);
}

void KeyHints::Rescale() {
    font_ = table_.ScaledFont(kBadgeFont);
    cornerFont_ = table_.ScaledFont(kCornerBadgeFont);
    Measure();
}

QRect KeyHints::PlaceFor(const Badge &badge) const {
    const DrawnControl *control = table_.ControlOf(badge.control);
    if (!control || !control->IsShown())
        return {};
    QRect place(QPoint(0, 0), badge.size);
    const QPoint corner = control->RectInWindow().topRight();
    if (badge.overCorner)
        place.moveCenter(corner);
    else
        place.moveTopRight(corner + QPoint(-kInset, kInset));
    // The message's bubble, drawn over the buttons beside the paytable, hides their badges
    // with them.
    for (const ControlId id : message_) {
        const DrawnControl *message = table_.ControlOf(id);
        if (message && message->IsShown() && message->VisibleRect().contains(place.center()) &&
            table_.DrawnAbove(id, badge.control))
            return {};
    }
    return place;
}

QRegion KeyHints::Sync() {
    // Measured at the first placing, not at the start: the lettering needs the fonts loaded,
    // which a first frame kept from an earlier start goes without.
    if (!measured_)
        Measure();
    // A badge follows its control and the message's bubble; most frames move neither.
    int messageMoves = 0;
    for (const ControlId id : message_)
        messageMoves += MovesOf(id);
    const bool messageMoved = messageMoves != messageMoves_;
    messageMoves_ = messageMoves;
    QRegion dirty;
    for (Badge &badge : badges_) {
        const int moves = MovesOf(badge.control);
        if (!messageMoved && moves == badge.placedAfter)
            continue;
        badge.placedAfter = moves;
        const QRect place = PlaceFor(badge);
        if (place == badge.place)
            continue;
        dirty += badge.place;
        dirty += place;
        badge.place = place;
    }
    return dirty;
}

const QFont &KeyHints::FontOf(ControlId control) const {
    for (const Badge &badge : badges_)
        if (badge.control == control)
            return FontOf(badge);
    return font_;
}

const QFont &KeyHints::FontOf(const Badge &badge) const {
    return badge.overCorner ? cornerFont_ : font_;
}

std::optional<QRect> KeyHints::BadgeOf(ControlId control) const {
    for (const Badge &badge : badges_)
        if (badge.control == control && !badge.place.isEmpty())
            return badge.place;
    return std::nullopt;
}

void KeyHints::Paint(QPainter &painter, const QRegion &region) const {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Badge &badge : badges_) {
        if (badge.place.isEmpty() || !region.intersects(badge.place))
            continue;
        painter.setFont(FontOf(badge));
        // A dark key cap with a thin brass rim, like the lettering on the table's buttons.
        const QRectF cap = QRectF(badge.place).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(QColor(214, 178, 96), 1));
        painter.setBrush(QColor(20, 16, 10, 215));
        painter.drawRoundedRect(cap, 3, 3);
        painter.setPen(QColor(250, 238, 204));
        painter.drawText(badge.place, Qt::AlignCenter, badge.text);
    }
}

} // namespace quintaro::shell
