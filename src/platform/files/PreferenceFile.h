#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace zovav {

/// The file is not a sound preference database, and trying again will not help.
class DamagedPreferenceFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind `Preferences`. It is opened anew for each operation, so that one which was out of reach
/// is picked up as soon as it is back. Every operation throws on failure.
class PreferenceFile {
public:
    /// `std::monostate` stands for a removed key.
    using Value = std::variant<std::monostate, std::int32_t, std::string_view>;

    struct Row {
        std::string_view key;
        Value value;
    };

    explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    /// Visits the rows that can be read, and only then reports damage.
    void read(const std::function<void(const Row&)>& visit) const;

    /// Stores all of the rows or none.
    void write(std::span<const Row> rows) const;

    /// Renames the file to a name that is not taken, and returns that name.
    std::filesystem::path setAside() const;

private:
    std::filesystem::path path_;
};

} // namespace zovav
