#include "program_description.h"

#include "online/upgrade_build_settings.h"
#include "program_layout.h"
#include "program_settings.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    info.siteHost = UpgradeDefaultServer();
    info.contactAddress = kContactAddress;
    info.onlineGuideUrl = kOnlineGuideUrl;
    return info;
}

InstanceLock::InstanceLock() {
    // The user's own runtime folder when the session has one, else a name of the user's own
    // in the temporary folder.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::tempPath();
    const QString name = QString("quintaro-%1.lock").arg(getuid());
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(name));
    held_ = lock_->tryLock(0);
}

} // namespace quintaro::shell
