#pragma once
// The game's pictures, drawn once per number, device pixel ratio and size and kept.
#include "window/picture_store.h"

#include <QImage>
#include <QSize>
#include <map>
#include <optional>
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

    // From now on pictures are also kept in folder and read from there before they are
    // drawn.
    void KeepOnDisk(const QString &folder);
    // A picture of a whole window kept on disk under name (see first_frame_picture.h); none
    // without a folder on disk.
    bool KeepsOnDisk() const { return store_.has_value(); }
    // Where the program's installation brings first frames made when it was built, for the
    // windows of a first start.
    void FindFramesAlsoIn(const QString &folder);
    // Where it brings the pictures drawn then, read before a picture is drawn.
    void FindPicturesAlsoIn(const QString &folder);
    std::optional<QImage> KeptFrame(const QString &name) const;
    void KeepFrame(const QString &name, const QImage &frame);

    static PictureCache &Shared();

  private:
    using Key = std::tuple<int, int, int, int>; // number, dpr x 1000, width, height
    // The picture of key from the disk (the cache, else the installation's), else drawn by
    // draw and kept in the cache.
    template <class Draw> const QImage &Fetch(const Key &key, Draw draw);

    std::map<Key, QImage> images_;
    std::optional<PictureStore> store_;
    std::optional<PictureStore> installedFrames_;
    std::optional<PictureStore> installedPictures_;
};

} // namespace quintaro::shell
