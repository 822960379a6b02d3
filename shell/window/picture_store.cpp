#include "window/picture_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <sys/stat.h>

namespace quintaro::shell {
namespace {

// "QPIC", then width, height, format, bytes per line and the pixel density x 1000 as
// little-endian 32-bit numbers, a 64-bit digest of the pixels, then the pixels.
constexpr std::array<char, 4> kMagic = {'Q', 'P', 'I', 'C'};
constexpr qsizetype kHeaderSize = 4 + 5 * 4 + 8;
// No picture of the game comes near this; a larger header is damage.
constexpr qint64 kLargestPixels = 64 * 1024 * 1024;
// The layout of the files and their digest; files of another format are in another folder.
constexpr const char *kFormat = "2";

// Both steps can be undone, so a word that differs always gives a different result.
quint64 Mix(quint64 hash, quint64 word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

quint64 Word(const uchar *at) {
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Reads the pixels 8 bytes at a time in four independent lanes, so that a table's felt is
// checked in a fraction of a millisecond. A damaged word always gives another digest.
quint64 Digest(const uchar *bytes, qsizetype size) {
    std::array<quint64, 4> lanes = {1, 2, 3, 4};
    qsizetype at = 0;
    for (; at + 32 <= size; at += 32)
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            lanes[lane] = Mix(lanes[lane], Word(bytes + at + 8 * lane));
    quint64 hash = Mix(quint64(size), lanes[0]);
    for (std::size_t lane = 1; lane < lanes.size(); ++lane)
        hash = Mix(hash, lanes[lane]);
    for (; at + 8 <= size; at += 8)
        hash = Mix(hash, Word(bytes + at));
    for (; at < size; ++at)
        hash = Mix(hash, bytes[at]);
    return hash;
}

quint32 Read32(const char *at) {
    return qFromLittleEndian<quint32>(at);
}

} // namespace

PictureStore::PictureStore(const QString &folder, qint64 capacity, Kind kind)
    : folder_(folder + "/" + Version()), capacity_(capacity), kind_(kind) {
    if (kind_ == Kind::kCache)
        Prune();
}

void PictureStore::Prune() {
    QFileInfoList files = QDir(folder_).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    bytes_ = 0;
    qint64 largest = 0;
    for (const QFileInfo &file : files) {
        bytes_ += file.size();
        largest = std::max(largest, file.size());
    }
    const qint64 limit = std::max(capacity_, 2 * largest);
    // Oldest first: a picture's time is when it was last kept or read.
    for (const QFileInfo &file : files) {
        if (bytes_ <= limit)
            break;
        if (QFile::remove(file.filePath()))
            bytes_ -= file.size();
    }
}

QString PictureStore::Version() {
    return QStringLiteral("pictures-" QUINTARO_ARTWORK_VERSION "-") + kFormat +
           QStringLiteral("-qt") + QString::fromLatin1(qVersion());
}

std::optional<QImage> PictureStore::Load(const QString &name) const {
    QFile file(folder_ + "/" + name);
    // The pixels go straight into the picture, not through a buffer.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize || std::memcmp(header.data(), kMagic.data(), 4) != 0)
        return std::nullopt;
    const int width = static_cast<int>(Read32(header.data() + 4));
    const int height = static_cast<int>(Read32(header.data() + 8));
    const auto format = static_cast<QImage::Format>(Read32(header.data() + 12));
    const qsizetype bytesPerLine = Read32(header.data() + 16);
    const quint32 milli = Read32(header.data() + 20);
    const quint64 digest = qFromLittleEndian<quint64>(header.data() + 24);
    if (width <= 0 || height <= 0 || format <= QImage::Format_Invalid ||
        format >= QImage::NImageFormats || milli == 0 ||
        qint64(bytesPerLine) * height > kLargestPixels ||
        file.size() != kHeaderSize + qint64(bytesPerLine) * height)
        return std::nullopt;
    QImage image(width, height, format);
    if (image.isNull() || image.bytesPerLine() != bytesPerLine)
        return std::nullopt;
    const qint64 size = image.sizeInBytes();
    if (file.read(reinterpret_cast<char *>(image.bits()), size) != size ||
        Digest(image.constBits(), size) != digest)
        return std::nullopt;
    image.setDevicePixelRatio(milli / 1000.0);
    // Marked as used now, so that the pictures of the window's present size stay.
    if (kind_ == Kind::kCache)
        futimens(file.handle(), nullptr);
    return image;
}

void PictureStore::Keep(const QString &name, const QImage &image) {
    if (kind_ == Kind::kInstalled || image.isNull() || image.sizeInBytes() > kLargestPixels)
        return;
    if (!QDir(folder_).exists()) {
        // The pictures of earlier versions are not read again.
        QDir parent = QFileInfo(folder_).dir();
        for (const QString &old : parent.entryList({"pictures-*"}, QDir::Dirs))
            QDir(parent.filePath(old)).removeRecursively();
        if (!QDir().mkpath(folder_))
            return;
    }
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QByteArray header(kHeaderSize, '\0');
    std::memcpy(header.data(), kMagic.data(), 4);
    const auto put = [&](int at, quint32 value) { qToLittleEndian(value, header.data() + at); };
    put(4, static_cast<quint32>(image.width()));
    put(8, static_cast<quint32>(image.height()));
    put(12, static_cast<quint32>(image.format()));
    put(16, static_cast<quint32>(image.bytesPerLine()));
    put(20, static_cast<quint32>(qRound(image.devicePixelRatio() * 1000)));
    qToLittleEndian(Digest(image.constBits(), image.sizeInBytes()), header.data() + 24);
    // Written whole or not at all: a reader never sees half a file.
    QSaveFile file(folder_ + "/" + name);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(header);
    file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    if (!file.commit())
        return;
    bytes_ += header.size() + image.sizeInBytes();
    if (bytes_ > capacity_)
        Prune();
}

} // namespace quintaro::shell
