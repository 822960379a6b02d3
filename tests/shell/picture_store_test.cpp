// The drawn pictures kept on disk: read back exactly as drawn, and a damaged or unwritable
// store only costs drawing them again.
#include "presentation/pictures.h"
#include "window/picture_cache.h"
#include "window/picture_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quintaro::shell {
namespace {

QString OnlyKeptFile(const QString &folder) {
    const QDir kept(folder + "/" + PictureStore::Version());
    const QStringList files = kept.entryList(QDir::Files);
    return files.size() == 1 ? kept.filePath(files[0]) : QString();
}

TEST(PictureStore, KeepsAPictureAsDrawnWithItsDensity) {
    QTemporaryDir folder;
    PictureStore store(folder.path());
    EXPECT_FALSE(store.Load("chip.qpic")) << "nothing kept yet";
    QImage drawn = PictureCache().Picture(picture::kChipBase + 2, 2.0);
    ASSERT_FALSE(drawn.isNull());
    store.Keep("chip.qpic", drawn);
    const std::optional<QImage> kept = store.Load("chip.qpic");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, drawn);
    EXPECT_EQ(kept->devicePixelRatio(), 2.0);
    EXPECT_EQ(QFile(folder.path() + "/" + PictureStore::Version()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther),
              0);
}

TEST(PictureStore, DamagedFilesAreNotUsed) {
    QTemporaryDir folder;
    PictureStore store(folder.path());
    QImage drawn = PictureCache().Picture(picture::kChipBase, 1.0);
    store.Keep("chip.qpic", drawn);
    const QString path = OnlyKeptFile(folder.path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const auto damaged = [&](QByteArray bytes) {
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        return !store.Load("chip.qpic");
    };
    QByteArray pixel = whole;
    pixel[pixel.size() / 2] = static_cast<char>(pixel[pixel.size() / 2] ^ 0x40);
    // Two neighbouring words of pixels swapped, as a misplaced block of a file would be.
    QByteArray swapped = whole;
    const qsizetype middle = (whole.size() / 2) & ~qsizetype(7);
    swapped.replace(middle, 16, whole.mid(middle + 8, 8) + whole.mid(middle, 8));
    QByteArray wide = whole;
    wide[4] = static_cast<char>(wide[4] + 1);
    QByteArray format = whole;
    format[12] = static_cast<char>(200);
    EXPECT_TRUE(damaged(pixel)) << "a changed pixel";
    ASSERT_NE(swapped, whole);
    EXPECT_TRUE(damaged(swapped)) << "two words of pixels swapped";
    EXPECT_TRUE(damaged(whole.left(whole.size() - 1))) << "a short file";
    EXPECT_TRUE(damaged(whole + "x")) << "a long file";
    EXPECT_TRUE(damaged(wide)) << "another width";
    EXPECT_TRUE(damaged(format)) << "no such format";
    EXPECT_TRUE(damaged(QByteArray("QPIC"))) << "a header cut short";
    EXPECT_TRUE(damaged(QByteArray())) << "an empty file";
}

TEST(PictureStore, TheCacheDrawsWhatTheDiskCannotGive) {
    QTemporaryDir folder;
    const int number = picture::kTableBackground;
    const QImage drawn = PictureCache().Picture(number, 1.0);
    {
        PictureCache first;
        first.KeepOnDisk(folder.path());
        EXPECT_EQ(first.Picture(number, 1.0), drawn);
    }
    const QString path = OnlyKeptFile(folder.path());
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    file.seek(file.size() - 3);
    file.write("xyz");
    file.close();
    PictureCache second;
    second.KeepOnDisk(folder.path());
    EXPECT_EQ(second.Picture(number, 1.0), drawn) << "drawn again over the damaged file";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), whole) << "the damaged file is kept again as drawn";
    file.close();

    // A store where no folder can be made keeps nothing and still gives every picture.
    QFile blocker(folder.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PictureCache unwritable;
    unwritable.KeepOnDisk(folder.path() + "/file");
    EXPECT_EQ(unwritable.Picture(number, 1.0), drawn);
}

