/*
 * Keeps the look and place of one control and paints it with its window's painter. Apply compares
 * the model's control with the last one taken over, renews the scaled font, text and place that
 * changed, and returns the region to repaint; Paint later draws from these kept values. The text
 * of a selectable label is shown by a QLabel laid over the window instead, which has to be moved,
 * restyled and hidden along with the control. Places inside a picture box are relative to it, and
 * RectInWindow converts them.
 */
#include "window/drawn_control.h"

#include "artwork/artwork.h"
#include "window/form_view.h"
#include "window/model_font.h"
#include "window/picture_cache.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace quintaro::shell {
namespace {

// Gives the horizontal part only; the callers add the vertical one.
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
           a.enabled != b.enabled || a.checked != b.checked || !SameFont(a.font, b.font);
}

// A new caption or font also resizes an autosized control, though the model's width and height
// stay the same, because ApplyGeometry measures the text.
bool MovedOrResized(const Control &a, const Control &b) {
    return a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height ||
           (a.autoSize && (a.caption != b.caption || !SameFont(a.font, b.font)));
}

QColor TextColour(const Control &control, Qt::GlobalColor fallback) {
    return control.colour == kNoColour ? QColor(fallback) : ToQColor(control.colour);
}

} // namespace

DrawnControl::DrawnControl(FormView &view, ControlId id, const DrawnControl *box)
    : view_(view), id_(id), box_(box) {}

// False until the first Apply, whatever the model says.
bool DrawnControl::IsShown() const {
    return applied_ && shown_.visible && (!box_ || box_->IsShown());
}

// Adds the box's corner: a box at (100, 50) puts a control at (10, 5) at (110, 55). The box's own
// place is taken as window coordinates.
QRect DrawnControl::RectInWindow() const {
    return box_ ? place_.translated(box_->place_.topLeft()) : place_;
}

// A control that sticks out of its box is cut at the box's edge; one wholly outside gives an empty
// rectangle.
QRect DrawnControl::VisibleRect() const {
    return box_ ? RectInWindow() & box_->RectInWindow() : place_;
}

QRegion DrawnControl::Apply(const Control &control) {
    // The window looks at every control after each event; most of them have not changed.
    if (applied_ && control == shown_)
        return {};
    const bool first = !applied_;
    // Read before ApplyGeometry overwrites place_, since the old place has to be painted over when
    // the control moves.
    const QRect placeBefore = VisibleRect();
    const bool wasShown = applied_ && shown_.visible;
    // All comparisons with the old state have to be made before shown_ is replaced below.
    const bool moved = first || MovedOrResized(shown_, control);
    const bool looks = first || LooksDifferent(shown_, control);
    const bool hidden = !first && shown_.visible && !control.visible;
    const bool fontChanged = first || !SameFont(shown_.font, control.font);
    const bool textChanged = first || shown_.caption != control.caption;
    if (moved || shown_.visible != control.visible || shown_.z != control.z)
        ++moves_;
    shown_ = control;
    applied_ = true;

    // The font and the text come before the geometry, because an autosized label is measured with
    // both.
    if (fontChanged)
        font_ = view_.ScaledFont(shown_.font);
    if (textChanged)
        text_ = ToDisplayText(shown_.caption);
    if (moved)
        ApplyGeometry();
    if (control.selectable && (moved || looks))
        ApplySelectableText();

    // A shown control that moves dirties both its old and its new place. One that stays hidden
    // dirties nothing, and one just hidden dirties only the place it leaves.
    QRegion dirty;
    if (wasShown && (moved || looks || hidden))
        dirty += placeBefore;
    if (control.visible && (moved || looks || !wasShown))
        dirty += VisibleRect();
    return dirty;
}

void DrawnControl::ApplyGeometry() {
    // A control inside a picture box is placed relative to the box.
    place_ = view_.PlaceOf(shown_.left, shown_.top, shown_.width, shown_.height, !box_);
    // Overrides the model's width and height with the size of the text, so font_ and text_ must be
    // up to date here.
    if (shown_.autoSize && shown_.kind == ControlKind::Label)
        place_.setSize(QFontMetrics(font_).size(0, text_));
}

void DrawnControl::ApplySelectableText() {
    // Made on first use and then kept. The window is its parent and deletes it.
    if (!selectableText_) {
        selectableText_ = new QLabel(&view_);
        selectableText_->setTextFormat(Qt::PlainText);
        selectableText_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                 Qt::TextSelectableByKeyboard);
        selectableText_->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
    // The label is a child of the window and not of the box, so it needs window coordinates.
    selectableText_->setGeometry(RectInWindow());
    selectableText_->setFont(font_);
    selectableText_->setAlignment(ToQtAlignment(shown_.align) | Qt::AlignVCenter);
    QPalette palette = selectableText_->palette();
    palette.setColor(QPalette::WindowText, TextColour(shown_, Qt::black));
    selectableText_->setPalette(palette);
    selectableText_->setText(text_);
    FollowVisibility();
}

void DrawnControl::FollowVisibility() {
    // isVisibleTo leaves the window's own state out of it: isVisible would be false for every
    // child while the window is hidden.
    if (selectableText_ && selectableText_->isVisibleTo(&view_) != IsShown())
        selectableText_->setVisible(IsShown());
}

void DrawnControl::Replace() {
    // Before the first Apply there is no model state to place; Apply does all of this itself then.
    if (!applied_)
        return;
    font_ = view_.ScaledFont(shown_.font);
    ApplyGeometry();
    ++moves_;
    if (shown_.selectable)
        ApplySelectableText();
}

