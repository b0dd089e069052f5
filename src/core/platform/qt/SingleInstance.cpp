#include "core/platform/qt/SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr int kConnectWaitMs = 2000;

// The runtime folder is the user's own; the temporary folder is shared, hence the user id.
QString baseName(const QString& key) {
    QString name = key;
    for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = u'_';
    return name + u'-' + QString::number(::getuid());
}

// The session's runtime folder when there is one, else the shared temporary folder.
QString folder() {
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return QDir::tempPath();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString pathFor(const QString& key, const char* suffix) {
    return folder() + u'/' + baseName(key) + QLatin1String(suffix);
}

}  // namespace

SingleInstance::SingleInstance(const QString& key)
    : lockPath_(pathFor(key, ".lock")),
      serverName_(pathFor(key, ".socket")),
      lock_(lockPath_) {
    // The first copy may run for weeks: only a lock whose process is gone is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryBecomeFirst() {
    if (lock_.tryLock(0)) {
        listen();
        return true;
    }
    // When the lock cannot be taken for another reason (no writable folder) running
    // unguarded beats not running at all.
    if (lock_.error() != QLockFile::LockFailedError) return true;

    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (socket.waitForConnected(kConnectWaitMs)) {
        socket.write(kRaiseRequest);
        socket.waitForBytesWritten(kConnectWaitMs);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::listen() {
    // Holding the lock proves that a socket file left here belongs to a crashed copy.
    QLocalServer::removeServer(serverName_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) return;  // still the only copy; later ones just won't reach it
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readRequest(socket); });
            readRequest(socket);
        }
    });
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    if (!socket->canReadLine()) return;
    const QByteArray line = socket->readLine();
    if (line == kRaiseRequest && onRaise_) onRaise_();
    socket->disconnectFromServer();
}

void bringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
