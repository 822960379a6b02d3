/*
 * Shows one control of the model as a Qt widget of its own. Apply compares the new state with the
 * stored copy, updates place, cursor, tool tip and visibility, and reports which part of the
 * window needs painting. Painting reads the stored copy, shown_, so a change in the model has to
 * come through Apply before it can be seen. Mouse events go the other way, to the view under the
 * control's id. Places and fonts are in the window's scale, so Replace has to run after the scale
 * changes.
 */
#include "window/control_widget.h"

#include "window/form_view.h"
#include "window/model_font.h"
#include "window/picture_cache.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>

namespace quintaro::shell {
namespace {

Qt::Alignment ToQtAlignment(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

bool SameFont(const Font &a, const Font &b) {
    return a.face == b.face && a.points == b.points && a.bold == b.bold &&
           a.underline == b.underline;
}

// Whether two states of a control look different.
bool LooksDifferent(const Control &a, const Control &b) {
    return a.picture != b.picture || a.caption != b.caption || a.colour != b.colour ||
           a.backColour != b.backColour || a.stretch != b.stretch || a.border != b.border ||
           a.fitText != b.fitText || a.selectable != b.selectable || a.align != b.align ||
           a.enabled != b.enabled || !SameFont(a.font, b.font);
}

// An autosized control takes its size from its text, so a new caption or font counts as a resize
// even when the model's numbers stay the same.
bool MovedOrResized(const Control &a, const Control &b) {
    return a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height ||
           (a.autoSize && (a.caption != b.caption || !SameFont(a.font, b.font)));
}

} // namespace

ControlWidget::ControlWidget(FormView &view, ControlId id, QWidget *parent)
    : QWidget(parent), view_(view), id_(id) {}

// geometry() is relative to the parent, so a control in a picture box adds the box's position: a
// box at (100, 50) with a control at (10, 5) gives (110, 55). Only one level is added, so a box is
// expected to lie directly in the window.
QRect ControlWidget::RectInWindow() const {
    QRect rect = geometry();
    if (const QWidget *box = parentWidget(); box && box != &view_)
        rect.translate(box->pos());
    return rect;
}

QRegion ControlWidget::Apply(const Control &control) {
    // The window looks at every control after each event; most of them have not changed.
    if (applied_ && control == shown_)
        return {};
    const bool first = !applied_;
    const Control before = shown_;
    // Taken before ApplyGeometry moves the widget: a visible control that moves dirties both the
    // place it leaves and the one it takes.
    const QRect placeBefore = RectInWindow();
    const bool wasShown = applied_ && shown_.visible;
    shown_ = control;
    applied_ = true;

    const bool moved = first || MovedOrResized(before, control);
    const bool looks = first || LooksDifferent(before, control);
    if (moved)
        ApplyGeometry();
    if (first || before.handCursor != control.handCursor) {
        if (control.handCursor)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
    if (first || before.toolTip != control.toolTip)
        setToolTip(QString::fromStdString(control.toolTip));
    if (first || before.visible != control.visible)
        setVisible(control.visible);
    if (control.selectable && (moved || looks))
        ApplySelectableText();

    QRegion dirty;
    if (wasShown && (moved || looks || !control.visible))
        dirty += placeBefore;
    if (control.visible && (moved || looks || !wasShown))
        dirty += RectInWindow();
    if (looks)
        update();
    return dirty;
}

void ControlWidget::ApplyGeometry() {
    // A control inside a picture box is placed relative to the box.
    const bool inWindow = parentWidget() == &view_;
    QRect place = view_.PlaceOf(shown_.left, shown_.top, shown_.width, shown_.height, inWindow);
    if (shown_.autoSize && shown_.kind == ControlKind::Label) {
        // An autosized label ignores the model's width and height: its size is that of the caption
        // in the scaled font, without wrapping.
        const QFontMetrics metrics(view_.ScaledFont(shown_.font));
        place.setSize(metrics.size(0, ToDisplayText(shown_.caption)));
    }
    setGeometry(place);
}

void ControlWidget::ApplySelectableText() {
    if (!selectableText_) {
        // Created at the first need and reused afterwards; as a child of this widget it is deleted
        // with it.
        selectableText_ = new QLabel(this);
        selectableText_->setTextFormat(Qt::PlainText);
        selectableText_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                 Qt::TextSelectableByKeyboard);
        selectableText_->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
    selectableText_->setGeometry(rect());
    selectableText_->setFont(view_.ScaledFont(shown_.font));
    selectableText_->setAlignment(ToQtAlignment(shown_.align) | Qt::AlignVCenter);
    QPalette palette = selectableText_->palette();
    palette.setColor(QPalette::WindowText,
                     shown_.colour == kNoColour ? QColor(Qt::black) : ToQColor(shown_.colour));
    selectableText_->setPalette(palette);
    selectableText_->setText(ToDisplayText(shown_.caption));
    selectableText_->show();
}

void ControlWidget::Replace() {
    if (!applied_)
        return;
    ApplyGeometry();
    if (shown_.selectable)
        ApplySelectableText();
    update();
}

void ControlWidget::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // A plaque paints its own ground and rim, so the plain fill and border below are skipped.
    if (shown_.kind == ControlKind::Label && shown_.backColour != kNoColour && view_.OnFelt()) {
        PaintPlaque(painter);
        return;
    }
    if (shown_.backColour != kNoColour)
        painter.fillRect(rect(), ToQColor(shown_.backColour));
    switch (shown_.kind) {
    case ControlKind::Label:
        if (!shown_.selectable) // its own label draws the text
            PaintLabel(painter);
        break;
    case ControlKind::Button:
        PaintButton(painter);
        break;
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::MenuItem:
        PaintPicture(painter);
        break;
    }
    if (shown_.border) {
        painter.setPen(QColor(24, 20, 16));
        painter.setBrush(Qt::NoBrush);
        // A one pixel pen draws a rectangle one pixel wider and higher than given, so a 100 by 40
        // control passes 99 by 39 to keep the right and bottom edges inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ControlWidget::PaintPicture(QPainter &painter) {
    if (shown_.picture == 0)
        return;
    PictureCache &cache = PictureCache::Shared();
    const qreal dpr = devicePixelRatioF();
    if (shown_.stretch) {
        const QImage &image = cache.Stretched(shown_.picture, size(), dpr);
        painter.drawImage(rect(), image);
    } else {
        // An unstretched picture keeps its own size (at the window's scale) from the top left
        // corner, drawn for that size rather than enlarged.
        const QImage &image = view_.ScaledPicture(shown_.picture);
        // The image is counted in device pixels: 200 pixels at a ratio of 2 fill 100 units.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / dpr), image);
    }
}

void ControlWidget::PaintLabel(QPainter &painter) {
    painter.setPen(shown_.colour == kNoColour ? QColor(Qt::black) : ToQColor(shown_.colour));
    const QString text = ToDisplayText(shown_.caption);
    const QFont font = view_.ScaledFont(shown_.font);
    if (shown_.fitText) {
        text_.Draw(painter, rect(), kFittedTextFlags, FittedFontFor(font, text), text);
        return;
    }
    Qt::Alignment flags = ToQtAlignment(shown_.align) | Qt::AlignTop;
    int textFlags = static_cast<int>(flags);
    // An autosized label was measured unwrapped, so it must be drawn unwrapped; wrapping could
    // break a line when rounding leaves the rect slightly narrow.
    if (!shown_.autoSize)
        textFlags |= Qt::TextWordWrap;
    text_.Draw(painter, rect(), textFlags, font, text);
}

const QFont &ControlWidget::FittedFontFor(const QFont &font, const QString &text) {
    // Text, size and font together decide the fit, so a change in one of them fits again. A fresh
    // cache holds the invalid size (-1, -1), which no widget has, so the first call computes.
    if (fitted_.text != text || fitted_.box != size() || fitted_.font != font) {
        fitted_.text = text;
        fitted_.box = size();
        fitted_.font = font;
        fitted_.fitted = FittedFont(font, size(), text);
    }
    return fitted_.fitted;
}

// A label with a colour of its own on the felt is a plaque set into the table: rounded, with
// a brass rim, its lines centred both ways inside.
void ControlWidget::PaintPlaque(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, the one pixel pen lies on pixel centres and the rim stays sharp under
    // antialiasing: 100 by 40 gives a plate from (0.5, 0.5) to (99.5, 39.5).
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(201, 164, 84), 1));
    painter.setBrush(ToQColor(shown_.backColour));
    painter.drawRoundedRect(plate, 5, 5);
    // A faint inner line lifts the plate off the felt.
    painter.setPen(QPen(QColor(255, 255, 255, 28), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);

    painter.setPen(shown_.colour == kNoColour ? QColor(Qt::white) : ToQColor(shown_.colour));
    // Horizontal placement follows the model's align; only the vertical centring is fixed.
    const int flags = static_cast<int>(ToQtAlignment(shown_.align) | Qt::AlignVCenter);
    text_.Draw(painter, rect().adjusted(4, 1, -4, -1), flags, view_.ScaledFont(shown_.font),
               ToDisplayText(shown_.caption));
}

void ControlWidget::PaintButton(QPainter &painter) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect();
    option.text = ToDisplayText(shown_.caption);
    option.state |= pressed_ ? QStyle::State_Sunken : QStyle::State_Raised;
    if (!shown_.enabled)
        option.state &= ~QStyle::State_Enabled;
    painter.setFont(view_.ScaledFont(shown_.font));
    // Read after the font is set, since initFrom filled in the metrics of the widget's own font.
    option.fontMetrics = painter.fontMetrics();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void ControlWidget::mousePressEvent(QMouseEvent *event) {
    // Set before the view is told, so a repaint made while the model handles the press already
    // shows the button sunken.
    pressed_ = true;
    if (shown_.kind == ControlKind::Button)
        update();
    view_.Mouse(id_, MouseEvent::Down);
    event->accept();
}

void ControlWidget::mouseReleaseEvent(QMouseEvent *event) {
    // The model may close this window while it handles the release.
    const QPointer<ControlWidget> self(this);
    // Computed before the view is called, since the widget may be gone afterwards. Qt sends the
    // release to the widget that took the press, so a release dragged off it gives Up without
    // Click, as does one of the right button.
    const bool over = rect().contains(event->position().toPoint());
    const bool left = event->button() == Qt::LeftButton;
    pressed_ = false;
    if (shown_.kind == ControlKind::Button)
        update();
    view_.Mouse(id_, MouseEvent::Up);
    if (self && over && left)
        view_.Mouse(id_, MouseEvent::Click);
    event->accept();
}

} // namespace quintaro::shell
