/*
 * Plays scripted sessions of the whole game and checks what the screen shows. The commands run in
 * order, so each line relies on the state that the ones above it left. The first test also asks
 * the driver's server, once its script has ended, which requests arrived.
 */
#include "autoplay/Screen.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "sandbox/server/DevServer.h"
#include "shell/scenes/GameScene.h"
#include "support/SourceDir.h"

#include <gtest/gtest.h>

namespace zovav {
namespace {

TEST(FriendsPopUpTest, AGiftIsAnnouncedOnlyWhenItIsSent) {
    Camera camera;
    Driver driver({.profileDir = sourceDir() / "tests/game/profiles"}, camera);
    driver.run(R"(server
                  device stranger
                  profile regular
                  device giver
                  profile regular
                  wait 1
                  tap friends-button
                  tap buttonSendGift
                  expect-text "Your gift is on its way!"
                  expect-no-text "Your gift is on its way!"
                  tap buttonSendGift
                  wait 0.5)");

    // The second tap must bring neither another announcement nor another request; the half second
    // at the end of the script gives either of them time to appear.
    EXPECT_TRUE(Screen::labels(driver.scene().node(), "Your gift").empty());
    EXPECT_EQ(driver.server().received("/play/request/send/").size(), 1U);
}

TEST(FriendsPopUpTest, ASuggestedPlayerIsListedUnderTheirOwnNameOnceTheySayYes) {
    Camera camera;
    Driver driver({.profileDir = sourceDir() / "tests/game/profiles"}, camera);
    // The same player is first listed under a placeholder and offered a gift. After the visit and
    // the tap on buttonAddFriend, the entry must carry the real name and ask for a life instead,
    // and the two checks for absence catch an old entry left beside the new one.
    driver.run(R"(profile regular
                  server
                  restart
                  wait-loaded
                  tap friends-button
                  expect-text "Someone"
                  expect buttonSendGift
                  tap buttonVisitFriend
                  expect-screen FriendVisitScene
                  expect-label friendName "Emily"
                  tap buttonAddFriend
                  wait 1
                  tap backButton
                  expect-screen WendrickFriendsPopUp
                  expect-text "Emily"
                  expect-no-text "Someone"
                  expect buttonAskLife
                  expect-no buttonSendGift)");
}

} // namespace
} // namespace zovav
