// Other players, and the stand-in social network.

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "framework/core/Threads.h"
#include "platform/Environment.h"
#include "platform/ports/Ports.h"
#include "sandbox/StandInSocial.h"
#include "social/friends/FriendsManager.h"

namespace zovav {
namespace {

using enum Commands::Needs;

// The order matters: the game quits and its process-wide state is reset while the old folder is
// still set, and only then does the environment move to the new save.
void switchDevice(Driver& driver, const Arguments& args) {
    driver.quit();
    resetProcessState();
    std::filesystem::path& dataDir = environment().dataDir;
    // Changes only the last part of the path, in the environment itself, so the saves lie side by
    // side. Going back to an earlier NAME goes back to its folder.
    dataDir.replace_filename("device-" + args.text(0));
    // The same name gives the same seed again within one run of the program; std::hash promises no
    // more than that.
    environment().seed = std::hash<std::string>()(args.text(0));
}

void befriendStranger(Driver& driver, const Arguments&) {
    FriendsManager& friends = FriendsManager::Instance();
    // The suggestion below is asked for only once the friends have loaded.
    driver.waitUntil("the friends to load", [&] { return friends.areFriendsLoaded(); });
    const auto stranger = friends.getRandomFriend();
    // The empty case is tested first because the second test dereferences the result.
    if (!stranger || !friends.canAddFriend(*stranger)) {
        throw ScriptFailure("there is nobody to send a friend request to");
    }
    friends.sendFriendRequest(*stranger);
}

} // namespace

void addSocialCommands(Commands& commands) {
    commands.add("social-network", "Plugs in the stand-in social network, from the next launch on", Nothing,
                 [](Driver&, const Arguments&) { ports().social = std::make_shared<StandInSocial>(); });
    commands.add("device NAME", "Closes the game and moves to another save, as on a second machine", Nothing,
                 switchDevice);
    commands.add("befriend-stranger", "Sends a friend request to the next suggested player", Loaded, befriendStranger);
}

} // namespace zovav
