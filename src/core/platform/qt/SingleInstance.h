#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// One running copy per user. The first copy holds a lock file and listens on a local
// socket; a later copy finds the lock held, asks the first over the socket to come to the
// front and is expected to end. A lock or socket left behind by a crashed copy, or a lock
// naming a process that is not this program, is taken over.
class SingleInstance {
public:
    enum class Start {
        First,         // the only copy; from now on it answers later copies
        RaisedOther,   // another copy runs and has been asked to come to the front
        NoneAnswered,  // the lock is held but no copy answers: a hung copy, or a lock from elsewhere
    };

    // The key names the lock and the socket; the user's id is added, so users don't meet. They
    // live in the session's runtime folder, or in privateFolder (created owner-only) when there
    // is no runtime folder of the user's own: never in a folder others can write into.
    SingleInstance(const QString& key, const QString& privateFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Start tryBecomeFirst();

    // Called in the first copy, on its event loop, when a later copy starts.
    void setRaiseHandler(std::function<void()> handler) { onRaise_ = std::move(handler); }

    const QString& lockFilePath() const { return lockPath_; }
    const QString& serverName() const { return serverName_; }

private:
    bool askRunningCopy();
    void listen();
    void readRequest(class QLocalSocket* socket);

    QString base_;  // the folder and the name, without a suffix
    QString lockPath_;
    QString serverName_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onRaise_;
};

// What the user is told when the lock is held and no copy answers.
QString noCopyAnswersText(const QString& lockPath);

// Restores a minimised window and brings it to the front.
void bringToFront(QWidget& window);
