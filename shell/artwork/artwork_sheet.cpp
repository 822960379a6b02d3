// artwork-sheet [OUTDIR]: writes artwork-sheet.png (every picture at 1x and 2x) and
// table-preview.png (the table with its pictures in place, at 1x and 2x) for a look at them.
#include "artwork/artwork.h"
#include "table_preview.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

using namespace quintaro::artwork;

namespace {

constexpr const char *kEnglishPack = QUINTARO_ENGLISH_PACK;

// One picture in two renderings, at device pixel ratio 1 and at 2; the second has twice the pixels
// each way and is shown at that full size beside the first.
struct Tile {
    QString label;
    QImage normal;
    QImage doubled;
};

// Transparent parts show as a grey checkerboard.
void paintChecks(QPainter &painter, const QRect &area) {
    painter.fillRect(area, QColor(0xc8, 0xc8, 0xc8));
    // Only the light squares are drawn over the grey. Every other row of squares starts 8 pixels
    // further right, and the step of 16 leaves a dark square between two light ones. In an area 20
    // wide the first row has squares at 0 and 16, the second one cut to 4 pixels.
    for (int y = area.top(); y < area.bottom(); y += 8) {
        for (int x = area.left() + ((y - area.top()) / 8 % 2) * 8; x < area.right(); x += 16) {
            painter.fillRect(QRect(x, y, 8, 8).intersected(area), QColor(0xe8, 0xe8, 0xe8));
        }
    }
}

// Places the tiles from left to right and starts a new row when one would cross the right margin.
// A card of 125 x 177 takes 125 + 6 + 250 = 381 pixels and 12 of gap, so four stand in a row: a
// fifth would start at 1584 and end at 1965, past 1788.
QImage contactSheet(const std::vector<Tile> &tiles) {
    constexpr int kSheetWidth = 1800, kGap = 12, kLabelHeight = 16;
    // First pass to find the height, second to draw.
    auto layOut = [&](QPainter *painter) {
        int x = kGap, y = kGap, rowHeight = 0;
        for (const Tile &tile : tiles) {
            const QSize one = tile.normal.deviceIndependentSize().toSize();
            const QSize two = tile.doubled.size();
            const int width = one.width() + kGap / 2 + two.width();
            const int height = kLabelHeight + qMax(one.height(), two.height());
            if (x + width > kSheetWidth - kGap) {
                x = kGap;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            // Without a painter the pass only measures. Both passes must move x, y and rowHeight
            // alike, so nothing in this block may change them.
            if (painter) {
                painter->setPen(Qt::black);
                painter->drawText(QPoint(x, y + 11), tile.label);
                const QRect first(QPoint(x, y + kLabelHeight), one);
                const QRect second(QPoint(x + one.width() + kGap / 2, y + kLabelHeight), two);
                paintChecks(*painter, first);
                paintChecks(*painter, second);
                // The tiles are const, so the ratio is changed on a copy.
                QImage normal = tile.normal;
                normal.setDevicePixelRatio(1);
                painter->drawImage(first.topLeft(), normal);
                QImage doubled = tile.doubled;
                doubled.setDevicePixelRatio(1); // shown pixel for pixel, to judge the detail
                painter->drawImage(second.topLeft(), doubled);
            }
            x += width + kGap;
            rowHeight = qMax(rowHeight, height);
        }
        return y + rowHeight + kGap;
    };
    QImage sheet(kSheetWidth, layOut(nullptr), QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    layOut(&painter);
    return sheet;
}

} // namespace

int main(int argc, char **argv) {
    // Drawing needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must come before the QGuiApplication, which picks its platform when it is made. A
        // platform set by the user is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    std::vector<Tile> tiles;
    for (int number : pictureNumbers()) {
        tiles.push_back(
            {QString::number(number), renderPicture(number, 1), renderPicture(number, 2)});
    }
    // Indexed by the enum's value, so the order must be that of NamedPicture, and "table" keeps
    // its place although the loop skips that picture. A new enumerator needs a name here too.
    const char *names[] = {"table",     "chip 1",      "chip 10",      "chip 100",
                           "chip 1000", "chip 10.000", "chip 100.000", "chip 1.000.000",
                           "bubble",    "speaker on",  "speaker off",  "logo",
                           "about",     "exit",        "set",          "help"};
    for (NamedPicture picture : namedPictures()) {
        if (picture == NamedPicture::TableBackground) {
            continue; // the table has a sheet of its own
        }
        tiles.push_back({QString::fromLatin1(names[static_cast<int>(picture)]),
                         renderNamed(picture, 1), renderNamed(picture, 2)});
    }
    for (int side : {16, 32, 64}) {
        tiles.push_back({QStringLiteral("icon %1").arg(side), renderProgramIcon(side, 1),
                         renderProgramIcon(side, 2)});
    }

    const QString sheetPath = out.filePath(QStringLiteral("artwork-sheet.png"));
    const QString previewPath = out.filePath(QStringLiteral("table-preview.png"));
    const QString previewPath2 = out.filePath(QStringLiteral("table-preview@2x.png"));
    QImage preview2 = renderTablePreview(2, kEnglishPack);
    preview2.setDevicePixelRatio(1);
    // The files are written in this order and the first failure stops the rest, so files saved
    // before it stay in the folder.
    if (!contactSheet(tiles).save(sheetPath) ||
        !renderTablePreview(1, kEnglishPack).save(previewPath) || !preview2.save(previewPath2)) {
        std::fprintf(stderr, "artwork-sheet: cannot write into %s\n", qPrintable(out.path()));
        return 1;
    }
    std::printf("%s\n%s\n%s\n", qPrintable(sheetPath), qPrintable(previewPath),
                qPrintable(previewPath2));
    return 0;
}
