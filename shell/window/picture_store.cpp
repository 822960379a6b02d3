#include "window/picture_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <array>
#include <cstring>

namespace quintaro::shell {
namespace {

// "QPIC", then width, height, format, bytes per line and the pixel density x 1000 as
// little-endian 32-bit numbers, a 64-bit FNV-1a digest of the pixels, then the pixels.
constexpr std::array<char, 4> kMagic = {'Q', 'P', 'I', 'C'};
constexpr qsizetype kHeaderSize = 4 + 5 * 4 + 8;
// No picture of the game comes near this; a larger header is damage.
constexpr qint64 kLargestPixels = 64 * 1024 * 1024;

quint64 Digest(const uchar *bytes, qsizetype size) {
    quint64 hash = 1469598103934665603ULL;
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ULL;
    }
    return hash;
}

quint32 Read32(const char *at) {
    return qFromLittleEndian<quint32>(at);
}

} // namespace

PictureStore::PictureStore(const QString &folder) : folder_(folder + "/" + Version()) {}

QString PictureStore::Version() {
    return QStringLiteral("pictures-" QUINTARO_ARTWORK_VERSION "-qt") +
           QString::fromLatin1(qVersion());
}

std::optional<QImage> PictureStore::Load(const QString &name) const {
    QFile file(folder_ + "/" + name);
    if (!file.open(QIODevice::ReadOnly))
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
    return image;
}

void PictureStore::Keep(const QString &name, const QImage &image) const {
    if (image.isNull() || image.sizeInBytes() > kLargestPixels)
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
    file.commit();
}

} // namespace quintaro::shell
