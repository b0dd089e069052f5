#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstring>
#include <filesystem>
#include <optional>

#include "core/platform/qt/SingleInstance.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Start = SingleInstance::Start;

// Short, so the socket's path stays within what a local socket may be named.
QString uniqueKey() { return QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128); }

QString qtPath(const fs::path& path) { return QString::fromStdString(path.string()); }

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

// Another program, running while the object lives.
class OtherProgram {
public:
    OtherProgram() : pid_(fork()) {
        if (pid_ == 0) {
            execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~OtherProgram() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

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

void writeLock(const QString& path, const QByteArray& content) {
    QFile lock(path);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(content);
}

// The name this process runs under, as a lock of a running copy names it.
QByteArray ownProgramName() {
    return QByteArray::fromStdString(fs::read_symlink("/proc/self/exe").filename().string());
}

// Every test runs with the runtime folder it chooses (none by default), and the user's private
// folder inside its own temporary folder; the variable is restored afterwards.
class SingleInstanceTest : public testing::Test {
protected:
    SingleInstanceTest()
        : runtime_(qgetenv("XDG_RUNTIME_DIR")), hadRuntime_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    ~SingleInstanceTest() override {
        if (hadRuntime_)
            qputenv("XDG_RUNTIME_DIR", runtime_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    QString privateFolder() const { return qtPath(folder / "config" / "Halvorn Group"); }

    TempFolder folder;

private:
    QByteArray runtime_;
    bool hadRuntime_;
};

}  // namespace

TEST_F(SingleInstanceTest, SecondStartRaisesTheFirstAndStepsBack) {
    const QString key = uniqueKey();
    std::optional<SingleInstance> first(std::in_place, key, privateFolder());
    int raised = 0;
    first->setRaiseHandler([&] { ++raised; });
    ASSERT_EQ(first->tryBecomeFirst(), Start::First);

    SingleInstance second(key, privateFolder());
    EXPECT_EQ(second.tryBecomeFirst(), Start::RaisedOther);
    waitForRaise(*first, raised);
    EXPECT_EQ(raised, 1);

    first.reset();
    SingleInstance third(key, privateFolder());
    EXPECT_EQ(third.tryBecomeFirst(), Start::First) << "the first copy has ended";
    SingleInstance fourth(key, privateFolder());
    EXPECT_EQ(fourth.tryBecomeFirst(), Start::RaisedOther);
}

// A lock whose process ended, is another program by now, or names no process at all guards
// nothing; a socket nobody listens on neither.
TEST_F(SingleInstanceTest, StaleAndForeignLocksAreTakenOver) {
    const OtherProgram other;
    ASSERT_GT(other.pid(), 0);
    struct Case {
        const char* name;
        QByteArray lock;
    };
    for (const Case& c : {Case{"Crashed", QByteArray::number(endedProcessId()) + "\nlumidex\n\n"},
                          Case{"AnotherProgram", QByteArray::number(other.pid()) + "\nlumidex\n\n"},
                          Case{"Garbage", "nic\n"}, Case{"Empty", ""}}) {
        SCOPED_TRACE(c.name);
        const QString key = uniqueKey();
        SingleInstance probe(key, privateFolder());
        writeLock(probe.lockFilePath(), c.lock);
        leaveDeadSocket(probe.serverName());

        SingleInstance first(key, privateFolder());
        ASSERT_EQ(first.tryBecomeFirst(), Start::First);
        int raised = 0;
        SingleInstance second(key, privateFolder());
        EXPECT_EQ(second.tryBecomeFirst(), Start::RaisedOther);
        waitForRaise(first, raised);
        EXPECT_EQ(raised, 1);
    }
}

// A running copy that does not answer is told, never a silent end.
TEST_F(SingleInstanceTest, AHeldLockWithoutAnAnsweringCopyIsNoticed) {
    const QString key = uniqueKey();
    SingleInstance probe(key, privateFolder());
    writeLock(probe.lockFilePath(),
              QByteArray::number(QCoreApplication::applicationPid()) + '\n' + ownProgramName() + "\n\n");
    SingleInstance second(key, privateFolder());
    EXPECT_EQ(second.tryBecomeFirst(), Start::NoneAnswered);
    EXPECT_TRUE(noCopyAnswersText(second.lockFilePath()).contains(second.lockFilePath()));
    EXPECT_TRUE(noCopyAnswersText(second.lockFilePath()).contains(QString::fromUtf8("neodpovídá")));
}

// Without a runtime folder of the user's own the lock lives in the private folder, made
// owner-only; never in the shared temporary folder where another user could plant one.
TEST_F(SingleInstanceTest, TheLockLivesOnlyInAFolderOfTheUser) {
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    const fs::path runtime = folder / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms(0700));
    struct Case {
        const char* name;
        std::optional<fs::path> runtime;
        QString expectedFolder;
    };
    for (const Case& c :
         {Case{"NoRuntimeFolder", std::nullopt, privateFolder()}, Case{"SharedRuntimeFolder", shared, privateFolder()},
          Case{"OwnRuntimeFolder", runtime, qtPath(runtime)}}) {
        SCOPED_TRACE(c.name);
        if (c.runtime)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(qtPath(*c.runtime)));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        SingleInstance only(uniqueKey(), privateFolder());
        ASSERT_EQ(only.tryBecomeFirst(), Start::First);
        EXPECT_EQ(QFileInfo(only.lockFilePath()).absolutePath(), c.expectedFolder);
        EXPECT_EQ(QFileInfo(only.serverName()).absolutePath(), c.expectedFolder);
        EXPECT_TRUE(QFile::exists(only.lockFilePath()));
    }
    EXPECT_EQ(fs::status(folder / "config" / "Halvorn Group").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(folder / "config").permissions(), fs::perms(0700));
}

TEST_F(SingleInstanceTest, KeysDoNotMeet) {
    SingleInstance one(uniqueKey(), privateFolder());
    SingleInstance other(uniqueKey(), privateFolder());
    EXPECT_EQ(one.tryBecomeFirst(), Start::First);
    EXPECT_EQ(other.tryBecomeFirst(), Start::First);
}
