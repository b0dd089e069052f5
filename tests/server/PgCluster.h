#pragma once

#include <memory>
#include <optional>
#include <string>

// A throw-away PostgreSQL cluster from Debian's postgresql package: made by initdb in a
// temporary folder, run as an unprivileged user (the package's "postgres" when the tests run
// as root) on a free port of 127.0.0.1, stopped and removed when the test program ends.
class PgCluster {
public:
    // The program's one cluster, started on first use; null when it cannot be, with the reason.
    static PgCluster* shared(std::string& whyNot);

    // A new, empty database of the cluster: its libpq address.
    std::string newDatabase();

    ~PgCluster();

private:
    PgCluster() = default;
    bool start(std::string& whyNot);
    // The command run as the cluster's owner; its exit status.
    int asOwner(const std::string& command) const;

    std::string bin_, folder_, owner_;
    int port_ = 0;
    int databases_ = 0;
};
