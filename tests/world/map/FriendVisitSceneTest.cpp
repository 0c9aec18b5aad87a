/*
 * Opens the scene that shows another player's garden and checks its map, pets, name plate, back
 * button and friend controls. A test loads a profile by script, changes the current player through
 * the Api where it needs to, and then calls the fixture's helper, which makes up a neighbour and
 * opens the scene. Script steps move the game along, while the expectations mostly read the
 * scene's objects directly.
 */
#include "world/map/FriendVisitScene.h"
#include "autoplay/Screen.h"
#include "backend/client/Api.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "social/friends/FriendsManager.h"
#include "stage/input/Collider.h"
#include "stage/widgets/Label.h"
#include "support/SourceDir.h"
#include "world/map/IsoInput.h"
#include "world/map/heroes/PetHeroes.h"

#include <gtest/gtest.h>

namespace zovav {
namespace {

class FriendVisitSceneTest : public testing::Test {
protected:
    // Fills a neighbour's record from the arguments, opens the visit and has the script confirm
    // the screen before the cast. Were another scene current, the cast to a reference would throw.
    // Use the result only while that scene is still the current one.
    FriendVisitScene& visit(std::vector<CompletedTask> tasks, std::string playerId = "p9",
                            std::string nickname = "Emily", PlayerMetaGame pets = {}) {
        PlayerShort neighbour;
        neighbour.playerId = std::move(playerId);
        neighbour.nickname = std::move(nickname);
        neighbour.completedTasks = std::move(tasks);
        neighbour.metaGame = std::move(pets);
        FriendVisitScene::openVisitFriend({.friendInfo = neighbour});
        driver_.run("expect-screen FriendVisitScene");
        return dynamic_cast<FriendVisitScene&>(driver_.scene());
    }

    // Declared ahead of the driver, which is constructed with it and so must also be destroyed
    // first.
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(FriendVisitSceneTest, TheFriendsGardenIsDrawnAsTheirTasksLeftItAndNothingOnItAnswers) {
    driver_.run("profile regular");
    // These two records decide the states below: the weeds and the mailbox have changed, while the
    // fence, which neither touches, keeps its default.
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

TEST_F(FriendVisitSceneTest, TheFriendsPetsWearWhatTheFriendChoseAndTheRestOfTheirDefaults) {
    driver_.run("profile regular");
    std::vector<CompletedTask> fourDays;
    // The pets depend on how far the garden has come, so tasks 1 to 28 are all marked as done.
    for (int taskId = 1; taskId <= 28; ++taskId) {
        fourDays.push_back({.taskId = taskId, .serverId = 10});
    }
    // The dog in the friend's chocolate fur; the visitor's own dog keeps its bow tie at home.
    PlayerMetaGame pets;
    pets.activeModifications[1] = {{ModificationType::Skin, 2}};
    // Set on the visitor only as a contrast: if the scene read the wrong player's choices, the
    // dogs would not show the default collar.
    Api::Instance().currentPlayer().metaGame.activeModifications[1] = {{ModificationType::Cloth, 7}};
    FriendVisitScene& scene = visit(fourDays, "p9", "Emily", pets);
    driver_.run("wait 1");

    std::vector<MetaGameHero3D*> dogs = scene.node().findAll<MetaGameHero3D>();
    // Leaves only pets with animal id 1, the key under which both players' choices were stored
    // above.
    std::erase_if(dogs, [](const MetaGameHero3D* pet) { return pet->getMetaGameAnimalId() != 1; });
    // With no dog on the map the loop below would check nothing and the test would pass.
    ASSERT_FALSE(dogs.empty());
    for (const MetaGameHero3D* dog : dogs) {
        EXPECT_EQ(dog->modification(ModificationType::Skin), "choc");
        EXPECT_EQ(dog->modification(ModificationType::Cloth), "collar");
    }
}

TEST_F(FriendVisitSceneTest, TheNamePlateHugsAShortNameAndShrinksALongOneToItsWidest) {
    driver_.run("profile regular");
    // Centred in a label as wide as the plate allows, a short name would stand far from the avatar.
    Label& shortName = *visit({}, "p1", "Emily Rose").node().find<Label>("friendName");
    // The node is as wide as its text, give or take 4 units, instead of taking the widest size
    // allowed.
    EXPECT_NEAR(shortName.node().width(), shortName.textSize().x, 4);

    Label& longName = *visit({}, "p2", "Maximiliana Wolkenstein-Ray").node().find<Label>("friendName");
    // The long name keeps within 480 by a smaller font and not by spilling over: the fitted size
    // is below the nominal one, and the text still fits.
    EXPECT_LE(longName.node().width(), 480);
    EXPECT_NEAR(longName.node().width(), longName.textSize().x, 4);
    EXPECT_LT(longName.fittedFontSize(), longName.fontSize());
    EXPECT_FALSE(longName.overflows());
}

TEST_F(FriendVisitSceneTest, FiveDifferentGardensVisitedMakeTheVisitorsAchievement) {
    driver_.run("profile regular");
    // Looks the achievement up afresh at each call. The enum's values count from 1 and the list
    // from 0, hence the subtraction.
    const auto achieved = [] {
        return AchievementsManager::Instance()
            .achievements()
            .at(static_cast<size_t>(AchievementType::VisitSomeFriends) - 1)
            .isAchieved();
    };
    // Five visits but four different gardens, since p1 comes twice; p5 below is the fifth.
    for (const char* playerId : {"p1", "p2", "p3", "p4", "p1"}) {
        visit({}, playerId);
    }
    EXPECT_FALSE(achieved());
    visit({}, "p5");
    EXPECT_TRUE(achieved());
}

TEST_F(FriendVisitSceneTest, BackTwiceLeadsToTheHubWithTheFriendsOnce) {
    driver_.run("profile regular");
    visit({});
    driver_.run("wait 1");
    Collider& back = *Screen::find("backButton").at(0)->component<Collider>();
    // No script step runs between the two clicks, so the second arrives while the first is still
    // being acted on.
    back.click();
    back.click();
    // The wait gives a second opening of the friends' window time to show itself before the screen
    // is checked again.
    driver_.run("expect-screen WendrickFriendsPopUp\n wait 3\n expect-screen WendrickFriendsPopUp");
}

TEST_F(FriendVisitSceneTest, AVisitorWithAFullListOnlyHearsOfTheLimit) {
    driver_.run("profile regular");
    std::vector<std::string>& friends = Api::Instance().currentPlayer().friends;
    // The list is filled with f1, f2 and so on before the scene opens, and the neighbour p9 is not
    // among them, so the limit alone decides the layout.
    for (int friendId = 1; friendId <= FriendsManager::MAX_FRIENDS; ++friendId) {
        friends.push_back(fmt::format("f{}", friendId));
    }
    FriendVisitScene& scene = visit({});
    EXPECT_EQ(scene.friendsLayout(), FriendVisitScene::FriendsLayout::AddFriendOverflow);
    driver_.run("tap buttonAddFriendOverflow\n expect-text \"Your list of friends is full\"");
    EXPECT_EQ(scene.friendsLayout(), FriendVisitScene::FriendsLayout::AddFriendOverflow);
    // The tap may only show the message; the list must be no longer than before.
    EXPECT_EQ(std::ssize(Api::Instance().currentPlayer().friends), FriendsManager::MAX_FRIENDS);
}

} // namespace
} // namespace zovav
