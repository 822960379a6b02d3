/*
 * Prints the painted rectangles of visible widgets to standard output, through an event filter on
 * the application that exists only when the environment asks for it.
 */
#include "window/paint_report.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quintaro::shell {
namespace {

class PaintReport : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Paint || widget == nullptr || !widget->isVisible())
            return false;
        // A child at 100,40 that repaints from its own 5,5 is reported at 105,45.
        const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
        std::string line = "paint";
        for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
            line += ' ' + std::to_string(rect.x() + origin.x()) + ',' +
                    std::to_string(rect.y() + origin.y()) + ',' + std::to_string(rect.width()) +
                    ',' + std::to_string(rect.height());
        std::puts(line.c_str());
        // Output to a pipe is buffered, so each line is pushed out at once.
        std::fflush(stdout);
        return false;
    }
};

} // namespace

void ReportPaintsIfAsked() {
    // Needs the QApplication to exist, which then owns the filter; a value of 0 switches it on
    // too.
    if (std::getenv("QUINTARO_REPORT_PAINTS") != nullptr)
        qApp->installEventFilter(new PaintReport(qApp));
}

} // namespace quintaro::shell
