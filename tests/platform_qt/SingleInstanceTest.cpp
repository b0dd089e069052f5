#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QUuid>
#include <cstring>
#include <optional>

#include "core/platform/qt/SingleInstance.h"

namespace {

QString uniqueKey() { return QStringLiteral("Lumidex test ") + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Runs the event loop until the first copy has been asked to come to the front.
void waitForRaise(SingleInstance& first, int& raised) {
    QEventLoop loop;
    first.setRaiseHandler([&] {
        ++raised;
        loop.quit();
    });
    if (raised == 0) loop.exec();
}

// A process id that surely ended: a child that exited and was reaped.
pid_t endedProcessId() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A socket file nobody listens on, as a crashed copy leaves it.
void leaveDeadSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(static_cast<size_t>(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
    ASSERT_TRUE(QFile::exists(path));
}

}  // namespace

TEST(SingleInstance, SecondStartRaisesTheFirstAndStepsBack) {
    const QString key = uniqueKey();
    std::optional<SingleInstance> first(std::in_place, key);
    int raised = 0;
    first->setRaiseHandler([&] { ++raised; });
    ASSERT_TRUE(first->tryBecomeFirst());

    SingleInstance second(key);
    EXPECT_FALSE(second.tryBecomeFirst());
    waitForRaise(*first, raised);
    EXPECT_EQ(raised, 1);

    first.reset();
    SingleInstance third(key);
    EXPECT_TRUE(third.tryBecomeFirst()) << "the first copy has ended";
    SingleInstance fourth(key);
    EXPECT_FALSE(fourth.tryBecomeFirst());
}

TEST(SingleInstance, LeftoversOfACrashedCopyAreTakenOver) {
    const QString key = uniqueKey();
    SingleInstance probe(key);
    {
        QFile lock(probe.lockFilePath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(endedProcessId()) + "\nlumidex\n\n");
    }
    leaveDeadSocket(probe.serverName());

    SingleInstance first(key);
    ASSERT_TRUE(first.tryBecomeFirst());
    int raised = 0;
    SingleInstance second(key);
    EXPECT_FALSE(second.tryBecomeFirst());
    waitForRaise(first, raised);
    EXPECT_EQ(raised, 1);
}

TEST(SingleInstance, KeysDoNotMeet) {
    SingleInstance one(uniqueKey());
    SingleInstance other(uniqueKey());
    EXPECT_TRUE(one.tryBecomeFirst());
    EXPECT_TRUE(other.tryBecomeFirst());
}
