#include "window/form_view.h"

#include "window/drawn_control.h"
#include "window/model_font.h"
#include "window/picture_cache.h"
#include "window/repaint_area.h"
#include "window/screen_fit.h"

#include "window/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace quintaro::shell {

FormView::FormView(Form &form, FormViewEvents events, QSize clientSize, QWidget *owner)
    : QWidget(owner), form_(&form), events_(std::move(events)), background_(form.background),
      designSize_(clientSize) {
    setFixedSize(clientSize);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // the hand over the controls that take a click
    setWindowTitle(QString::fromStdString(form.caption));
    CreateMissingControls();
}

FormView::~FormView() = default;

void FormView::CreateMissingControls() {
    const auto &controls = form_->Controls();
    const std::size_t known = controls_.size();
    controls_.resize(controls.size());
    // Two rounds: controls that lie inside another control (digits in their picture box)
    // are created once their container exists.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = known; i < controls.size(); ++i) {
            const Control &c = controls[i];
            if (c.kind == ControlKind::MenuItem || controls_[i])
                continue;
            const DrawnControl *box = nullptr;
            if (!c.parent.empty()) {
                const auto id = form_->Find(c.parent);
                box = id ? ControlOf(*id) : nullptr;
                if (!box && round == 0)
                    continue;
            }
            controls_[i] = std::make_unique<DrawnControl>(*this, static_cast<ControlId>(i), box);
        }
    }
}

const DrawnControl *FormView::ControlOf(ControlId id) const {
    const auto i = static_cast<std::size_t>(id);
    return i < controls_.size() ? controls_[i].get() : nullptr;
}

std::optional<ControlId> FormView::IdOf(const Control &control) const {
    if (!form_)
        return std::nullopt;
    const auto &controls = form_->Controls();
    if (controls.empty() || &control < controls.data() ||
        &control >= controls.data() + controls.size())
        return std::nullopt;
    return static_cast<ControlId>(&control - controls.data());
}

std::optional<ControlId> FormView::ControlAt(QPoint point) const {
    // The controls in a box follow it in the drawing order: from the top down they come first.
    for (auto id = drawingOrder_.rbegin(); id != drawingOrder_.rend(); ++id) {
        const DrawnControl &control = *controls_[static_cast<std::size_t>(*id)];
        if (control.IsShown() && control.VisibleRect().contains(point))
            return *id;
    }
    return std::nullopt;
}

bool FormView::DrawnAbove(ControlId a, ControlId b) const {
    const auto at = [this](ControlId id) {
        return std::find(drawingOrder_.begin(), drawingOrder_.end(), id);
    };
    return at(a) > at(b);
}

QRegion FormView::Sync() {
    return form_ ? SyncFrom(form_->Controls()) : QRegion();
}

std::vector<Control> FormView::ShownControls() const {
    std::vector<Control> shown;
    if (!form_)
        return shown;
    shown = form_->Controls();
    for (std::size_t i = 0; i < shown.size() && i < controls_.size(); ++i)
        if (controls_[i] && controls_[i]->Applied())
            shown[i] = controls_[i]->Shown();
    return shown;
}

QRegion FormView::SyncFrom(const std::vector<Control> &controls) {
    QRegion dirty;
    if (!form_)
        return dirty;
    if (controls_.size() != form_->Controls().size())
        CreateMissingControls();
    const QString title = QString::fromStdString(form_->caption);
    if (windowTitle() != title)
        setWindowTitle(title);
    // A window of fixed size follows its form when the form grows or shrinks.
    if (const QSize size(ToPixels(form_->width), ToPixels(form_->height));
        !scalable_ && !size.isEmpty() && size != designSize_) {
        designSize_ = size;
        setFixedSize(ScaledDesignSize());
    }
    bool restack = stackedZ_.size() != controls_.size();
    for (std::size_t i = 0; i < controls_.size() && i < controls.size(); ++i) {
        if (!controls_[i])
            continue;
        const Control &c = controls[i];
        if (!restack && c.z != stackedZ_[i])
            restack = true;
        dirty += controls_[i]->Apply(c);
    }
    // A selectable text is a widget of its own: it follows its box as well as its control,
    // so it looks again once every control has been applied.
    for (const auto &control : controls_)
        if (control)
            control->FollowVisibility();
    if (restack) {
        Restack();
        dirty += rect();
    }
    if (underMouse())
        FollowPointer(pointer_);
    if (!dirty.isEmpty())
        DropCapture();
    return Coarsened(dirty);
}

