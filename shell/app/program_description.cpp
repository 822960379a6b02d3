/*
 * Collects the program's own facts into one ProgramInfo: paths from Qt's application file path,
 * version and addresses from constants, languages and server from helpers. The QCoreApplication
 * must exist before the call, since the path comes from it.
 */
#include "program_description.h"

#include "desktop_locale.h"
#include "online/upgrade_build_settings.h"
#include "program_layout.h"
#include "program_settings.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quintaro::shell {

ProgramInfo DescribeProgram(const QStringList &arguments) {
    ProgramInfo info;
    const QFileInfo self(QCoreApplication::applicationFilePath());
    info.folder = QDir::cleanPath(self.absolutePath()).toStdString();
    info.exePath = self.absoluteFilePath().toStdString();
    // completeBaseName cuts only the last suffix, so "game.v2.bin" gives "game.v2".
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

} // namespace quintaro::shell
