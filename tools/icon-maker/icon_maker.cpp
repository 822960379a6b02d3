// icon-maker: writes the program icon into a hicolor icon tree, as PNG files at the sizes
// a desktop asks for (22 px for panels among them), as one SVG file and as a symbolic SVG for
// desktops that tint their panel and menu icons, all drawn by the game's own artwork code.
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

// The icon drawn by paint on a side x side SVG at folder/file.
bool WriteSvg(const QString &folder, const QString &file, int side,
              void (*paint)(QPainter &, qreal)) {
    if (!QDir().mkpath(folder))
        return false;
    QSvgGenerator svg;
    svg.setFileName(folder + "/" + file);
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle("Quintaro");
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paint(painter, side);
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
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        if (!WritePng(folder, name, side)) {
            std::fprintf(stderr, "icon-maker: cannot write the %d px icon\n", side);
            return 1;
        }
    if (!WriteSvg(folder + "/scalable/apps", name + ".svg", 64,
                  quintaro::artwork::paintProgramIcon) ||
        !WriteSvg(folder + "/symbolic/apps", name + "-symbolic.svg", 16,
                  quintaro::artwork::paintSymbolicIcon)) {
        std::fputs("icon-maker: cannot write the SVG icon\n", stderr);
        return 1;
    }
    return 0;
}
