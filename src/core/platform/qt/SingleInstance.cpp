#include "core/platform/qt/SingleInstance.h"

#include <unistd.h>

#include <QFile>
#include <QLocalSocket>
#include <QWidget>

#include "core/PrivateFiles.h"
#include "core/SharedFolders.h"

namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr int kConnectWaitMs = 2000;

QString baseName(const QString& key) {
    QString name = key;
    for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = u'_';
    return name + u'-' + QString::number(::getuid());
}

std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A lock another user could plant or remove guards nothing, hence never the shared /tmp.
// Without any folder there is no lock, and the program runs unguarded.
QString basePath(const QString& key, const QString& privateFolder) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool ownRuntime = !runtime.isEmpty() && !othersCanWriteInto(localPath(runtime));
    if (!ownRuntime && (privateFolder.isEmpty() || !makeFolderPath(localPath(privateFolder)))) return {};
    return (ownRuntime ? runtime : privateFolder) + u'/' + baseName(key);
}

QString withSuffix(const QString& base, const char* suffix) {
    return base.isEmpty() ? base : base + QLatin1String(suffix);
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, const QString& privateFolder)
    : base_(basePath(key, privateFolder)),
      lockPath_(withSuffix(base_, ".lock")),
      serverName_(withSuffix(base_, ".socket")),
      lock_(lockPath_) {
    // The first copy may run for weeks: only a lock whose process is gone, or is another
    // program by now, is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Start SingleInstance::tryBecomeFirst() {
    if (lock_.tryLock(0)) {
        listen();
        return Start::First;
    }
    // When the lock cannot be taken for another reason (no writable folder) running
    // unguarded beats not running at all.
    if (lock_.error() != QLockFile::LockFailedError) return Start::First;
    if (askRunningCopy()) return Start::RaisedOther;
    // A lock that names no process at all (cut short, or not made by a lock) guards nothing.
    // Removing it fails while the copy that is making it still holds it open.
    qint64 pid = 0;
    QString host, application;
    if (!lock_.getLockInfo(&pid, &host, &application) && lock_.removeStaleLockFile() && lock_.tryLock(0)) {
        listen();
        return Start::First;
    }
    return Start::NoneAnswered;
}

bool SingleInstance::askRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kConnectWaitMs)) return false;
    socket.write(kRaiseRequest);
    const bool sent = socket.waitForBytesWritten(kConnectWaitMs);
    socket.disconnectFromServer();
    return sent;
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

QString noCopyAnswersText(const QString& lockPath) {
    return QString::fromUtf8(
               "Orvanta Lumidex je podle zámku už spuštěný, ale spuštěná kopie programu neodpovídá.\n"
               "Ukončete ji, případně počkejte, až se ukončí. Pokud program opravdu neběží, smažte soubor "
               "zámku\n%1\na spusťte program znovu.")
        .arg(lockPath);
}

void bringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
