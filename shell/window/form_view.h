#pragma once
// A window of the game drawn from its Form. The window paints its controls itself, in their
// drawing order, and gives a mouse event to the topmost control under the pointer: a table of
// some three hundred controls as as many widgets cost Qt more to lay over one another than to
// paint. Sync keeps it in step with the model and repaints only what differs.
#include "model/form.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QHelpEvent;
class QPainter;

namespace quintaro::shell {

class DrawnControl;

// What a window passes on to the program around it.
struct FormViewEvents {
    std::function<void(Form &, ControlId, MouseEvent)> mouse;
    std::function<void(Form &)> closeBox;
    std::function<void(bool minimized)> minimizedChanged;
    // A key pressed while the window has the focus; false when it means nothing here.
    std::function<bool(int qtKey)> key;
    // A button goes down anywhere in the window, on the control given if any; true when that
    // press is taken whole (by finishing what the table still shows) and reaches no control.
    std::function<bool(std::optional<ControlId>)> pressTaken;
};

class FormView : public QWidget {
  public:
    // clientSize: the window's inner size in logical pixels.
    FormView(Form &form, FormViewEvents events, QSize clientSize, QWidget *owner = nullptr);
    ~FormView() override;

    Form *ModelForm() const { return form_; }
    // Whether the window shows the table's felt behind its controls.
    bool OnFelt() const { return background_ != 0; }
    // The model closed this window: from now on it is no longer read.
    void Detach() { form_ = nullptr; }

    // A window that can be resized: the whole picture scales with it, keeping its
    // proportions, centred, never below its design size.
    void MakeScalable();
    // A window of fixed design that is drawn at another scale (that of the table it belongs
    // to): its size and every control follow the factor.
    void ScaleTo(qreal scale);
    // The factor from the design size to the window's, and the place of a control's rectangle
    // (twips, relative to its container) in the window's pixels.
    qreal Scale() const { return scale_; }
    // The window's size at scale 1 (logical pixels).
    QSize DesignSize() const { return designSize_; }
    QRect PlaceOf(int left, int top, int width, int height, bool inWindow) const;
    // A model font at the window's scale.
    QFont ScaledFont(const Font &font) const;
    // The picture at the window's scale for this screen; it is drawn at its own device size.
    const QImage &ScaledPicture(int number) const;
    // Called after the scale changed, when every control has been placed again.
    std::function<void()> onRescaled;
    // Called when the window moved on the screen or its state (maximised, full screen)
    // changed.
    std::function<void()> onPlaced;
    // Called once, after the window's first paint of its controls (not of a kept frame).
    std::function<void()> onDrawn;
    // Paints what lies over every control in a part of the window (the table's key badges).
    std::function<void(QPainter &, const QRegion &)> paintOverlay;

    // Brings what is drawn in step with the model and returns what has to be painted again.
    QRegion Sync();
    // The same from a list of the form's controls other than its own: a frame of the table's
    // timeline, which runs behind the game.
    QRegion SyncFrom(const std::vector<Control> &controls);
    // The form's controls as the window draws them now.
    std::vector<Control> ShownControls() const;
    // Brings one control in step and returns what has to be painted again.
    QRegion SyncControl(ControlId id);
    // How a control is drawn (none for menu items).
    const DrawnControl *ControlOf(ControlId id) const;
    std::optional<ControlId> IdOf(const Control &control) const;
    // The topmost control shown at a point of the window, which takes the mouse there.
    std::optional<ControlId> ControlAt(QPoint point) const;
    // Whether control a is drawn above control b.
    bool DrawnAbove(ControlId a, ControlId b) const;
    // The tooltip shown at a point of the window; empty for none.
    QString ToolTipAt(QPoint point) const;

    void Mouse(ControlId id, MouseEvent event);
    // Whether the model asked for the window to come forward since the last call.
    bool TakeRaiseRequest();

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

  public:
    // Until it is dropped, the window shows this picture of itself (a first frame kept from an
    // earlier start) and takes no input; its controls are placed and drawn only after.
    void ShowKeptFrame(QImage frame);
    void DropKeptFrame();
    bool ShowingKeptFrame() const { return keptFrame_.has_value(); }
    // The next paint of the whole window is drawn into a picture too, to be kept.
    void CaptureNextFrame() { capturing_ = true; }
    // That picture, when the window has been painted whole since and has not changed since
    // it was asked for; capturing ends.
    std::optional<QImage> TakeCapturedFrame() {
        capturing_ = false;
        return std::exchange(captured_, std::nullopt);
    }

  private:
    // Places the controls at the window's scale, when it changed.
    void Rescale();
    QSize ScaledDesignSize() const;
    void CreateMissingControls();
    void Restack();
    // The control whose tooltip and pointer show at a point: the control there, or its box
    // when it has none of its own; none over the bare window.
    const DrawnControl *PointerOwnerAt(QPoint point) const;
    // Shows the hand over the controls that take a click.
    void FollowPointer(QPoint point);
    void ShowToolTip(QHelpEvent &event);
    void Paint(QPainter &painter, const QRegion &region);
    void PaintControl(QPainter &painter, DrawnControl &control, const QRect &area);
    // The window changed: a capture asked for before no longer shows it.
    void DropCapture();

    Form *form_;
    FormViewEvents events_;
    int background_;
    std::vector<std::unique_ptr<DrawnControl>> controls_; // by control id; null for menu items
    std::vector<int> stackedZ_;
    // The controls from the lowest to the topmost, each box followed by the controls in it.
    std::vector<ControlId> drawingOrder_;
    std::vector<DrawnControl *> painted_; // kept between paints for its memory
    // The control a mouse button went down on: it gets the button's release.
    std::optional<ControlId> pressed_;
    bool handShown_ = false;
    // Where the pointer was last seen over the window: asking the window system where it is
    // now would cost a round trip on every frame.
    QPoint pointer_;
    int raiseRequestsSeen_ = 0;
    QSize designSize_;
    bool scalable_ = false;
    qreal scale_ = 1;
    QPoint origin_; // the top left corner of the scaled picture in the window
    std::optional<QImage> keptFrame_;
    bool capturing_ = false;
    std::optional<QImage> captured_;
};

} // namespace quintaro::shell
