/*
 * Keeps everything as text in one SQLite table, found by kind and key, with players as JSON under
 * a kind of their own. Every statement goes through `run`, which binds the arguments, steps to the
 * end and returns the first column of the rows. A statement commits by itself unless it runs
 * inside `inTransaction`, which keeps or undoes the work as a whole.
 */
#include "sandbox/server/ServerStore.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zovav {
namespace {

constexpr const char* kPlayers = "player";

/// SQLite would make a new file readable by all; its journals take the rights of this one, which holds every player.
void createOwnerOnly(const std::filesystem::path& file) {
    // The rights apply only when the file is created here; an existing database keeps its contents
    // and its rights.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
    }
    close(descriptor);
}

} // namespace

void ServerStore::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

ServerStore::ServerStore(const std::filesystem::path& file) {
    if (!file.empty()) {
        createOwnerOnly(file);
    }
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // Taken over before the status is looked at, because SQLite usually hands out a connection
    // even when opening fails, and it must be closed.
    connection_.reset(connection);
    if (status != SQLITE_OK) {
        throw std::runtime_error("Cannot open " + file.string() + ": " + sqlite3_errstr(status));
    }
    // The upsert in `put` needs this UNIQUE constraint: ON CONFLICT must name columns that have
    // one.
    run("CREATE TABLE IF NOT EXISTS entries (kind TEXT, key TEXT, value TEXT, UNIQUE (kind, key))");
}

std::vector<std::string> ServerStore::run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr);
    // Finalizes the statement on the way out, also when the error below is thrown.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    std::vector<std::string> column;
    if (status == SQLITE_OK) {
        int position = 0;
        for (const std::string_view argument : arguments) {
            // An empty view may hold a null pointer, which SQLite would bind as NULL. NULL equals
            // nothing, so `get` would miss the entry and `put` would add a second one.
            const char* text = argument.empty() ? "" : argument.data();
            // Positions count from 1. SQLITE_STATIC makes no copy, so the caller's text must last
            // until the stepping is done, which it does for the length of this call.
            sqlite3_bind_text64(prepared, ++position, text, argument.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
            column.emplace_back(text ? text : "");
        }
    }
    // A failed prepare skips the loop and arrives here too, as does a step that stopped on an
    // error.
    if (status != SQLITE_DONE) {
        throw std::runtime_error(std::string("The server's database failed: ") + sqlite3_errmsg(connection_.get()));
    }
    return column;
}

std::optional<std::string> ServerStore::get(std::string_view kind, std::string_view key) {
    const auto values = run("SELECT value FROM entries WHERE kind = ? AND key = ?", {kind, key});
    return values.empty() ? std::nullopt : std::optional(values.front());
}

void ServerStore::put(std::string_view kind, std::string_view key, std::string_view value) {
    // An update keeps the row's rowid, so a changed entry keeps its place in `keys` and `values`.
    run("INSERT INTO entries VALUES (?, ?, ?) ON CONFLICT (kind, key) DO UPDATE SET value = excluded.value",
        {kind, key, value});
}

void ServerStore::remove(std::string_view kind, std::string_view key) {
    run("DELETE FROM entries WHERE kind = ? AND key = ?", {kind, key});
}

std::vector<std::string> ServerStore::keys(std::string_view kind) {
    return run("SELECT key FROM entries WHERE kind = ? ORDER BY rowid", {kind});
}

std::vector<std::string> ServerStore::values(std::string_view kind) {
    return run("SELECT value FROM entries WHERE kind = ? ORDER BY rowid", {kind});
}

std::optional<Player> ServerStore::player(std::string_view playerId) {
    const auto record = get(kPlayers, playerId);
    return record ? std::optional(JSONObject::read<Player>(JSONObject(*record))) : std::nullopt;
}

void ServerStore::putPlayer(const Player& player) {
    put(kPlayers, player.playerId, recordOf(player).ToString());
}

std::vector<std::string> ServerStore::playerIds() {
    return keys(kPlayers);
}

JSONObject ServerStore::recordOf(const Player& player) {
    // The stored record and the one sent to the game are both made here, so the requests are in
    // both.
    return player.toJSON().set("requests", JSONArray::toArray(player.requests));
}

void ServerStore::inTransaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at once, not at the first write after some reads. It stands
    // outside the try, since a failed BEGIN leaves nothing to roll back. SQLite does not nest
    // transactions, so `work` must not call this method.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        run("ROLLBACK");
        throw;
    }
}

} // namespace zovav
