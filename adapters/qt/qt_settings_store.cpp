#include "qt_settings_store.h"

#include "file_size_limit.h"
#include "ports/file_system.h"
#include "user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>

#include <cerrno>
#include <iostream>
#include <map>
#include <optional>

namespace quintaro {
namespace {

QString KeyOf(const std::string &section, const std::string &key) {
    return QString::fromStdString(section + "/" + key);
}

// The number of keys in each group as the lines of the file state them ("" for keys outside a
// group or under [General]). Group and key names are compared as written, so an escaped name
// counts as a mismatch, which only costs an extra copy aside.
std::map<QString, int> KeysPerGroupInText(const QByteArray &text) {
    std::map<QString, int> keys;
    QString group;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            group = QString::fromUtf8(line.mid(1, line.lastIndexOf(']') - 1));
            if (group.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                group.clear();
            continue;
        }
        ++keys[group];
    }
    return keys;
}

std::map<QString, int> KeysPerGroupRead(QSettings &settings) {
    std::map<QString, int> keys;
    if (const auto outside = settings.childKeys().size())
        keys[QString()] = static_cast<int>(outside);
    for (const QString &group : settings.childGroups()) {
        settings.beginGroup(group);
        keys[group] = static_cast<int>(settings.allKeys().size());
        settings.endGroup();
    }
    return keys;
}

// QSettings keeps only the keys it could read from a damaged file and drops the rest on the
// next write; a trailing backslash or an unclosed quote even joins lines silently, so that the
// keys after it land in another group. A file that does not read back whole is therefore
// copied aside first: nothing the player had is lost.
void KeepDamagedFile(QSettings &settings, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();
    if (settings.status() != QSettings::FormatError &&
        KeysPerGroupInText(text) == KeysPerGroupRead(settings))
        return;
    const QString aside = path + ".corrupt";
    QFile::remove(aside);
    QFile::copy(path, aside);
}

bool AlreadyStored(QSettings &settings, const std::string &section,
                   const SettingsStore::Values &values) {
    for (const auto &[key, value] : values) {
        const QVariant stored = settings.value(KeyOf(section, key));
        if (!stored.isValid() || stored.toString() != QString::fromStdString(value))
            return false;
    }
    return true;
}

// QSettings waits for the lock beside the file without end (a folder of that name keeps it
// waiting for ever), so the lock is first tried here for at most this long, and let go for
// QSettings to take; a lock that cannot be taken fails the write instead.
constexpr int kLockWaitMs = 3000;

QLockFile LockOf(const QString &file) {
    return QLockFile(file + ".lock");
}

// The temporary copies that QSettings writes beside a file before it renames one over it:
// <file>.ini.XXXXXX. A program killed in the middle of a write leaves its copy behind. While
// the file's lock is held, no write is under way, so every such copy is a leftover.
void RemoveLeftoverCopies(const std::string &folder) {
    static const QRegularExpression kCopy("^(.+\\.ini)\\.[A-Za-z0-9]{6}$");
    const QDir dir(QString::fromStdString(folder));
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch copy = kCopy.match(name);
        if (!copy.hasMatch())
            continue;
        QLockFile lock = LockOf(dir.filePath(copy.captured(1)));
        if (lock.tryLock(0))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(ConfigHome().empty() ? "" : ConfigHome() + "/quintaro") {}

QtSettingsStore::QtSettingsStore(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty())
        RemoveLeftoverCopies(folder_);
}

std::string QtSettingsStore::FileOf(const std::string &app) const {
    return folder_ + "/" + app + ".ini";
}

// QSettings writes a copy beside the file and renames it over the file, so both the file and its
// folder must be writable.
bool QtSettingsStore::Unwritable(const std::string &file) {
    const QFileInfo target(QString::fromStdString(file));
    const QFileInfo folder(QString::fromStdString(folder_));
    const bool unwritable =
        (target.exists() && !target.isWritable()) || (folder.exists() && !folder.isWritable());
    if (unwritable && toldUnwritable_.insert(file).second)
        std::cerr << program_invocation_short_name << ": " << file
                  << " is read-only: the settings are kept as they are and changes are not "
                     "stored\n";
    return unwritable;
}

bool QtSettingsStore::TooLarge(const std::string &file) {
    if (!LargerThan(file, kLargestTextFile))
        return false;
    if (toldTooLarge_.insert(file).second)
        ReportTooLarge(file, kLargestTextFile);
    return true;
}

std::string QtSettingsStore::Read(const std::string &app, const std::string &section,
                                  const std::string &key, const std::string &fallback) {
    const std::string file = FileOf(app);
    if (folder_.empty() || TooLarge(file))
        return fallback;
    QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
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
    if (folder_.empty())
        return false;
    const std::string file = FileOf(app);
    const QString path = QString::fromStdString(file);
    const bool tooLarge = TooLarge(file);
    // One reading of the file serves every check below: a later QSettings object over the
    // unchanged file would not report its format error again.
    std::optional<QSettings> settings;
    if (!tooLarge) {
        settings.emplace(path, QSettings::IniFormat);
        // Writing what is stored already would only rewrite the file (and a damaged one in
        // QSettings' reading of it).
        if (AlreadyStored(*settings, section, values))
            return true;
    }
    // A read-only file is the player's: it is neither written nor copied aside as damaged (the
    // values of a failed write would linger in QSettings' cache and differ from the file).
    if (Unwritable(file))
        return false;
    {
        // The lock lies beside the file: its folder is made first, as QSettings would.
        QDir().mkpath(QString::fromStdString(folder_));
        QLockFile lock = LockOf(path);
        if (!lock.tryLock(kLockWaitMs))
            return false;
        // Kept whole for the player, moved rather than copied, and never read.
        if (tooLarge) {
            QFile::remove(path + ".corrupt");
            if (!QFile::rename(path, path + ".corrupt"))
                return false;
        }
    }
    if (!settings)
        settings.emplace(path, QSettings::IniFormat);
    KeepDamagedFile(*settings, path);
    for (const auto &[key, value] : values)
        settings->setValue(KeyOf(section, key), QString::fromStdString(value));
    settings->sync();
    // A format error stays reported from the reading of a damaged file; the write itself only
    // fails with an access error.
    return settings->status() != QSettings::AccessError;
}

} // namespace quintaro
