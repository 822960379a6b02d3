#pragma once
// The drawn pictures kept on disk between runs, so a start shows the table without drawing
// its artwork again: one file per picture, size and pixel density, in a folder named for the
// version of the artwork and of Qt that drew them. A file that is missing, damaged or of
// another shape is not used, and a folder that cannot be written just keeps nothing. The
// folder stays within a size: the pictures used longest ago (the sizes the window no longer
// has) go first, when the store opens and whenever a kept picture takes it past its size.
// A store over the pictures that an installation brought only reads them.
#include <QImage>
#include <QString>
#include <optional>

namespace quintaro::shell {

class PictureStore {
  public:
    // A few window sizes' worth of pictures at the usual sizes.
    static constexpr qint64 kDefaultCapacity = 8 << 20;
    // The user's cache, or the installed game's files, which the game never changes.
    enum class Kind { kCache, kInstalled };

    // Keeps the pictures in folder/<version>, at most capacity bytes of them, or twice the
    // largest picture where that is more (a table on a large screen keeps its felt); no
    // version folder is made until one is kept. An installed folder is only read.
    explicit PictureStore(const QString &folder, qint64 capacity = kDefaultCapacity,
                          Kind kind = Kind::kCache);

    // The picture kept under name, or nothing; a picture read counts as just used.
    std::optional<QImage> Load(const QString &name) const;
    // Keeps image under name; failures are ignored: the picture is drawn again next time.
    void Keep(const QString &name, const QImage &image);

    // The version folder's name: the artwork's sources and the Qt that draws them.
    static QString Version();

  private:
    // Removes the pictures used longest ago until the folder holds at most capacity_ bytes.
    void Prune();

    QString folder_;
    qint64 capacity_;
    Kind kind_;
    qint64 bytes_ = 0; // what the folder holds, as last counted
};

} // namespace quintaro::shell