QRegion FormView::SyncControl(ControlId id) {
    const auto i = static_cast<std::size_t>(id);
    if (!form_ || i >= controls_.size() || !controls_[i])
        return {};
    const QRegion dirty = controls_[i]->Apply((*form_)[id]);
    if (!dirty.isEmpty())
        DropCapture();
    return Coarsened(dirty);
}

void FormView::DropCapture() {
    capturing_ = false;
    captured_.reset();
}

void FormView::Restack() {
    // The order drawn is the one of the controls as shown, which may be a frame behind the
    // model's.
    const auto zOf = [this](std::size_t i) {
        return controls_[i] && controls_[i]->Applied() ? controls_[i]->Shown().z
                                                       : form_->Controls()[i].z;
    };
    std::vector<ControlId> order;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i])
            order.push_back(static_cast<ControlId>(i));
    std::stable_sort(order.begin(), order.end(), [&](ControlId a, ControlId b) {
        return zOf(static_cast<std::size_t>(a)) < zOf(static_cast<std::size_t>(b));
    });
    drawingOrder_.clear();
    for (ControlId id : order) {
        const DrawnControl &control = *controls_[static_cast<std::size_t>(id)];
        if (control.Box())
            continue;
        drawingOrder_.push_back(id);
        for (ControlId inside : order)
            if (controls_[static_cast<std::size_t>(inside)]->Box() == &control)
                drawingOrder_.push_back(inside);
    }
    stackedZ_.resize(controls_.size());
    for (std::size_t i = 0; i < controls_.size(); ++i)
        stackedZ_[i] = zOf(i);
}

const DrawnControl *FormView::PointerOwnerAt(QPoint point) const {
    const auto id = ControlAt(point);
    const DrawnControl *control = id ? ControlOf(*id) : nullptr;
    const DrawnControl *box = control ? control->Box() : nullptr;
    if (box && !control->Shown().handCursor && control->Shown().toolTip.empty())
        return box;
    return control;
}

