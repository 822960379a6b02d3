/*
 * Plays wave files through one QSoundEffect per path, created on demand and kept in a map for as
 * long as the object lives. The constructor fills that map from the folder, and Start looks paths
 * up in it. One sound plays at a time, tracked by playing_.
 */
#include "platform/qt_sound_output.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QUrl>

namespace quintaro::shell {

QtSoundOutput::QtSoundOutput(const std::string &folder)
    : hasDevice_(!QMediaDevices::audioOutputs().isEmpty()) {
    if (!hasDevice_)
        return;
    const QDir dir(QString::fromStdString(folder));
    for (const QString &name : dir.entryList({"*.wav"}, QDir::Files))
        EffectFor(dir.filePath(name).toStdString());
}

QSoundEffect &QtSoundOutput::EffectFor(const std::string &path) {
    auto &effect = effects_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    return *effect;
}

void QtSoundOutput::Start(const std::string &path, int, bool loop, bool fileExists) {
    if (playing_) {
        playing_->stop();
        playing_ = nullptr;
    }
    // This comes before the device check, so a missing file asks for a beep even without an audio
    // output.
    if (!fileExists) {
        QApplication::beep();
        return;
    }
    if (!hasDevice_)
        return;
    QSoundEffect &effect = EffectFor(path);
    effect.setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect.play();
    playing_ = &effect;
}

} // namespace quintaro::shell
