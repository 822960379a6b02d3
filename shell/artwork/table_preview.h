#pragma once
// A mock-up of the table with cards, chips and buttons at their places, for judging how the
// pictures work together. The paytable is the game's, named by the pack at englishPackPath.
#include <QImage>

namespace quintaro::artwork {

QImage renderTablePreview(qreal devicePixelRatio, const char *englishPackPath);

} // namespace quintaro::artwork
