#pragma once
// A mock-up of the table with cards, chips and buttons at their places, for judging how the
// pictures work together.
#include <QImage>

namespace quintaro::artwork {

QImage renderTablePreview(qreal devicePixelRatio);

} // namespace quintaro::artwork
