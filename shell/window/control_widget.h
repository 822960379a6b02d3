#pragma once
// One control of a window, drawn as the model describes it: a picture, a transparent label,
// a picture box holding other controls, or a push button.
#include "model/control.h"
#include "model/form.h"
#include "window/laid_out_text.h"

#include <QRegion>
#include <QWidget>

class QLabel;

namespace quintaro::shell {

class FormView;

class ControlWidget : public QWidget {
  public:
    ControlWidget(FormView &view, ControlId id, QWidget *parent);

    ControlId Id() const { return id_; }
    // What the widget shows now: the model's control as of the last Apply.
    const Control &Shown() const { return shown_; }
    // Takes over the model's control; returns the part of the window (in window coordinates)
    // that has to be painted again, empty when nothing visible changed.
    QRegion Apply(const Control &control);
    // The widget's place in its window's coordinates.
    QRect RectInWindow() const;
    // Places the widget again after its window changed its scale.
    void Replace();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    void ApplyGeometry();
    void PaintPicture(class QPainter &painter);
    void PaintLabel(QPainter &painter);
    void PaintPlaque(QPainter &painter);
    void PaintButton(QPainter &painter);
    // The largest size of font up to its own at which text fits the widget, kept for the
    // next paint of the same text.
    const QFont &FittedFontFor(const QFont &font, const QString &text);

    // The text of a selectable label, in a label of Qt's that lets it be selected.
    void ApplySelectableText();

    FormView &view_;
    QLabel *selectableText_ = nullptr;
    ControlId id_;
    Control shown_;
    bool applied_ = false;
    bool pressed_ = false;
    LaidOutText text_;
    struct {
        QString text;
        QSize box;
        QFont font, fitted;
    } fitted_;
};

} // namespace quintaro::shell
