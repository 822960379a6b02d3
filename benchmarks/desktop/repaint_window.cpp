// The yardstick of the table's idle cost in desktop_costs.py: a bare Qt window of the table's
// size that repaints, 60 times a second, the areas the table repainted one after the other,
// read from a file of "paint X,Y,W,H ..." lines as the table reports them, each area filled
// with a colour of its own so that every repaint really draws. Started and reported the way the
// game is.
// Usage: quintaro-repaint-window FILE
#include "window/first_frame.h"
#include "window/paint_report.h"

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

namespace {

std::vector<QRegion> ReadAreas(const QString &path) {
    std::vector<QRegion> areas;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return areas;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.front() != "paint")
            continue;
        QRegion area;
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QList<QByteArray> edges = words[i].split(',');
            if (edges.size() == 4)
                area +=
                    QRect(edges[0].toInt(), edges[1].toInt(), edges[2].toInt(), edges[3].toInt());
        }
        if (!area.isEmpty())
            areas.push_back(area);
    }
    return areas;
}

class RepaintWindow : public QWidget {
  public:
    explicit RepaintWindow(std::vector<QRegion> areas) : areas_(std::move(areas)) {
        resize(640, 480); // the table's size
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            next_ = (next_ + 1) % areas_.size();
            update(areas_[next_]);
        });
        timer_.start(1000 / 60);
    }

  protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        const int hue = static_cast<int>(next_ * 7 % 360);
        for (const QRect &rect : event->region())
            painter.fillRect(rect, QColor::fromHsv(hue, 160, 200));
    }

  private:
    std::vector<QRegion> areas_;
    std::size_t next_ = 0;
    QTimer timer_;
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    std::vector<QRegion> areas = ReadAreas(argc == 2 ? argv[1] : "");
    if (areas.empty()) {
        std::fputs("usage: quintaro-repaint-window FILE (of paint lines, as the table reports "
                   "them with QUINTARO_REPORT_PAINTS set)\n",
                   stderr);
        return 2;
    }
    quintaro::shell::ReportFirstFrameIfAsked();
    quintaro::shell::ReportPaintsIfAsked();
    RepaintWindow window(std::move(areas));
    window.show();
    return QApplication::exec();
}