void DrawnControl::Paint(QPainter &painter, bool pressed) {
    // A plaque paints its own ground and rim, so it returns before the plain fill and the border
    // below.
    if (shown_.kind == ControlKind::Label && shown_.backColour != kNoColour && view_.OnFelt()) {
        PaintPlaque(painter);
        return;
    }
    const QRect rect(QPoint(0, 0), place_.size());
    if (shown_.backColour != kNoColour)
        painter.fillRect(rect, ToQColor(shown_.backColour));
    switch (shown_.kind) {
    case ControlKind::Label:
        if (!shown_.selectable) // its own label draws the text
            PaintLabel(painter);
        break;
    case ControlKind::Button:
        PaintButton(painter, pressed);
        break;
    case ControlKind::CheckBox:
        PaintCheckBox(painter);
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
        // A one pixel outline reaches one pixel beyond the rectangle's width and height, so a
        // control 10 wide is drawn with 9 to cover columns 0 to 9.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

void DrawnControl::PaintPicture(QPainter &painter) const {
    // Picture 0 stands for no picture, and then no lettering is drawn either.
    if (shown_.picture == 0)
        return;
    PictureCache &cache = PictureCache::Shared();
    const qreal dpr = view_.devicePixelRatioF();
    if (shown_.stretch) {
        const QImage &image = cache.Stretched(shown_.picture, place_.size(), dpr);
        painter.drawImage(QRect(QPoint(0, 0), place_.size()), image);
        artwork::letterPicture(painter, shown_.picture, place_.size(), text_);
    } else {
        // An unstretched picture keeps its own size (at the window's scale) from the top left
        // corner, drawn for that size rather than enlarged.
        const QImage &image = view_.ScaledPicture(shown_.picture);
        // The image is counted in device pixels and the painter in logical ones: 200 pixels at a
        // ratio of 2 take up 100.
        const QSizeF size = QSizeF(image.size()) / dpr;
        painter.drawImage(QRectF(QPointF(0, 0), size), image);
        artwork::letterPicture(painter, shown_.picture, size, text_);
    }
}

void DrawnControl::PaintLabel(QPainter &painter) {
    painter.setPen(TextColour(shown_, Qt::black));
    const QRect rect(QPoint(0, 0), place_.size());
    // Fitted text goes by its own fixed flags, so the control's alignment has no effect on it.
    if (shown_.fitText) {
        layout_.Draw(painter, rect, kFittedTextFlags, FittedLabelFont(), text_);
        return;
    }
    // An autosized label is not wrapped, as its size was measured without wrapping.
    int flags = static_cast<int>(ToQtAlignment(shown_.align) | Qt::AlignTop);
    if (!shown_.autoSize)
        flags |= Qt::TextWordWrap;
    layout_.Draw(painter, rect, flags, font_, text_);
}

const QFont &DrawnControl::FittedLabelFont() {
    // Fitting is repeated only when the text, the size or the font differs from the last time. The
    // stored size starts out invalid, so the first call computes the font.
    if (fitted_.text != text_ || fitted_.box != place_.size() || fitted_.font != font_) {
        fitted_.text = text_;
        fitted_.box = place_.size();
        fitted_.font = font_;
        fitted_.fitted = FittedFont(font_, place_.size(), text_);
    }
    return fitted_.fitted;
}

// A label with a colour of its own on the felt is a plaque set into the table: rounded, with
// a brass rim, its lines centred both ways inside.
void DrawnControl::PaintPlaque(QPainter &painter) {
    const QRect rect(QPoint(0, 0), place_.size());
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so half a pixel inwards lets the one pixel rim fill the
    // outermost pixels instead of spilling over the edge.
    const QRectF plate = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(201, 164, 84), 1));
    painter.setBrush(ToQColor(shown_.backColour));
    painter.drawRoundedRect(plate, 5, 5);
    // A faint inner line lifts the plate off the felt.
    painter.setPen(QPen(QColor(255, 255, 255, 28), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);

    // Falls back to white here, where other labels fall back to black.
    painter.setPen(TextColour(shown_, Qt::white));
    const int flags = static_cast<int>(ToQtAlignment(shown_.align) | Qt::AlignVCenter);
    layout_.Draw(painter, rect.adjusted(4, 1, -4, -1), flags, font_, text_);
}

void DrawnControl::PaintCheckBox(QPainter &painter) const {
    QStyleOptionButton option;
    option.initFrom(&view_);
    // initFrom copies the state of the whole window, whose focus and hover would otherwise show on
    // the check box.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = QRect(QPoint(0, 0), place_.size());
    option.text = text_;
    option.state |= shown_.checked ? QStyle::State_On : QStyle::State_Off;
    if (!shown_.enabled)
        option.state &= ~QStyle::State_Enabled;
    option.palette.setColor(QPalette::WindowText, TextColour(shown_, Qt::black));
    painter.setFont(font_);
    // initFrom took the metrics of the window's font; the style needs those of the font set on the
    // painter to lay out the text.
    option.fontMetrics = painter.fontMetrics();
    view_.style()->drawControl(QStyle::CE_CheckBox, &option, &painter, &view_);
}

void DrawnControl::PaintButton(QPainter &painter, bool pressed) const {
    QStyleOptionButton option;
    option.initFrom(&view_);
    // The window's focus and pointer are not the button's: a button never takes the focus.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = QRect(QPoint(0, 0), place_.size());
    option.text = text_;
    option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    // The enabled flag came from the window, so a disabled button has to take it away for itself.
    if (!shown_.enabled)
        option.state &= ~QStyle::State_Enabled;
    painter.setFont(font_);
    option.fontMetrics = painter.fontMetrics();
    view_.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &view_);
}

} // namespace quintaro::shell
