/*
 * Hands out the artwork's pictures as images, drawn only when no kept copy is found. Fetch looks
 * in memory, then in the writable store, then in the installed pictures, and draws last; what it
 * draws goes into the store and into memory. Frames take a shorter path, by name, through the
 * store and the installed frames, and stay out of the memory map. The folders are optional, and
 * one set late does not affect pictures already in memory.
 */
#include "window/picture_cache.h"

#include "artwork/artwork.h"
#include "presentation/pictures.h"

#include <algorithm>
#include <optional>

namespace quintaro::shell {
namespace {

// The pictures that no rule swaps carry numbers of their own; the artwork names them.
std::optional<artwork::NamedPicture> NamedFor(int number) {
    using artwork::NamedPicture;
    switch (number) {
    case picture::kExitButton:
        return NamedPicture::ExitButton;
    case picture::kSetButton:
        return NamedPicture::SetButton;
    case picture::kHelpButton:
        return NamedPicture::HelpButton;
    case picture::kLogo:
        return NamedPicture::MakerLogo;
    case picture::kSoundOn:
        return NamedPicture::SpeakerOn;
    case picture::kSoundOff:
        return NamedPicture::SpeakerOff;
    case picture::kSpeechBubble:
        return NamedPicture::SpeechBubble;
    case picture::kTableBackground:
        return NamedPicture::TableBackground;
    case picture::kAboutBackground:
        return NamedPicture::AboutBackground;
    default:
        break;
    }
    // Seven numbers from kChipBase on map to chip pictures 0 to 6.
    if (number >= picture::kChipBase && number < picture::kChipBase + 7)
        return artwork::chipPicture(number - picture::kChipBase);
    return std::nullopt;
}

QImage Render(int number, qreal dpr) {
    if (const auto named = NamedFor(number))
        return artwork::renderNamed(*named, dpr);
    return artwork::renderPicture(number, dpr);
}

// Whole thousandths make the ratio an exact key and keep a decimal point out of the file name:
// 1.25 becomes 1250.
int Milli(qreal dpr) {
    return static_cast<int>(dpr * 1000 + 0.5);
}

} // namespace

QSize PictureCache::SizeOf(int number) {
    if (const auto named = NamedFor(number))
        return artwork::namedSize(*named);
    return artwork::pictureSize(number);
}

void PictureCache::KeepOnDisk(const QString &folder) {
    store_.emplace(folder);
}

void PictureCache::FindFramesAlsoIn(const QString &folder) {
    installedFrames_.emplace(folder, PictureStore::kDefaultCapacity,
                             PictureStore::Kind::kInstalled);
}

void PictureCache::FindPicturesAlsoIn(const QString &folder) {
    installedPictures_.emplace(folder, PictureStore::kDefaultCapacity,
                               PictureStore::Kind::kInstalled);
}

// The writable store wins over the installed frames; empty when neither has the name.
std::optional<QImage> PictureCache::KeptFrame(const QString &name) const {
    std::optional<QImage> frame = store_ ? store_->Load(name) : std::nullopt;
    if (!frame && installedFrames_)
        frame = installedFrames_->Load(name);
    return frame;
}

void PictureCache::KeepFrame(const QString &name, const QImage &frame) {
    // Without a store the frame is dropped; the installed folder is not written to.
    if (store_)
        store_->Keep(name, frame);
}

template <class Draw> const QImage &PictureCache::Fetch(const Key &key, Draw draw) {
    auto it = images_.find(key);
    if (it != images_.end())
        return it->second;
    // Picture 12 at ratio 1.5 is named 12-1500-0x0.qpic. The name holds the key alone, so changing
    // its form leaves files kept earlier unfound.
    const auto [number, milli, width, height] = key;
    const QString name =
        QStringLiteral("%1-%2-%3x%4.qpic").arg(number).arg(milli).arg(width).arg(height);
    std::optional<QImage> kept = store_ ? store_->Load(name) : std::nullopt;
    if (!kept && installedPictures_)
        kept = installedPictures_->Load(name);
    if (!kept) {
        // A picture found in the installed folder skips this, so it is not copied into the store.
        kept = draw();
        if (store_)
            store_->Keep(name, *kept);
    }
    return images_.emplace(key, std::move(*kept)).first->second;
}

const QImage &PictureCache::Picture(int number, qreal dpr) {
    // The size 0 by 0 stands for the picture's own size.
    return Fetch({number, Milli(dpr), 0, 0}, [&] { return Render(number, dpr); });
}

const QImage &PictureCache::Stretched(int number, QSize logicalSize, qreal dpr) {
    return Fetch({number, Milli(dpr), logicalSize.width(), logicalSize.height()}, [&] {
        const QSize own = SizeOf(number);
        QImage image;
        if (own.isValid() && own.width() > 0 && logicalSize.width() > 0) {
            // Drawn at the density that gives at least the control's size in device pixels
            // (never below the screen's own: the artwork draws for ratios of 1 and more),
            // then fitted exactly, so a picture is only ever scaled down.
            const qreal density =
                dpr * std::max<qreal>(1.0, qreal(logicalSize.width()) / own.width());
            // A picture 50 wide shown 120 wide at ratio 1.5 has density 3.6 and is drawn 180
            // pixels wide, just what is needed. Shown 30 wide, it is drawn at 1.5, 75 pixels, and
            // reduced to 45.
            image = Render(number, density)
                        .scaled(logicalSize * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // The picture was drawn for density, but its pixels now count at the screen's ratio:
            // 180 of them at 1.5 show 120 wide.
            image.setDevicePixelRatio(dpr);
        }
        return image;
    });
}

PictureCache &PictureCache::Shared() {
    // Made at the first call; folders set on it hold for everyone who uses it.
    static PictureCache cache;
    return cache;
}

} // namespace quintaro::shell
