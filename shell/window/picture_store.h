#pragma once
// The drawn pictures kept on disk between runs, so a start shows the table without drawing
// its artwork again: one file per picture, size and pixel density, in a folder named for the
// version of the artwork and of Qt that drew them. A file that is missing, damaged or of
// another shape is not used, and a folder that cannot be written just keeps nothing.
#include <QImage>
#include <QString>
#include <optional>

namespace quintaro::shell {

class PictureStore {
  public:
    // Keeps the pictures in folder/<version>; no version folder is made until one is kept.
    explicit PictureStore(const QString &folder);

    // The picture kept under name, or nothing.
    std::optional<QImage> Load(const QString &name) const;
    // Keeps image under name; failures are ignored: the picture is drawn again next time.
    void Keep(const QString &name, const QImage &image) const;

    // The version folder's name: the artwork's sources and the Qt that draws them.
    static QString Version();

  private:
    QString folder_;
};

} // namespace quintaro::shell