// The store stays within its size: the pictures used longest ago go first, when it opens and
// when a new picture takes it past its size; a picture read counts as used.
TEST(PictureStore, PicturesUsedLongestAgoGoFirst) {
    QTemporaryDir folder;
    const QImage chip = PictureCache().Picture(picture::kChipBase, 1.0);
    const QString kept = folder.path() + "/" + PictureStore::Version() + "/";
    const auto fileSize = [&] { return QFileInfo(kept + "a").size(); };
    {
        PictureStore store(folder.path(), qint64{1} << 30);
        for (const char *name : {"a", "b", "c"})
            store.Keep(name, chip);
    }
    // Kept hours apart, "a" first; then "a" is read again.
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &[name, hoursAgo] : {std::pair{"a", 3}, {"b", 2}, {"c", 1}}) {
        QFile file(kept + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-3600 * hoursAgo), QFile::FileModificationTime));
    }
    const qint64 room = 2 * fileSize() + fileSize() / 2;
    EXPECT_TRUE(PictureStore(folder.path(), qint64{1} << 30).Load("a"));

    PictureStore store(folder.path(), room);
    EXPECT_EQ(QDir(kept).entryList(QDir::Files), QStringList({"a", "c"}))
        << "the least recently used goes at the start";
    store.Keep("d", chip);
    EXPECT_EQ(QDir(kept).entryList(QDir::Files), QStringList({"a", "d"}));
    EXPECT_TRUE(store.Load("a"));
    EXPECT_TRUE(store.Load("d"));
}

// The frames that the installation brought are only read: never marked as used, never pruned
// however small the store, never added to.
TEST(PictureStore, InstalledPicturesAreOnlyRead) {
    QTemporaryDir folder;
    const QImage chip = PictureCache().Picture(picture::kChipBase, 1.0);
    const QString kept = folder.path() + "/" + PictureStore::Version() + "/";
    {
        PictureStore made(folder.path(), qint64{1} << 30);
        for (const char *name : {"a", "b"})
            made.Keep(name, chip);
    }
    const QDateTime shipped = QDateTime::currentDateTime().addDays(-30);
    for (const char *name : {"a", "b"}) {
        QFile file(kept + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(shipped, QFile::FileModificationTime));
    }
    PictureCache cache;
    cache.FindFramesAlsoIn(folder.path());
    ASSERT_TRUE(cache.KeptFrame("a"));
    EXPECT_EQ(*cache.KeptFrame("a"), chip);
    cache.KeepFrame("c", chip);

    PictureStore installed(folder.path(), 0, PictureStore::Kind::kInstalled);
    EXPECT_TRUE(installed.Load("b"));
    installed.Keep("d", chip);
    EXPECT_EQ(QDir(kept).entryList(QDir::Files), QStringList({"a", "b"}));
    for (const char *name : {"a", "b"})
        EXPECT_EQ(QFileInfo(kept + name).lastModified(), shipped) << name;
}

// Played at one window size after another, the game's pictures stay within the default size.
TEST(PictureStore, ManyWindowSizesStayWithinTheStoresSize) {
    QTemporaryDir folder;
    for (int width = 640; width <= 1120; width += 80) {
        PictureCache cache;
        cache.KeepOnDisk(folder.path());
        const QSize size(width, width * 3 / 4);
        EXPECT_FALSE(cache.Stretched(picture::kTableBackground, size, 1.0).isNull());
    }
    qint64 bytes = 0;
    const QDir kept(folder.path() + "/" + PictureStore::Version());
    for (const QFileInfo &file : kept.entryInfoList(QDir::Files))
        bytes += file.size();
    EXPECT_GT(bytes, 0);
    EXPECT_LE(bytes, PictureStore::kDefaultCapacity);
    // The present size is among what stays.
    EXPECT_TRUE(kept.exists(QString("%1-1000-1120x840.qpic").arg(picture::kTableBackground)));
}

// A picture drawn when the game was built is read from the installation rather than drawn,
// when the player's cache has none.
TEST(PictureStore, APictureTheInstallationBroughtIsNotDrawnAgain) {
    QTemporaryDir drawnFolder, installedFolder, cacheFolder;
    PictureCache drawing;
    drawing.KeepOnDisk(drawnFolder.path());
    drawing.Picture(picture::kChipBase, 1.0);
    const QString name = QFileInfo(OnlyKeptFile(drawnFolder.path())).fileName();
    ASSERT_FALSE(name.isEmpty());
    // Told apart from a drawn chip by its colour.
    QImage brought(8, 8, QImage::Format_ARGB32_Premultiplied);
    brought.fill(Qt::magenta);
    PictureStore(installedFolder.path()).Keep(name, brought);

    PictureCache cache;
    cache.KeepOnDisk(cacheFolder.path());
    cache.FindPicturesAlsoIn(installedFolder.path());
    EXPECT_EQ(cache.Picture(picture::kChipBase, 1.0), brought);
    EXPECT_NE(cache.Picture(picture::kChipBase + 1, 1.0), brought) << "others are drawn";
}

} // namespace
} // namespace quintaro::shell
