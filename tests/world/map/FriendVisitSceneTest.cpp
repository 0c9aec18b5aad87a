#include "world/map/FriendVisitScene.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "stage/input/Collider.h"
#include "support/SourceDir.h"
#include "world/map/IsoInput.h"

#include <gtest/gtest.h>

namespace zovav {
namespace {

class FriendVisitSceneTest : public testing::Test {
protected:
    FriendVisitScene& visit(std::vector<CompletedTask> tasks) {
        PlayerShort neighbour;
        neighbour.playerId = "p9";
        neighbour.nickname = "Emily";
        neighbour.completedTasks = std::move(tasks);
        FriendVisitScene::openVisitFriend({.friendInfo = neighbour});
        driver_.run("expect-screen FriendVisitScene");
        return dynamic_cast<FriendVisitScene&>(driver_.scene());
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(FriendVisitSceneTest, TheFriendsGardenIsDrawnAsTheirTasksLeftItAndNothingOnItAnswers) {
    driver_.run("profile regular");
    FriendVisitScene& scene = visit({{.taskId = 1, .serverId = 10}, {.taskId = 2, .serverId = 12}});
    driver_.run("wait 1");
    WorldRenderer& renderer = *scene.node().findFirst<WorldRenderer>();
    EXPECT_EQ(renderer.getStateGroup("front-weeds")->currentState, "cleared");
    EXPECT_EQ(renderer.getStateGroup("mailbox")->currentState, "blue");
    EXPECT_EQ(renderer.getStateGroup("fence")->currentState, "default");
    EXPECT_FALSE(renderer.areClicksAllowed);
    // A stranger, while the list has room.
    EXPECT_EQ(scene.friendsLayout(), FriendVisitScene::FriendsLayout::AddFriend);
}

TEST_F(FriendVisitSceneTest, BackTwiceLeadsToTheHubWithTheFriendsOnce) {
    driver_.run("profile regular");
    visit({});
    driver_.run("wait 1");
    Collider& back = *Screen::find("backButton").at(0)->component<Collider>();
    back.click();
    back.click();
    driver_.run("expect-screen WendrickFriendsPopUp\n wait 3\n expect-screen WendrickFriendsPopUp");
}

} // namespace
} // namespace zovav
