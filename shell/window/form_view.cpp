#include "window/form_view.h"

#include "window/control_widget.h"
#include "window/model_font.h"
#include "window/picture_cache.h"

#include "window/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace quintaro::shell {

FormView::FormView(Form &form, FormViewEvents events, QSize clientSize, QWidget *owner)
    : QWidget(owner), form_(&form), events_(std::move(events)), background_(form.background),
      designSize_(clientSize) {
    setFixedSize(clientSize);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromStdString(form.caption));
    CreateMissingWidgets();
}

void FormView::CreateMissingWidgets() {
    const auto &controls = form_->Controls();
    const std::size_t known = widgets_.size();
    widgets_.resize(controls.size(), nullptr);
    // Two rounds: controls that lie inside another control (digits in their picture box)
    // are created once their container exists.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = known; i < controls.size(); ++i) {
            const Control &c = controls[i];
            if (c.kind == ControlKind::MenuItem || widgets_[i])
                continue;
            QWidget *parent = this;
            if (!c.parent.empty()) {
                const auto box = form_->Find(c.parent);
                if (!box || !WidgetOf(*box)) {
                    if (round == 0)
                        continue;
                } else {
                    parent = WidgetOf(*box);
                }
            }
            widgets_[i] = new ControlWidget(*this, static_cast<ControlId>(i), parent);
        }
    }
}

ControlWidget *FormView::WidgetOf(ControlId id) const {
    const auto i = static_cast<std::size_t>(id);
    return i < widgets_.size() ? widgets_[i] : nullptr;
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

QRegion FormView::Sync() {
    QRegion dirty;
    if (!form_)
        return dirty;
    if (widgets_.size() != form_->Controls().size())
        CreateMissingWidgets();
    const QString title = QString::fromStdString(form_->caption);
    if (windowTitle() != title)
        setWindowTitle(title);
    bool restack = stackedZ_.size() != widgets_.size();
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (!widgets_[i])
            continue;
        const Control &c = form_->Controls()[i];
        if (!restack && c.z != stackedZ_[i])
            restack = true;
        dirty += widgets_[i]->Apply(c);
    }
    if (restack) {
        Restack();
        dirty += rect();
    }
    return dirty;
}

QRegion FormView::SyncControl(ControlId id) {
    ControlWidget *widget = form_ ? WidgetOf(id) : nullptr;
    return widget ? widget->Apply((*form_)[id]) : QRegion();
}

void FormView::Restack() {
    const auto &controls = form_->Controls();
    std::vector<std::size_t> order(widgets_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return controls[a].z < controls[b].z; });
    // Raising every widget from the lowest to the highest leaves each set of siblings in the
    // model's drawing order.
    for (std::size_t i : order)
        if (widgets_[i])
            widgets_[i]->raise();
    stackedZ_.resize(widgets_.size());
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        stackedZ_[i] = controls[i].z;
}

void FormView::Mouse(ControlId id, MouseEvent event) {
    if (form_ && events_.mouse)
        events_.mouse(*form_, id, event);
}

void FormView::MakeScalable() {
    scalable_ = true;
    setMinimumSize(designSize_);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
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

void FormView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (!scalable_)
        return;
    const qreal scale = std::max<qreal>(
        1, std::min(qreal(width()) / designSize_.width(), qreal(height()) / designSize_.height()));
    const QPoint origin((width() - qRound(designSize_.width() * scale)) / 2,
                        (height() - qRound(designSize_.height() * scale)) / 2);
    if (scale == scale_ && origin == origin_)
        return;
    scale_ = scale;
    origin_ = origin;
    for (ControlWidget *widget : widgets_)
        if (widget)
            widget->Replace();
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
    QPainter painter(this);
    if (form_ && form_->backColour != kNoColour)
        painter.fillRect(rect(), ToQColor(form_->backColour));
    if (background_ == 0)
        return;
    if (origin_ != QPoint())
        painter.fillRect(rect(), Qt::black); // the bands beside a picture of other proportions
    const QImage &image = ScaledPicture(background_);
    const QRectF place(origin_, QSizeF(image.size()) / devicePixelRatioF());
    // Rectangle by rectangle: under a clip of one rectangle the picture is copied line by line,
    // under a clip of many it goes span by span through Qt's helper threads.
    for (const QRect &part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(place, image);
    }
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
    if (event->type() == QEvent::WindowStateChange && events_.minimizedChanged)
        events_.minimizedChanged(isMinimized());
}

} // namespace quintaro::shell
