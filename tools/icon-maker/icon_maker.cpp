// icon-maker: writes the program icon into a hicolor icon tree, as PNG files at the sizes
// a desktop asks for and as one SVG file, both drawn by the game's own artwork code.
//   icon-maker OUTPUT_FOLDER ICON_NAME
#include "artwork/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace {

bool WritePng(const QString &folder, const QString &name, int side) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
    return QDir().mkpath(dir) &&
           quintaro::artwork::renderProgramIcon(side, 1.0).save(dir + "/" + name + ".png", "PNG");
}

bool WriteSvg(const QString &folder, const QString &name) {
    const QString dir = folder + "/scalable/apps";
    if (!QDir().mkpath(dir))
        return false;
    constexpr int kSide = 64;
    QSvgGenerator svg;
    svg.setFileName(dir + "/" + name + ".svg");
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle("Quintaro");
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    quintaro::artwork::paintProgramIcon(painter, kSide);
    return painter.end();
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fputs("usage: icon-maker OUTPUT_FOLDER ICON_NAME\n", stderr);
        return 2;
    }
    // No display is needed to draw into files.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        if (!WritePng(folder, name, side)) {
            std::fprintf(stderr, "icon-maker: cannot write the %d px icon\n", side);
            return 1;
        }
    if (!WriteSvg(folder, name)) {
        std::fputs("icon-maker: cannot write the SVG icon\n", stderr);
        return 1;
    }
    return 0;
}
