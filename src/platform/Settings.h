#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zovav {

/// Hosts, page addresses, ids and keys. `content/settings.conf` names them all and is built in as the defaults;
/// a user's file overrides single lines of it. Many values are secrets: never log one.
class Settings {
public:
    /// "settings.conf" in `environment().configDir`.
    static std::filesystem::path userFile();

    /// The defaults.
    Settings();

    /// Applies the "name = value" lines of the file, if it exists. A bad line is logged by number and skipped.
    void overrideFrom(const std::filesystem::path& file);

    /// These throw for a name that the defaults lack.
    const std::string& text(std::string_view name) const;
    int number(std::string_view name) const;
    void set(std::string_view name, std::string value);

private:
    struct Entry {
        std::string value;
        bool isNumber = false;
    };

    const Entry& entry(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

/// The settings of this process. Change them only while no worker thread runs.
Settings& settings();

} // namespace zovav
