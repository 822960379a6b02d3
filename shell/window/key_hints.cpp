#include "window/key_hints.h"

#include "presentation/main_form.h"
#include "ui/keyboard.h"
#include "window/control_widget.h"
#include "window/form_view.h"
#include "window/model_font.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace quintaro::shell {
namespace {

// Small enough to leave the controls' own lettering free, bold enough to read at 100 %.
const Font kBadgeFont{"Arial", 7, true};
// Space between the badge and the corner of its control.
constexpr int kInset = 2;
// Space between the key's name and the badge's rim.
constexpr int kPadding = 3;

// The guess buttons' lettering fills them from side to side, so their badges sit over the top
// right corner, half off the button, where the felt is free; the others sit inside it.
bool OverCorner(TableKey key) {
    return key == TableKey::Guess1 || key == TableKey::Guess2;
}

} // namespace

KeyHints::KeyHints(FormView &table, const MainForm &model)
    : QWidget(&table), table_(table), font_(ToQFont(kBadgeFont, table.font())) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(table.rect());
    const QFontMetrics metrics(font_);
    const int height = metrics.height() + 1;
    for (const KeyBinding &binding : KeyBindings(model)) {
        const QString text = QString::fromUtf8(binding.hint);
        const int width = std::max(height, metrics.horizontalAdvance(text) + 2 * kPadding);
        badges_.push_back(
            {binding.control, text, OverCorner(binding.key), QSize(width, height), QRect()});
    }
    show();
}

QRect KeyHints::PlaceFor(const Badge &badge) const {
    const ControlWidget *widget = table_.WidgetOf(badge.control);
    if (!widget || !widget->isVisibleTo(&table_))
        return {};
    QRect place(QPoint(0, 0), badge.size);
    const QPoint corner = widget->RectInWindow().topRight();
    if (badge.overCorner)
        place.moveCenter(corner);
    else
        place.moveTopRight(corner + QPoint(-kInset, kInset));
    return place;
}

QRegion KeyHints::Sync() {
    // The table restacks its controls when their order changes; the badges stay above them.
    raise();
    QRegion dirty;
    for (Badge &badge : badges_) {
        const QRect place = PlaceFor(badge);
        if (place == badge.place)
            continue;
        dirty += badge.place;
        dirty += place;
        badge.place = place;
    }
    return dirty;
}

std::optional<QRect> KeyHints::BadgeOf(ControlId control) const {
    for (const Badge &badge : badges_)
        if (badge.control == control && !badge.place.isEmpty())
            return badge.place;
    return std::nullopt;
}

void KeyHints::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font_);
    for (const Badge &badge : badges_) {
        if (badge.place.isEmpty() || !event->region().intersects(badge.place))
            continue;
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
