#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zovav {

/// The read-only files that ship with the game, named relative to `environment().resourceDir`.
/// The ".json" of a name may be left out: "prices", "translations/de".
class Resources {
public:
    /// Nothing when there is no such resource, or the name leads out of the resource folder.
    static std::optional<std::filesystem::path> find(std::string_view name);

    static std::optional<std::string> read(std::string_view name);
};

} // namespace zovav
