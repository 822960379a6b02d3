#pragma once
// The game's pictures, drawn once per number, device pixel ratio and size and kept.
#include <QImage>
#include <QSize>
#include <map>
#include <tuple>

namespace quintaro::shell {

class PictureCache {
  public:
    // The picture at its own logical size; a null image for a number without artwork.
    const QImage &Picture(int number, qreal dpr);
    // The picture drawn for a control of logicalSize that stretches it: rendered at the
    // density that fills that size with device pixels, so it is never blown up.
    const QImage &Stretched(int number, QSize logicalSize, qreal dpr);
    // Logical size of a picture; invalid for an unknown number.
    static QSize SizeOf(int number);

    static PictureCache &Shared();

  private:
    using Key = std::tuple<int, int, int, int>; // number, dpr x 1000, width, height
    std::map<Key, QImage> images_;
};

} // namespace quintaro::shell
