/*
 * Keeps the table of script commands, which the functions declared below fill on first use. A
 * caller finds a command by the first word of a line, checks the number of arguments against its
 * usage text, and then runs its action.
 */
#include "drive/Commands.h"

#include <algorithm>

#include <fmt/core.h>

namespace zovav {

// One function a file of commands/.
void addGameCommands(Commands& commands);
void addLevelCommands(Commands& commands);
void addStageCommands(Commands& commands);
void addSocialCommands(Commands& commands);
void addStoreCommands(Commands& commands);
void addPlayerCommands(Commands& commands);
void addWalletCommands(Commands& commands);
void addServiceCommands(Commands& commands);
void addTutorialCommands(Commands& commands);
void addMapCommands(Commands& commands);
void addPanelCommands(Commands& commands);

// Built once and constant afterwards. A new group needs both a declaration above and a call here.
const Commands& Commands::all() {
    static const Commands commands = [] {
        Commands table;
        addGameCommands(table);
        addLevelCommands(table);
        addStageCommands(table);
        addSocialCommands(table);
        addStoreCommands(table);
        addPlayerCommands(table);
        addWalletCommands(table);
        addServiceCommands(table);
        addTutorialCommands(table);
        addMapCommands(table);
        addPanelCommands(table);
        return table;
    }();
    return commands;
}

// The usage text is the rule itself: "expect-text TEXT [NAME]" has two spaces and one bracket, so
// it takes one or two arguments, and "repeat COUNT COMMAND..." takes two or more. A stray space in
// a usage would change the count.
bool Commands::Command::accepts(std::size_t argumentCount) const {
    const auto most = static_cast<std::size_t>(std::ranges::count(usage, ' '));
    const auto optional = static_cast<std::size_t>(std::ranges::count(usage, '['));
    return argumentCount >= most - optional && (argumentCount <= most || usage.find("...") != std::string::npos);
}

void Commands::add(std::string usage, std::string help, Needs needs, Action action) {
    std::string name = usage.substr(0, usage.find(' '));
    // A repeated name stops the building of the table, as `get` would only ever find the first.
    if (std::ranges::find(commands_, name, &Command::name) != commands_.end()) {
        throw std::logic_error("There are two commands named " + name);
    }
    commands_.push_back({std::move(name), std::move(usage), std::move(help), needs, std::move(action)});
}

const Commands::Command& Commands::get(std::string_view name) const {
    const auto found = std::ranges::find(commands_, name, &Command::name);
    if (found == commands_.end()) {
        throw ScriptFailure(fmt::format("unknown command '{}'; zovav-drive --commands lists them", name));
    }
    return *found;
}

} // namespace zovav
