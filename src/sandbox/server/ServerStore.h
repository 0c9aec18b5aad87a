#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/player/Player.h"

struct sqlite3;

namespace zovav {

/// The development server's data: texts by kind and key in one SQLite table. Every operation throws on failure.
class ServerStore {
public:
    /// An empty path keeps everything in memory.
    explicit ServerStore(const std::filesystem::path& file);

    std::optional<std::string> get(std::string_view kind, std::string_view key);
    void put(std::string_view kind, std::string_view key, std::string_view value);
    void remove(std::string_view kind, std::string_view key);
    /// In the order in which they were first put.
    std::vector<std::string> keys(std::string_view kind);
    std::vector<std::string> values(std::string_view kind);

    std::optional<Player> player(std::string_view playerId);
    void putPlayer(const Player& player);
    std::vector<std::string> playerIds();

    /// The record as the server keeps and sends it, with the keys that the game only reads.
    static JSONObject recordOf(const Player& player);

    /// Runs `work` so that all of its changes are kept or, if it throws, none.
    void inTransaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    /// The first column of each row.
    std::vector<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace zovav
