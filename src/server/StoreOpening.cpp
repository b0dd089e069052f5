/*
 * Chooses the PostgreSQL store for a PostgreSQL address, otherwise the SQLite store.
 */
#include "server/StoreOpening.h"

#include "server/PgStore.h"
#include "server/SqliteStore.h"

std::unique_ptr<ServerStore> openStore(const std::string& db) {
    if (isPostgresAddress(db)) return std::make_unique<PgStore>(db);
    return std::make_unique<SqliteStore>(db);
}
