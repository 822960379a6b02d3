#include "single_table.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quintaro::shell {
namespace {

// A later start waits this long for the running table to answer or to end (an upgrade starts
// the new version while the old one is still ending).
constexpr int kWaitForTableMs = 10000;
constexpr int kAnswerMs = 2000;
// The time between two tries while the running table neither answers nor ends.
constexpr int kRetryMs = 100;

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
    // Each try is a step of the program's own event loop, run before the game starts: the
    // socket's answer or refusal, the lock let go, or the deadline ends the wait, whichever
    // comes first.
    QLocalSocket socket;
    const auto done = [] { QCoreApplication::exit(); };
    QTimer nextTry, noAnswer, deadline;
    nextTry.setSingleShot(true);
    noAnswer.setSingleShot(true);
    deadline.setSingleShot(true);
    bool shown = false;
    const auto tryAgain = [&] {
        // Not listening yet, or ending: soon it listens or lets the lock go.
        noAnswer.stop();
        if (!nextTry.isActive())
            nextTry.start(kRetryMs);
    };
    QObject::connect(&nextTry, &QTimer::timeout, &socket, [&] {
        if (TakeLock()) {
            done();
            return;
        }
        socket.abort();
        noAnswer.start(kAnswerMs);
        socket.connectToServer(socketPath_);
    });
    QObject::connect(&socket, &QLocalSocket::connected, &socket,
                     [&] { socket.write("show " + token + "\n"); });
    QObject::connect(&socket, &QLocalSocket::readyRead, &socket, [&] {
        if (!socket.canReadLine())
            return;
        shown = socket.readLine().trimmed() == "shown";
        if (shown)
            done();
        else
            tryAgain();
    });
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &socket, tryAgain);
    QObject::connect(&noAnswer, &QTimer::timeout, &socket, tryAgain);
    QObject::connect(&deadline, &QTimer::timeout, &socket, done);
    if (!TakeLock()) {
        deadline.start(kWaitForTableMs);
        nextTry.start(0);
        QCoreApplication::exec();
    }
    return shown || held_;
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
