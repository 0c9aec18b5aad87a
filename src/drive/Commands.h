#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Script.h"

namespace zovav {

class Driver;

/// The words that scripts are written in.
class Commands {
public:
    using Action = std::function<void(Driver&, const Arguments&)>;

    /// How far the game must have come; the driver sees to it before the command runs.
    enum class Needs {
        Nothing,
        /// The game is launched, unless it is running already.
        Launched,
        /// As well, the loading screen has gone, so that the managers and a scene are there.
        Loaded,
    };

    struct Command {
        std::string name;
        /// The name and the arguments: "tap NAME", "expect-text TEXT [NAME]", "repeat COUNT COMMAND...".
        std::string usage;
        std::string help;
        Needs needs;
        Action action;

        bool accepts(std::size_t argumentCount) const;
    };

    /// The commands of every folder.
    static const Commands& all();

    void add(std::string usage, std::string help, Needs needs, Action action);

    /// Throws `ScriptFailure` for an unknown name.
    const Command& get(std::string_view name) const;
    const std::vector<Command>& list() const { return commands_; }

private:
    std::vector<Command> commands_;
};

} // namespace zovav
