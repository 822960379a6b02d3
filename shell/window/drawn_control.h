#pragma once
// One control of a window as its window draws it: a picture, a transparent label, a picture box
// holding other controls, or a push button. The window paints its controls itself and finds
// the one under the pointer, so a control is a record of what is shown, not a widget.
#include "model/control.h"
#include "model/form.h"
#include "window/laid_out_text.h"

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>

class QLabel;
class QPainter;

namespace quintaro::shell {

class FormView;

class DrawnControl {
  public:
    // box: the picture box holding the control, or none.
    DrawnControl(FormView &view, ControlId id, const DrawnControl *box);

    ControlId Id() const { return id_; }
    // The window the control is drawn in.
    FormView &Window() const { return view_; }
    // What is shown now: the model's control as of the last Apply.
    const Control &Shown() const { return shown_; }
    bool Applied() const { return applied_; }
    const DrawnControl *Box() const { return box_; }
    // Whether the control is on the screen: visible, and so is its box.
    bool IsShown() const;
    // Takes over the model's control; returns the part of the window that has to be painted
    // again, empty when nothing visible changed.
    QRegion Apply(const Control &control);
    // The control's place in its window's coordinates, and the part of it its box lets show.
    QRect RectInWindow() const;
    QRect VisibleRect() const;
    // The control's place relative to its box (to the window when it has none).
    QRect Place() const { return place_; }
    // Places the control again after its window changed its scale.
    void Replace();
    // Counts the changes of the control's place, visibility and drawing order, so that what
    // lies over it follows it only when it moved.
    int Moves() const { return moves_; }
    // Shows or hides the selectable text's own label with the control.
    void FollowVisibility();

    // Paints the control with the painter's origin at the control's top left corner.
    void Paint(QPainter &painter, bool pressed);

  private:
    void ApplyGeometry();
    void PaintPicture(QPainter &painter) const;
    void PaintLabel(QPainter &painter);
    void PaintPlaque(QPainter &painter);
    void PaintButton(QPainter &painter, bool pressed) const;
    void PaintCheckBox(QPainter &painter) const;
    // The largest size of font up to its own at which text fits the control, kept for the
    // next paint of the same text.
    const QFont &FittedLabelFont();

    // The text of a selectable label, in a label of Qt's that lets it be selected.
    void ApplySelectableText();

    FormView &view_;
    ControlId id_;
    const DrawnControl *box_;
    Control shown_;
    bool applied_ = false;
    int moves_ = 0;
    QRect place_;
    QLabel *selectableText_ = nullptr; // owned by the window
    // The control's font at its window's scale and its caption as drawn, kept between paints.
    QFont font_;
    QString text_;
    LaidOutText layout_;
    struct {
        QString text;
        QSize box;
        QFont font, fitted;
    } fitted_;
};

} // namespace quintaro::shell
