#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// One running copy per user. The first copy holds a lock file and listens on a local
// socket; a later copy finds the lock held, asks the first over the socket to come to the
// front and is expected to end. A lock or socket left behind by a crashed copy is taken over.
class SingleInstance {
public:
    // The key names the lock and the socket; the user's id is added, so users don't meet.
    explicit SingleInstance(const QString& key);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the only copy (from now on it answers later copies). False when
    // another copy runs; it has been asked to come to the front.
    bool tryBecomeFirst();

    // Called in the first copy, on its event loop, when a later copy starts.
    void setRaiseHandler(std::function<void()> handler) { onRaise_ = std::move(handler); }

    const QString& lockFilePath() const { return lockPath_; }
    const QString& serverName() const { return serverName_; }

private:
    void listen();
    void readRequest(class QLocalSocket* socket);

    QString lockPath_;
    QString serverName_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onRaise_;
};

// Restores a minimised window and brings it to the front.
void bringToFront(QWidget& window);
