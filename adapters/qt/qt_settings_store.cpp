#include "qt_settings_store.h"

#include "user_folders.h"

#include <QFile>
#include <QSettings>

namespace quintaro {
namespace {

QString KeyOf(const std::string &section, const std::string &key) {
    return QString::fromStdString(section + "/" + key);
}

// QSettings keeps only the keys it could read from a damaged file and drops the rest on
// the next write, so such a file is copied aside first: nothing the player had is lost.
void KeepDamagedFile(QSettings &settings, const QString &path) {
    settings.allKeys();
    if (settings.status() != QSettings::FormatError)
        return;
    const QString aside = path + ".corrupt";
    QFile::remove(aside);
    QFile::copy(path, aside);
}

} // namespace

QtSettingsStore::QtSettingsStore() : folder_(ConfigHome() + "/quintaro") {}

std::string QtSettingsStore::FileOf(const std::string &app) const {
    return folder_ + "/" + app + ".ini";
}

std::string QtSettingsStore::Read(const std::string &app, const std::string &section,
                                  const std::string &key, const std::string &fallback) {
    QSettings settings(QString::fromStdString(FileOf(app)), QSettings::IniFormat);
    const QVariant value = settings.value(KeyOf(section, key));
    if (!value.isValid())
        return fallback;
    return value.toString().toStdString();
}

bool QtSettingsStore::Write(const std::string &app, const std::string &section,
                            const std::string &key, const std::string &value) {
    return WriteAll(app, section, {{key, value}});
}

// QSettings replaces the file as a whole on sync, so the values land together or not at all.
bool QtSettingsStore::WriteAll(const std::string &app, const std::string &section,
                               const Values &values) {
    const QString path = QString::fromStdString(FileOf(app));
    QSettings settings(path, QSettings::IniFormat);
    KeepDamagedFile(settings, path);
    for (const auto &[key, value] : values)
        settings.setValue(KeyOf(section, key), QString::fromStdString(value));
    settings.sync();
    // A format error stays reported from the reading of a damaged file; the write itself only
    // fails with an access error.
    return settings.status() != QSettings::AccessError;
}

} // namespace quintaro
