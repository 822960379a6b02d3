#pragma once
// The keys that play the table, shown as small badges at the top right corner of their
// controls while those controls are on the table. The badges lie over the whole window but
// let every mouse press through to the controls beneath.
#include "model/form.h"

#include <QRegion>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace quintaro {
struct MainForm;
}

namespace quintaro::shell {

class FormView;

class KeyHints : public QWidget {
  public:
    KeyHints(FormView &table, const MainForm &model);

    // Follows the places and the visibility of the drawn controls, so it runs after the
    // table's own Sync; returns what has to be painted again.
    QRegion Sync();
    // Follows the table's new scale: the badges' lettering and the layer's size.
    void Rescale();
    // Where the badge of a control is drawn, in the window's coordinates; none while hidden.
    std::optional<QRect> BadgeOf(ControlId control) const;
    // The lettering of a control's badge.
    const QFont &FontOf(ControlId control) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    struct Badge {
        ControlId control;
        QString text;
        bool overCorner;
        QSize size;  // measured again only when the table's scale changes
        QRect place; // empty while the control is not shown
    };
    QRect PlaceFor(const Badge &badge) const;
    // The badges' sizes for their lettering at the table's scale.
    void Measure();
    const QFont &FontOf(const Badge &badge) const;

    FormView &table_;
    QFont font_;
    QFont cornerFont_;
    std::vector<Badge> badges_;
};

} // namespace quintaro::shell
