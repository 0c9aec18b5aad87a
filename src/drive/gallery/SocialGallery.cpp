/*
 * Registers gallery entries for friends, visits, invitations and log-in. The screens with several
 * friends are prepared by quitting the game, writing players straight into the development
 * server's store and waiting for the game to load again. Other entries are scripts, or open a
 * pop-up directly with sample data. Some scripts extend a shared string or open another entry by
 * its name, so names and final newlines matter.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/server/ServerStore.h"
#include "social/friends/FriendsManager.h"
#include "social/invite/InviteFriends.h"
#include "social/login/LogInPopUps.h"

namespace zovav {
namespace {

struct Neighbour {
    const char* nickname;
    int avatar;
    // The length of the player's level list, not a score: 212 becomes 212 entries of 100 each.
    int levels;
    // Also decides friendship: whoever sends a FriendRequest is left out of the player's friends.
    RequestType request;
};

/// Short names and long ones; the longest message, a friend request, comes with a long name.
constexpr Neighbour kNeighbours[] = {{"Marigold", 3, 212, RequestType::SendLives},
                                     {"Bramble", 7, 48, RequestType::AskLives},
                                     {"Wilhelmina the Magnificent", 9, 31, RequestType::Unknown},
                                     {"Bartholomew Honeysuckle", 5, 9, RequestType::FriendRequest}};

/// Gives the player friends, and perhaps their requests, then opens the pop-up as a player would.
void openAmongFriends(Driver& driver, bool withRequests) {
    driver.run("server\nprofile regular");
    // The store is edited between this quit and the wait for loading below, so the game that comes
    // up afterwards finds the new friends already there.
    driver.quit();
    driver.server().withStore([withRequests](ServerStore& store) {
        // Needs at least one player in the store. The id is taken before the loop adds the
        // neighbours, so it can't be one of those made here. This is a copy, and changes to it
        // count only once putPlayer writes it back.
        Player me = store.player(store.playerIds().front()).value();
        for (const Neighbour& neighbour : kNeighbours) {
            Player player = Accounts::createPlayer(neighbour.nickname, 0);
            player.nickname = neighbour.nickname;
            player.avatar = neighbour.avatar;
            player.level.assign(neighbour.levels, 100);
            store.putPlayer(player);
            // Three of the four neighbours become friends. Bartholomew is still stored as a
            // player, but is tied to this one only through his request, when requests are wanted.
            if (neighbour.request != RequestType::FriendRequest) {
                me.friends.push_back(player.playerId);
            }
            if (withRequests) {
                // All four neighbours get a request in table order, so with requests the player
                // ends up with three friends and four messages.
                me.requests.push_back(
                    {{}, player.playerId, player.nickname, player.avatar, "", neighbour.request, "", player.playerId});
            }
        }
        store.putPlayer(me);
    });
    driver.waitUntilLoaded();
    // Loaded friends are a condition of their own, waited for after the game has loaded and before
    // the friends button is tapped.
    driver.waitUntil("the friends to load", [] { return FriendsManager::Instance().areFriendsLoaded(); });
    // The first tap counts on the achievements pop-up being open once this profile has loaded.
    driver.run("tap WinAchievementsPopUp/closeButton\ntap friends-button");
}

} // namespace

void addSocialGallery(Gallery& gallery) {
    gallery.add("social/Friends-offline", "tap friends-button");
    // The development server's neighbour, who has restored the first four days of the garden.
    const std::string visit = "server\n restart\n wait-loaded\n tap friends-button\n tap buttonVisitFriend\n "
                              "expect-screen FriendVisitScene\n";
    gallery.add("social/FriendVisitScene", visit);
    gallery.add("social/FriendVisitScene-invited", visit + "tap buttonAddFriend").seconds = 0.5f;
    gallery
        .add("social/Friends",
             [](Driver& driver) {
                 openAmongFriends(driver, false);
                 driver.run("tap friend-row[1]/buttonSendLife");
             })
        .profile = "";
    gallery
        .add("social/Friends-noMessages",
             [](Driver& driver) {
                 openAmongFriends(driver, false);
                 driver.run("tap tabMessagesButton");
             })
        .profile = "";
    gallery.add("social/Friends-messages", [](Driver& driver) { openAmongFriends(driver, true); }).profile = "";
    // Their toasts are gone within a second.
    const auto addToast = [&gallery](std::string name, bool withRequests, std::string tap) {
        // The callback owns its tap script, moved in from the parameter, because addToast has
        // returned long before the entry is opened.
        Gallery::Entry& entry = gallery.add(std::move(name), [withRequests, tap = std::move(tap)](Driver& driver) {
            openAmongFriends(driver, withRequests);
            driver.run(tap);
        });
        entry.profile = "";
        entry.seconds = 0.5f;
    };
    addToast("social/Friends-gift", false, "wheel friends 10\ntap friend-row[0]/buttonSendGift");
    // Needs the requests: the row that it taps is a message.
    addToast("social/Friends-livesFull", true, "tap message-row[0]/acceptLifeButton");
    gallery.add("social/MergeProfilesPopUp", [](Driver& driver) {
        // The conflict is written out by hand, with two profiles far apart in their numbers, so no
        // second account has to be set up.
        const MergeProfileResult conflict{{}, false, "", {{{}, "p1", 1320, 0, 4}}, {{{}, "p2", 18450, 35, 212}}};
        MergeProfilesPopUp::createPopUp(driver.scene(), conflict);
    });
    gallery.add("social/SocialLogIn", [](Driver& driver) { SocialLogInPopUp::createPopUp(driver.scene()); });
    gallery.add("social/InviteForCoinsPopUp", [](Driver& driver) { InviteFriends::startRoute(driver.scene(), {}); });
    // Opens the entry above by name, so the two names must change together.
    gallery.add("social/InviteForCoinsPopUp-invited", "open social/InviteForCoinsPopUp\ntap continueButton").seconds =
        0.5f;
    const std::string offered = "social-network\nprofile regular\npass-levels 3\nrestart\nexpect log-in-coins-button";
    gallery.add("social/Hub-logInOffer", offered).profile = "";
    gallery.add("social/TestLogInSheet", offered + "\ntap log-in-coins-button").profile = "";
}

} // namespace zovav
