#pragma once

#include <memory>
#include <string>

#include "server/ServerStore.h"

// The store --db names: a PostgreSQL database by its address ("postgresql://…"), else a
// SQLite file. Throws StoreError when it cannot be opened.
std::unique_ptr<ServerStore> openStore(const std::string& db);