void FormView::FollowPointer(QPoint point) {
    pointer_ = point;
    const DrawnControl *owner = PointerOwnerAt(point);
    const bool hand = owner && owner->Shown().handCursor;
    if (hand == handShown_)
        return;
    handShown_ = hand;
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

QString FormView::ToolTipAt(QPoint point) const {
    const DrawnControl *owner = PointerOwnerAt(point);
    return owner ? QString::fromStdString(owner->Shown().toolTip) : QString();
}

void FormView::ShowToolTip(QHelpEvent &event) {
    const DrawnControl *owner = PointerOwnerAt(event.pos());
    if (!owner || owner->Shown().toolTip.empty()) {
        QToolTip::hideText();
        event.ignore();
        return;
    }
    QToolTip::showText(event.globalPos(), QString::fromStdString(owner->Shown().toolTip), this,
                       owner->VisibleRect());
}

void FormView::Mouse(ControlId id, MouseEvent event) {
    if (form_ && events_.mouse)
        events_.mouse(*form_, id, event);
}

void FormView::MakeScalable() {
    scalable_ = true;
    // The design's size, or less where the screen is smaller (a large desktop scale).
    setMinimumSize(FittedSize(designSize_, LargestClientSize(*this), true));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FormView::ScaleTo(qreal scale) {
    if (scalable_ || scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    setFixedSize(ScaledDesignSize());
    for (const auto &control : controls_)
        if (control)
            control->Replace();
    update();
}

QSize FormView::ScaledDesignSize() const {
    return QSize(qRound(designSize_.width() * scale_), qRound(designSize_.height() * scale_));
}

QRect FormView::PlaceOf(int left, int top, int width, int height, bool inWindow) const {
    // Both corners are scaled, so neighbouring controls meet without a seam.
    const auto at = [this](int twips) {
        return static_cast<int>(std::lround(twips / kTwipsPerPixel * scale_));
    };
    const QPoint offset = inWindow ? origin_ : QPoint();
    return QRect(QPoint(at(left), at(top)) + offset,
                 QPoint(at(left + width), at(top + height)) + offset - QPoint(1, 1));
}

QFont FormView::ScaledFont(const Font &font) const {
    QFont scaled = ToQFont(font, this->font());
    if (scale_ != 1 && scaled.pixelSize() > 0)
        scaled.setPixelSize(static_cast<int>(std::lround(scaled.pixelSize() * scale_)));
    return scaled;
}

const QImage &FormView::ScaledPicture(int number) const {
    return PictureCache::Shared().Picture(number, devicePixelRatioF() * scale_);
}

void FormView::ShowKeptFrame(QImage frame) {
    keptFrame_ = std::move(frame);
}

void FormView::DropKeptFrame() {
    if (!keptFrame_)
        return;
    keptFrame_.reset();
    Rescale();
    update();
}

void FormView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The controls are placed once the kept frame is on the screen.
    if (!keptFrame_)
        Rescale();
}

void FormView::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    if (onPlaced)
        onPlaced();
}

void FormView::Rescale() {
    if (!scalable_)
        return;
    // Below the design's size only where the screen is smaller than the design.
    constexpr qreal kSmallest = 0.25;
    const qreal scale =
        std::max<qreal>(kSmallest, std::min(qreal(width()) / designSize_.width(),
                                            qreal(height()) / designSize_.height()));
    const QPoint origin((width() - qRound(designSize_.width() * scale)) / 2,
                        (height() - qRound(designSize_.height() * scale)) / 2);
    if (scale == scale_ && origin == origin_)
        return;
    scale_ = scale;
    origin_ = origin;
    DropCapture();
    for (const auto &control : controls_)
        if (control)
            control->Replace();
    if (onRescaled)
        onRescaled();
    update();
}

bool FormView::TakeRaiseRequest() {
    if (!form_ || form_->raiseRequests == raiseRequestsSeen_)
        return false;
    raiseRequestsSeen_ = form_->raiseRequests;
    return true;
}

void FormView::paintEvent(QPaintEvent *event) {
    if (keptFrame_) {
        QPainter(this).drawImage(QRectF(rect()), *keptFrame_);
        return;
    }
    const QRegion &region = event->region();
    if (capturing_ && region.contains(rect())) {
        capturing_ = false;
        QImage frame(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(devicePixelRatioF());
        frame.fill(palette().color(QPalette::Window));
        {
            QPainter painter(&frame);
            Paint(painter, region);
        }
        QPainter(this).drawImage(QPointF(0, 0), frame);
        captured_ = std::move(frame);
    } else {
        QPainter painter(this);
        Paint(painter, region);
    }
    if (onDrawn)
        std::exchange(onDrawn, nullptr)();
}

void FormView::Paint(QPainter &painter, const QRegion &region) {
    // The controls with a part to paint, in drawing order, looked for once for all rectangles.
    painted_.clear();
    for (ControlId id : drawingOrder_) {
        DrawnControl &control = *controls_[static_cast<std::size_t>(id)];
        if (control.IsShown() && region.intersects(control.VisibleRect()))
            painted_.push_back(&control);
    }
    // Rectangle by rectangle: under a clip of one rectangle a picture is copied line by line,
    // under a clip of many it goes span by span through Qt's helper threads.
    for (const QRect &area : region) {
        painter.setClipRect(area);
        if (form_ && form_->backColour != kNoColour)
            painter.fillRect(area, ToQColor(form_->backColour));
        if (background_ != 0) {
            // The bands beside a picture of other proportions than the window's.
            if (origin_ != QPoint())
                painter.fillRect(area, Qt::black);
            const QImage &image = ScaledPicture(background_);
            painter.drawImage(QRectF(origin_, QSizeF(image.size()) / devicePixelRatioF()), image);
        }
        for (DrawnControl *control : painted_)
            PaintControl(painter, *control, area);
    }
    if (paintOverlay) {
        painter.setClipRegion(region);
        paintOverlay(painter, region);
    }
}

void FormView::PaintControl(QPainter &painter, DrawnControl &control, const QRect &area) {
    const QRect part = control.VisibleRect() & area;
    if (part.isEmpty())
        return;
    painter.save();
    painter.setClipRect(part);
    painter.translate(control.RectInWindow().topLeft());
    control.Paint(painter, pressed_ == control.Id());
    painter.restore();
}

bool FormView::event(QEvent *event) {
    // The kept frame is only a picture: what it shows takes input once it is drawn for real.
    if (keptFrame_ && (event->isInputEvent() || event->type() == QEvent::ToolTip))
        return true;
    if (event->type() == QEvent::ToolTip) {
        ShowToolTip(*static_cast<QHelpEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

void FormView::mousePressEvent(QMouseEvent *event) {
    // Like a widget of its own, the control a button went down on has the mouse until every
    // button is up again. The first button down starts afresh: a release can be lost to a
    // window the model opened in the middle of a click.
    pointer_ = event->position().toPoint();
    if (event->buttons() == event->button() && events_.pressTaken &&
        events_.pressTaken(ControlAt(pointer_))) {
        pressed_.reset();
        event->accept();
        return;
    }
    if (!pressed_ || event->buttons() == event->button())
        pressed_ = ControlAt(pointer_);
    if (!pressed_) {
        QWidget::mousePressEvent(event);
        return;
    }
    const ControlId id = *pressed_;
    if (const DrawnControl *control = ControlOf(id); control->Shown().kind == ControlKind::Button)
        update(control->VisibleRect());
    Mouse(id, MouseEvent::Down);
    event->accept();
}

void FormView::mouseReleaseEvent(QMouseEvent *event) {
    if (!pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const ControlId id = *pressed_;
    const DrawnControl &control = *ControlOf(id);
    const bool over = control.RectInWindow().contains(event->position().toPoint());
    const bool left = event->button() == Qt::LeftButton;
    if (event->buttons() == Qt::NoButton)
        pressed_.reset();
    if (control.Shown().kind == ControlKind::Button)
        update(control.VisibleRect());
    // The model may close this window while it handles the release.
    const QPointer<FormView> self(this);
    Mouse(id, MouseEvent::Up);
    if (self && over && left)
        Mouse(id, MouseEvent::Click);
    event->accept();
}

void FormView::mouseMoveEvent(QMouseEvent *event) {
    FollowPointer(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void FormView::enterEvent(QEnterEvent *event) {
    FollowPointer(event->position().toPoint());
    QWidget::enterEvent(event);
}

void FormView::closeEvent(QCloseEvent *event) {
    // The model decides: its close box handler closes the window, and Sync follows.
    event->ignore();
    if (form_ && events_.closeBox)
        events_.closeBox(*form_);
}

void FormView::keyPressEvent(QKeyEvent *event) {
    if (!event->isAutoRepeat() && form_ && events_.key && events_.key(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void FormView::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (events_.minimizedChanged)
        events_.minimizedChanged(isMinimized());
    if (onPlaced)
        onPlaced();
}

} // namespace quintaro::shell
