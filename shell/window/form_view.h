#pragma once
// A window of the game drawn from its Form: one widget per control, kept in step with the
// model by Sync, which changes only what differs from what is shown.
#include "model/form.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace quintaro::shell {

class ControlWidget;

// What a window passes on to the program around it.
struct FormViewEvents {
    std::function<void(Form &, ControlId, MouseEvent)> mouse;
    std::function<void(Form &)> closeBox;
    std::function<void(bool minimized)> minimizedChanged;
    // A key pressed while the window has the focus; false when it means nothing here.
    std::function<bool(int qtKey)> key;
};

class FormView : public QWidget {
  public:
    // clientSize: the window's inner size in logical pixels.
    FormView(Form &form, FormViewEvents events, QSize clientSize, QWidget *owner = nullptr);

    Form *ModelForm() const { return form_; }
    // Whether the window shows the table's felt behind its controls.
    bool OnFelt() const { return background_ != 0; }
    // The model closed this window: from now on it is no longer read.
    void Detach() { form_ = nullptr; }

    // A window that can be resized: the whole picture scales with it, keeping its
    // proportions, centred, never below its design size.
    void MakeScalable();
    // The factor from the design size to the window's, and the place of a control's rectangle
    // (twips, relative to its container) in the window's pixels.
    qreal Scale() const { return scale_; }
    QRect PlaceOf(int left, int top, int width, int height, bool inWindow) const;
    // A model font at the window's scale.
    QFont ScaledFont(const Font &font) const;
    // The picture at the window's scale for this screen; it is drawn at its own device size.
    const QImage &ScaledPicture(int number) const;
    // Called after the scale changed, when every control has been placed again.
    std::function<void()> onRescaled;

    // Brings the widgets in step with the model and returns what has to be painted again.
    QRegion Sync();
    // Brings one control in step and returns what has to be painted again.
    QRegion SyncControl(ControlId id);
    // The widget of a control (none for menu items).
    ControlWidget *WidgetOf(ControlId id) const;
    std::optional<ControlId> IdOf(const Control &control) const;

    void Mouse(ControlId id, MouseEvent event);
    // Whether the model asked for the window to come forward since the last call.
    bool TakeRaiseRequest();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void CreateMissingWidgets();
    void Restack();

    Form *form_;
    FormViewEvents events_;
    int background_;
    std::vector<ControlWidget *> widgets_; // by control id; null for menu items
    std::vector<int> stackedZ_;
    int raiseRequestsSeen_ = 0;
    QSize designSize_;
    bool scalable_ = false;
    qreal scale_ = 1;
    QPoint origin_; // the top left corner of the scaled picture in the window
};

} // namespace quintaro::shell
