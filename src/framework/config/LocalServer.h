#pragma once

#include <optional>
#include <string>

namespace zovav {

/// The developer's own machine that a debug build plays against: the setting "debug.host".
struct LocalServer {
    /// Its host, or nothing in a release build or when the setting is empty.
    static std::optional<std::string> getServerUrl();
};

} // namespace zovav
