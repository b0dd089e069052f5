/*
 * Runs a private PostgreSQL server in a temporary folder for the tests and gives out new databases
 * on it. shared() tries to start it once per process and keeps the reason if that fails, so the
 * tests can be skipped with an explanation. start() finds the programs, creates the data folder
 * and waits for the server; the destructor stops it and deletes the folder. The server's programs
 * are run through asOwner(), which changes the user when the tests run as root.
 */
#include "server/PgCluster.h"

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <glob.h>
#include <cstdlib>
#include <filesystem>

#include "server/PgDatabase.h"

namespace {

namespace fs = std::filesystem;

// The newest installed server's programs.
std::string serverPrograms() {
    // glob() sorts the paths, so with versions 15 and 16 installed the last one belongs to 16. The
    // result is empty when nothing matches.
    glob_t found{};
    std::string bin;
    if (glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &found) == 0 && found.gl_pathc > 0)
        bin = fs::path(found.gl_pathv[found.gl_pathc - 1]).parent_path().string();
    globfree(&found);
    return bin;
}

// Binding to port 0 makes the system choose a free port. The socket is closed again so that the
// server can take it; 0 means that none was found.
int freePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(s);
    return port;
}

}  // namespace

PgCluster* PgCluster::shared(std::string& whyNot) {
    static std::unique_ptr<PgCluster> cluster;
    static std::string reason;
    static bool tried = false;
    // A failed start is not repeated: later callers get null and the same reason at once.
    if (!tried) {
        tried = true;
        cluster.reset(new PgCluster);
        if (!cluster->start(reason)) cluster.reset();
    }
    whyNot = reason;
    return cluster.get();
}

// Returns 0 only if the command succeeded. Its output is thrown away, so the callers make their
// own message.
int PgCluster::asOwner(const std::string& command) const {
    const std::string line = owner_.empty() ? command : "runuser -u " + owner_ + " -- " + command;
    return std::system((line + " >/dev/null 2>&1").c_str());
}

bool PgCluster::start(std::string& whyNot) {
    bin_ = serverPrograms();
    if (bin_.empty()) {
        whyNot = "PostgreSQL is not installed (Debian's postgresql package); its tests are skipped";
        return false;
    }
    // An array and not a pointer to a literal, because mkdtemp() writes the final name over the
    // X's.
    char folder[] = "/tmp/lumidex-pg-XXXXXX";
    if (!mkdtemp(folder)) {
        whyNot = "no temporary folder for the cluster";
        return false;
    }
    folder_ = folder;
    // PostgreSQL refuses to run as root: the package's own user owns the cluster then.
    if (geteuid() == 0) {
        const passwd* user = getpwnam("postgres");
        // mkdtemp() makes a folder only its creator may enter, so it has to be handed to the user
        // who will run the server.
        if (!user || chown(folder, user->pw_uid, user->pw_gid) != 0) {
            whyNot = "running as root without the postgres user to own the cluster";
            return false;
        }
        owner_ = "postgres";
    }
    port_ = freePort();
    const std::string data = folder_ + "/data";
    if (asOwner(bin_ + "/initdb -D " + data + " -A trust -U lumidex --no-sync") != 0) {
        whyNot = "initdb failed";
        return false;
    }
    // The socket goes into the temporary folder, as the default place may not be writable for this
    // user. The settings that protect data in a crash are off for speed, since the data is thrown
    // away.
    const std::string options = "-p " + std::to_string(port_) + " -k " + folder_ +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off";
    // -w waits up to 60 seconds until the server accepts connections, so newDatabase() can connect
    // right after.
    if (asOwner(bin_ + "/pg_ctl -D " + data + " -l " + folder_ + "/log -w -t 60 -o '" + options + "' start") != 0) {
        whyNot = "the cluster did not start (see " + folder_ + "/log)";
        return false;
    }
    return true;
}

std::string PgCluster::newDatabase() {
    const std::string server = "postgresql://lumidex@127.0.0.1:" + std::to_string(port_) + "/";
    const std::string name = "t" + std::to_string(++databases_);
    // The new database does not exist yet, so the connection goes to "postgres". The name comes
    // from a counter (t1, t2 and so on), which keeps it unique within the cluster.
    PgConnection(server + "postgres").execute(("CREATE DATABASE " + name).c_str());
    return server + name;
}

PgCluster::~PgCluster() {
    // An immediate stop skips the orderly shutdown, which is enough as the files are deleted next.
    // It comes first so that no server is still writing to them.
    if (port_ != 0) asOwner(bin_ + "/pg_ctl -D " + folder_ + "/data -m immediate -w stop");
    // With an error code remove_all() reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}
