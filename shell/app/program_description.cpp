#include "program_description.h"

#include "desktop_locale.h"
#include "online/upgrade_build_settings.h"
#include "program_layout.h"
#include "program_settings.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quintaro::shell {

ProgramInfo DescribeProgram(const QStringList &arguments) {
    ProgramInfo info;
    const QFileInfo self(QCoreApplication::applicationFilePath());
    info.folder = QDir::cleanPath(self.absolutePath()).toStdString();
    info.exePath = self.absoluteFilePath().toStdString();
    info.exeName = self.completeBaseName().toStdString();
    LocateProgramFiles(info);
    info.versionMajor = kVersionMajor;
    info.versionMinor = kVersionMinor;
    info.versionRevision = kVersionRevision;
    info.commandLine = arguments.join(' ').toStdString();
    info.locale = MessagesLanguages();
    info.siteHost = UpgradeDefaultServer();
    info.contactAddress = kContactAddress;
    info.onlineGuideUrl = kOnlineGuideUrl;
    return info;
}

InstanceLock::InstanceLock() {
    // The user's own runtime folder when the session has one, else a name of the user's own
    // in the temporary folder.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
        folder = QDir::tempPath();
    const QString name = QString("quintaro-%1.lock").arg(getuid());
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    // The kernel lets the lock go when the program ends, however it ends: nothing is written
    // or synced to the disk, and no lock is left behind by a copy that was killed.
    fd_ = open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0)
        close(fd_);
}

} // namespace quintaro::shell
