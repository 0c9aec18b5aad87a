#pragma once

#include "framework/core/Singleton.h"

#include <optional>
#include <string>
#include <string_view>

namespace zovav {

/// A shipped file that is missing or damaged leaves the game without a part of itself, such as a black map or a story
/// that ends early, so the first one found ends the game once its frame is over, with a message that names the file.
/// What the game can do without, a server's reply or the save, never comes here. Main thread only.
class UnreadableResources : public Singleton<UnreadableResources> {
public:
    /// `name` as `Resources` takes it.
    static void reportMissing(std::string_view name);
    static void reportDamaged(std::string_view name, std::string_view why);

    /// Throws the first report as a std::runtime_error.
    static void throwIfAny();

private:
    void report(std::string message);

    std::optional<std::string> first_;
};

} // namespace zovav
