#pragma once
// The keys that play the table, shown as small badges at the top right corner of their
// controls while those controls are on the table. The table paints them over its controls;
// a press on a badge goes to the control beneath.
#include "model/form.h"

#include <QFont>
#include <QRegion>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace quintaro {
struct MainForm;
}

namespace quintaro::shell {

class FormView;

class KeyHints {
  public:
    KeyHints(FormView &table, const MainForm &model);

    // Follows the places and the visibility of the drawn controls, so it runs after the
    // table's own Sync; returns what has to be painted again.
    QRegion Sync();
    // Follows the table's new scale: the badges' lettering.
    void Rescale();
    // Where the badge of a control is drawn, in the window's coordinates; none while hidden.
    std::optional<QRect> BadgeOf(ControlId control) const;
    // The lettering of a control's badge.
    const QFont &FontOf(ControlId control) const;

    // Paints the badges that lie in region, over the table's controls.
    void Paint(QPainter &painter, const QRegion &region) const;

  private:
    struct Badge {
        ControlId control;
        QString text;
        bool overCorner;
        QSize size;  // measured again only when the table's scale changes
        QRect place; // empty while the control is not shown
        // The moves of the control (and of its box) it was placed after; -1 before.
        int placedAfter = -1;
    };
    QRect PlaceFor(const Badge &badge) const;
    // The badges' sizes for their lettering at the table's scale.
    void Measure();
    const QFont &FontOf(const Badge &badge) const;
    // The moves of a control and of its box; what places a badge.
    int MovesOf(ControlId control) const;

    FormView &table_;
    // The message's bubble and its text.
    std::array<ControlId, 3> message_;
    QFont font_;
    QFont cornerFont_;
    std::vector<Badge> badges_;
    bool measured_ = false;
    int messageMoves_ = -1; // the message's moves the badges were placed after
};

} // namespace quintaro::shell
