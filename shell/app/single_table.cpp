#include "single_table.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quintaro::shell {
namespace {

// A later start waits this long for the running table to answer or to end (an upgrade starts
// the new version while the old one is still ending).
constexpr int kWaitForTableMs = 10000;
constexpr int kAnswerMs = 2000;

// Names of the user's own: the runtime folder when the session has one, else the temporary
// folder with the user's number; one name per settings folder.
QString PathFor(const QString &settingsFolder, const char *suffix) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString prefix = "quintaro-";
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir()) {
        folder = QDir::tempPath();
        prefix += QString::number(getuid()) + "-";
    }
    const QByteArray home = QFileInfo(settingsFolder).absoluteFilePath().toUtf8();
    const QString key =
        QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex())
            .left(16);
    return QDir(folder).filePath(prefix + key + suffix);
}

} // namespace

SingleTable::SingleTable(const QString &settingsFolder)
    : lockPath_(PathFor(settingsFolder, ".lock")), socketPath_(PathFor(settingsFolder, ".socket")) {
    const QByteArray path = QFile::encodeName(lockPath_);
    // Nothing is written or synced to the disk.
    fd_ = open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    TakeLock();
}

SingleTable::~SingleTable() {
    server_.close();
    if (fd_ >= 0)
        close(fd_);
}

bool SingleTable::TakeLock() {
    held_ = held_ || (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0);
    return held_;
}

bool SingleTable::ShowRunningTable() {
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN").isEmpty()
                                 ? qgetenv("DESKTOP_STARTUP_ID")
                                 : qgetenv("XDG_ACTIVATION_TOKEN");
    const QDeadlineTimer deadline(kWaitForTableMs);
    while (!TakeLock() && !deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(kAnswerMs)) {
            socket.write("show " + token + "\n");
            if (socket.waitForBytesWritten(kAnswerMs) && socket.waitForReadyRead(kAnswerMs) &&
                socket.readLine().trimmed() == "shown")
                return true;
        }
        // Not listening yet, or ending: soon it listens or lets the lock go.
        QThread::msleep(100);
    }
    return held_;
}

void SingleTable::Listen(std::function<bool(const QString &activationToken)> show) {
    if (!held_)
        return;
    // Only the lock's holder listens: a socket left by a table that crashed is its own.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_))
        return;
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, show] {
        while (QLocalSocket *caller = server_.nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller,
                             &QLocalSocket::deleteLater);
            QObject::connect(caller, &QLocalSocket::readyRead, caller, [caller, show] {
                if (!caller->canReadLine())
                    return;
                const QByteArray line = caller->readLine(256).trimmed();
                const bool shown = line.startsWith("show") && show(QString::fromUtf8(line.mid(5)));
                caller->write(shown ? "shown\n" : "ending\n");
                caller->disconnectFromServer();
            });
        }
    });
}

} // namespace quintaro::shell
