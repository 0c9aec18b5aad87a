/*
 * Drives characters through the controller, through named or hand-built acts and through maps that
 * create their own family, and reads many outcomes from the fixture's string of results. There the
 * kind of ending follows the letter of its act, so one comparison checks order, number and kind. A
 * test starts with a heroine already standing on point 1 and moves her first where it needs a
 * distance. Several checks come in pairs on both sides of a time or a distance and so pin down a
 * limit.
 */
#include "world/map/ClickAction.h"
#include "world/map/HeroesFixture.h"
#include "world/map/Isometric.h"
#include "world/map/SnapshotPanel.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldStateInfo.h"
#include "world/map/config/MapConfig.h"
#include "world/map/heroes/Butterflies.h"

#include <set>

namespace zovav {
namespace {

class HeroesTest : public HeroesFixture {
protected:
    HeroesTest() {
        heroes->initMainHero(WorldHerosController::MapInitMode::Async);
        hero = heroes->mainHero();
    }

    /// A second character, drawn like the heroine, standing at the porch.
    Hero3D* addSecondHero() {
        // The new id needs a place and a template before getHero can make the character. It
        // appears on the heroine's own point, so tests move it away before they compare the two.
        renderer->world()->heroSpawningPoints.insert_or_assign("Second", "porch");
        heroes->heroTemplate = [](const std::string& id) -> std::string {
            return id == "Hero" || id == "Second" ? "test-hero" : id == "Butterfly" ? "test-butterfly" : "";
        };
        return heroes->getHero("Second");
    }

    Hero3D* hero = nullptr;
};

TEST_F(HeroesTest, TheHeroineStandsOnHerSpawningPointFacingTheViewer) {
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->id(), "Hero");
    EXPECT_EQ(at(*hero), renderer->world()->graph->getVertex(1)->position);
    EXPECT_FLOAT_EQ(hero->walkContorller->getTargetRotation(), WalkController::FACE_CAMERA_ANGLE);
    EXPECT_TRUE(hero->hasAction("Reset") && hero->hasAction("ReturnToTrack") && hero->hasAction("Sit"));
    EXPECT_FALSE(heroes->getHero("Nobody"));
    EXPECT_EQ(heroes->heroes().size(), 1u) << "a missing template leaves no entry";
}

TEST_F(HeroesTest, OnAFriendsMapTheFamilyStaysAtHome) {
    // A second controller on the same map keeps its own list, so the heroine made by the
    // constructor does not count here.
    WorldHerosController visit(*renderer);
    visit.heroTemplate = heroes->heroTemplate;
    renderer->world()->heroSpawningPoints.insert_or_assign("Granny", "porch");
    // Granny has a valid place and a template and is still not made on a friend's map. The
    // visitor's place names a track that no point bears, which is what the log has to mention.
    renderer->world()->heroSpawningPoints.insert_or_assign("Visitor", "lost");
    const FriendWorldStateInfo friendsMap{PlayerShort()};
    visit.initMainHero(WorldHerosController::MapInitMode::Async, &friendsMap);
    EXPECT_FALSE(visit.mainHero());
    EXPECT_TRUE(visit.heroes().empty());
    EXPECT_THAT(logText(), testing::HasSubstr("GraphId is missing can't create hero=lost"));
}

TEST_F(HeroesTest, ATimedPoseWithAPropHoldsItThenGoesBackToIdle) {
    hero->runHeroAction(
        HeroAction::appendWaitTime(
            std::make_shared<HeroAction_PlayAnimationWithObject>("sitting", "test-cup", 0.1f, false), 4.7f),
        note('a'));
    runFrames(1);
    EXPECT_TRUE(hero->heldObject());
    EXPECT_TRUE(hero->isBusy());
    // 4.6 seconds after the first frame is short of the 4.7 second wait, and another 0.2 takes it
    // past. The last 0.2 gives the character time to get back to idle.
    runSeconds(4.6f);
    EXPECT_EQ(heard, "");
    runSeconds(0.2f);
    EXPECT_EQ(heard, "aS");
    EXPECT_FALSE(hero->heldObject());
    runSeconds(0.2f);
    EXPECT_FALSE(hero->isBusy());
}

TEST_F(HeroesTest, ActionsByNameReportMisuseAsResults) {
    // No frame is run in this test, so the four results come within the calls themselves.
    hero->runHeroActionByName("", {}, note('a'));
    hero->runHeroActionByName("Fly", {}, note('b'));
    // "Sit" without an object has to be turned down before its maker runs, because the maker reads
    // the object.
    hero->runHeroActionByName("Sit", {}, note('c'));
    hero->runHeroActionByName("Nothing", {}, note('d'));
    EXPECT_EQ(heard, "aFbFcFdC");
    EXPECT_THAT(logText(), testing::HasSubstr("The action Fly is missing"));
}

TEST_F(HeroesTest, ANewActionEndsTheOneRunningFirstAndAWalkingOneFails) {
    // Point 5 is opposite the bench, which leaves a walk of half the ring still going on when
    // "Wave" comes.
    putAt(*hero, 5);
    hero->runHeroActionByName("Dance", {}, note('a'));
    EXPECT_EQ(heard, "");
    hero->runHeroActionByName("Sit", {&object("bench")}, note('b'));
    EXPECT_EQ(heard, "aC");
    EXPECT_TRUE(hero->isWalking());
    EXPECT_TRUE(reserved());
    // Breaking off the walk makes the approach fail, and the list with it, so b ends in F where
    // the dance ended in C. The route is free again as soon as the call returns.
    hero->runHeroActionByName("Wave", {}, note('c'));
    EXPECT_EQ(heard, "aCbF");
    EXPECT_FALSE(hero->isWalking());
    EXPECT_FALSE(reserved());
    runSeconds(1.5f);
    EXPECT_EQ(heard, "aCbFcS");
}

TEST_F(HeroesTest, AListCancelledWhileWaitingIsCancelledAndTheCharacterReset) {
    putAt(*hero, 3);
    hero->runHeroActionByName("Sit", {&object("bench")}, note('a'));
    ASSERT_TRUE(runUntil([this] { return hero->heldObject() != nullptr; }));
    EXPECT_LT(glm::distance(at(*hero), glm::vec3(3, 0, 0)), 0.05f);
    // The cup in hand shows that the walk is over and the list is in its 2 second wait, so it ends
    // in C and not in F. The second cancel finds nothing to end and adds nothing.
    hero->cancelActiveAction();
    hero->cancelActiveAction();
    EXPECT_EQ(heard, "aC");
    EXPECT_FALSE(hero->heldObject());
}

TEST_F(HeroesTest, ReactionsNeedingAnObjectAreOfferedOnlyWhereTheCharacterCanReachIt) {
    EXPECT_THAT(hero->getReactionsAbleToPerform(&object("bench"), ClickActionCategory::Bench_Left),
                testing::ElementsAre("Sit"));
    EXPECT_THAT(hero->getReactionsAbleToPerform(&object("bush"), ClickActionCategory::Bush), testing::IsEmpty())
        << "1.2 from the ring";
    // Starts as true, so a false shows that the callback has been called, and called at once.
    bool answered = true;
    hero->onWorldObjectClick(&object("bush"), ClickActionCategory::Bush, [&answered](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);

    // The lock also covers acts that need no object: "Smell" can be done from anywhere and is
    // refused all the same.
    hero->setShouldBeIdle(true);
    EXPECT_FALSE(hero->canReactToAction(ClickActionCategory::Flowers));
    EXPECT_TRUE(hero->getSelfPerformingActions().empty());
    hero->onWorldObjectClick(&object("flowers"), ClickActionCategory::Flowers, [&answered](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
}

TEST_F(HeroesTest, PhrasesAreSaidWhereThereIsAListAndStoppedWhenCancelled) {
    // With no phrase the act succeeds on the spot, so it is over before the second one starts and
    // is not cancelled by it.
    hero->runHeroAction(std::make_shared<HeroAction_DialogBatch>("hero_nothing"), note('a'));
    hero->runHeroAction(std::make_shared<HeroAction_DialogBatch>("hero_flowers"), note('b'));
    EXPECT_EQ(heard, "aS");
    EXPECT_EQ(phrasesShown, 1);
    hero->cancelActiveAction();
    EXPECT_EQ(heard, "aSbC");
    EXPECT_EQ(phrasesStopped, 1);
    // The fixture's bubble answers after 1 second, so 1.5 seconds let that answer arrive after the
    // cancel.
    runSeconds(1.5f);
    EXPECT_EQ(heard, "aSbC") << "the bubble's late answer reaches nobody";
}

TEST_F(HeroesTest, PlacingWithNoGraphPointInReachFailsAndLeavesTheCharacterWhereItIs) {
    Node& far = renderer->node().addChild("far");
    auto& farAway = far.add<IsoTransform>();
    // About 25 units from the nearest way point. The two moves below differ in their last flag,
    // and both have to refuse such a target.
    farAway.setPosition({20, 0, 20});
    const glm::vec3 before = at(*hero);
    hero->runHeroAction(std::make_shared<HeroAction_MoveTo>(&farAway, WalkTargetAction::Auto, false), note('a'));
    hero->runHeroAction(std::make_shared<HeroAction_MoveTo>(&farAway, WalkTargetAction::Auto, true), note('b'));
    EXPECT_EQ(heard, "aFbF");
    EXPECT_EQ(at(*hero), before);

    // This is 17 units outside the ring, since point 1 lies at x 3.
    hero->walkContorller->isoTr->setPosition({20, 0, 0});
    hero->runHeroAction(std::make_shared<HeroAction_ReturnToTrack>(), note('c'));
    EXPECT_EQ(heard, "aFbFcF") << "6 units or more from the ring";
}

TEST_F(HeroesTest, AMoveEndsAtItsFinalPosition) {
    putAt(*hero, 4);
    auto move =
        std::make_shared<HeroAction_MoveTo>(object("bench").objectTransform.get(), WalkTargetAction::Auto, true);
    // The place lies off the ring and inside the bench's box, so the way points alone could not
    // lead there. The exact comparison below shows that the character ends on it and not merely
    // near it.
    move->setFinalPosition({3.4f, 0, 0.1f});
    hero->runHeroAction(move, note('a'));
    ASSERT_TRUE(runUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard, "aS");
    EXPECT_EQ(at(*hero), glm::vec3(3.4f, 0, 0.1f));
}

TEST_F(HeroesTest, HidingAWalkingCharacterEndsItsWalkOnceAndFreesItsRoute) {
    putAt(*hero, 5);
    hero->runHeroActionByName("Sit", {&object("bench")}, note('a'));
    runFrames(2);
    ASSERT_TRUE(reserved());
    // Hiding one character by id takes it out of the controller, so hero is not used after this.
    // The extra frames look for a second report.
    heroes->hideHero("Hero");
    EXPECT_EQ(heard, "aF");
    EXPECT_FALSE(reserved());
    runFrames(2);
    EXPECT_EQ(heard, "aF");
    EXPECT_TRUE(heroes->heroes().empty());
}

TEST_F(HeroesTest, AHiddenCharacterGivesBackTheWayItWasWalking) {
    putAt(*hero, 5);
    hero->runHeroActionByName("Sit", {&object("bench")}, note('a'));
    runFrames(2);
    ASSERT_TRUE(reserved());
    // Hiding the whole group keeps the characters and switches their nodes off, so hero stays
    // usable. The second call has no walk left to end and must not report again.
    heroes->hideAllHeroes();
    heroes->hideAllHeroes();
    EXPECT_EQ(heard, "aF");
    EXPECT_FALSE(reserved());
    EXPECT_FALSE(hero->node().isActive());
    heroes->showAllHeroes();
    EXPECT_TRUE(hero->node().isActive());
}

TEST_F(HeroesTest, ACharacterThatGoesWithItsMapReportsWhatItWasDoing) {
    hero->runHeroActionByName("Wave", {}, note('a'));
    // Granny has no spawning point in this world, yet this call makes her.
    Hero3D* granny = heroes->getCustomControlledHero("Granny");
    ASSERT_TRUE(granny);
    EXPECT_EQ(granny->walkContorller->heroTrack, TrackHeroType::Granny);
    granny->runHeroActionByName("Dance", {}, note('b'));
    // Neither act has run out: the wave lasts a second and the dance has no end of its own. Both
    // reports therefore come from the map's destruction.
    renderer->node().destroy();
    runFrames(2);
    EXPECT_EQ(heard, "aCbC");
}

TEST_F(HeroesTest, TheFirstWalkComesAboutThreeSecondsAfterTheCharacterIsMadeAndNothingStartsWhileOff) {
    // Moves time on in planner-sized steps and asks the planner after each one, stopping at the
    // first walk or act. The time is rounded up to whole steps.
    const auto walkedBy = [this](float seconds) {
        for (float t = 0; t < seconds; t += WorldHerosController::WAKE_SECONDS) {
            runSeconds(WorldHerosController::WAKE_SECONDS);
            heroes->manageHeroes();
            if (hero->isWalking() || hero->activeAction()) {
                return true;
            }
        }
        return false;
    };
    // The two calls add up, so the first walk has to fall between about 2.9 and 3.5 seconds.
    EXPECT_FALSE(walkedBy(2.9f));
    EXPECT_TRUE(walkedBy(0.6f));

    hero->cancelActiveAction();
    runSeconds(0.2f);
    // The switch is static and shared by all controllers, so it has to be set back before the test
    // ends, or later tests would find the planner off. The check in between is an EXPECT, which
    // lets the test go on to that line even if it fails.
    WorldHerosController::isTurnedOff = true;
    EXPECT_FALSE(walkedBy(10));
    WorldHerosController::isTurnedOff = false;
    heroes->pauseHeroesAnimations();
    EXPECT_FALSE(walkedBy(10));
    heroes->resumeHeroesAnimations();
    EXPECT_TRUE(walkedBy(1));
}

TEST_F(HeroesTest, TheFlockGrowsOnlyWhenFewButterfliesWouldLeaveMostSpotsFree) {
    struct Case {
        int flock;
        int spots;
        std::size_t made;
    };
    // The results fit flock < spots / 2 in whole numbers: 7 / 2 is 3, which is not more than 3,
    // while 8 / 2 is 4 and lets three be made. A flock of one tips in the same way between 3 and 4
    // spots.
    for (const Case c : {Case{3, 6, 0}, Case{3, 7, 0}, Case{3, 8, 3}, Case{1, 3, 0}, Case{1, 4, 1}}) {
        keepBeds(c.spots);
        ASSERT_EQ(heroes->getButterfliesActionObjects().size(), static_cast<std::size_t>(c.spots));
        WorldButterflies flock(*heroes, c.flock);
        EXPECT_EQ(flock.butterflies().size(), c.made) << c.flock << " of " << c.spots;
        for (ButterflyController* butterfly : flock.butterflies()) {
            EXPECT_EQ(butterfly->state(), ButterflyController::State::FlyingToDestination)
                << "sent on to another free spot at once";
        }
        flock.destroyButterflies();
        runFrames(1);
    }
}

TEST_F(HeroesTest, AButterflyClimbsFliesOverSlowsAndSinksToItsSpot) {
    keepBeds(1);
    SerObject& start = object("bed0");
    // The clone is a spot of its own, 2 units along x. It is held here until the butterfly has
    // landed, because takeDirection gets a bare pointer.
    auto spot = start.clone();
    spot->position = start.position + glm::vec3(2, 0, 0);
    Node* made = Templates::Instance().instantiate("test-butterfly", renderer->node());
    auto* butterfly = made->findFirst<ButterflyController>();
    runFrames(1);
    butterfly->isoTransform()->setPosition(start.position);
    butterfly->takeDirection(spot.get());
    float highest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // Sampled while waiting, since the height has sunk again by the time the butterfly
            // rests.
            highest = std::max(highest, butterfly->isoTransform()->Position().y);
            return butterfly->state() == ButterflyController::State::Resting;
        },
        30));
    EXPECT_NEAR(highest, ButterflyController::FLY_UP_HEIGHT, 0.02f);
    EXPECT_LT(glm::distance(butterfly->isoTransform()->Position(), spot->position), 0.06f);
    EXPECT_GE(butterfly->restTime, 2.9f);
    // This butterfly was made straight from the template and nobody hands it a new direction, so
    // it stays ready once its rest is over.
    runSeconds(7.1f);
    EXPECT_EQ(butterfly->state(), ButterflyController::State::ReadyToGetDirection);
}

TEST_F(HeroesTest, APoseThatLastsThroughWalkingIsWalkedAtOnceAndAtItsOwnPace) {
    auto carry = std::make_shared<HeroAction_CustomWalkAnimation>();
    carry->animationName = "carry_ball";
    carry->objectPrefab = "test-cup";
    carry->speed = 0.5f;
    carry->planWalking = true;
    // Success here means that the pose has been taken up, not that it is over: the report comes at
    // once, while the object, the pace and the walk mode stay until resetActions.
    hero->runHeroAction(carry, note('a'));
    EXPECT_EQ(heard, "aS");
    EXPECT_TRUE(hero->isWalking()) << "the planner sent her at once";
    EXPECT_EQ(hero->whenToWalk, WalkMode::WalkAllTheTime);
    EXPECT_FLOAT_EQ(hero->walkContorller->getWalkingSpeed(), 0.5f);
    runFrames(2);
    EXPECT_TRUE(hero->heldObject()) << "walking does not reset the pose";
    EXPECT_EQ(hero->animator->currentState(), "carry_ball");

    hero->resetActions();
    EXPECT_FALSE(hero->heldObject());
    EXPECT_EQ(hero->whenToWalk, WalkMode::WhenNotBusy);
    EXPECT_FLOAT_EQ(hero->walkContorller->getWalkingSpeed(), 1);
}

TEST_F(HeroesTest, ALineIsAddedWithItsChanceOnly) {
    // Chances of 1 and 0 take luck out of the test; the difference of one entry is the line
    // itself.
    for (const auto& [chance, lists] : std::vector<std::pair<float, std::size_t>>{{1, 5}, {0, 4}}) {
        const auto made = std::dynamic_pointer_cast<HeroAction_List>(HeroAction::appendDialogOrWaitTime(
            std::make_shared<HeroAction_PlayAnimation>("sniffing", 0.1f, false), 1, "hero_flowers", chance, 1,
            std::make_shared<HeroAction_RotateToCamera>()));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->actions.size(), lists) << chance;
    }
}

TEST_F(HeroesTest, TheMapsOwnCharactersWaitOutOfSightWhileItIsAStillPicture) {
    Node& frozen = stage().root().addChild("frozen");
    frozen.setSize(stage().screenSize());
    auto& panel = frozen.add<SnapshotPanel>();
    WorldRenderer& own = frozen.addChild("camera").add<WorldCamera>().node().addChild("world").add<WorldRenderer>();
    stage().finishFrame();
    own.drawWorld(world.clone(), {}, 1);
    own.world()->heroSpawningPoints.insert_or_assign("Hero", "porch");
    // This controller belongs to the new map's renderer and not to the fixture, as it is the one
    // that has to answer to the panel above it.
    WorldHerosController& family = own.heroesController();
    family.heroTemplate = heroes->heroTemplate;
    family.initMainHero(WorldHerosController::MapInitMode::DebugSync);
    Hero3D* heroine = family.mainHero();
    ASSERT_TRUE(heroine);

    // The signals are raised by hand, so the test needs no picture to be taken.
    panel.signalOnFreeze.raise();
    EXPECT_TRUE(heroine->isTemporaryHidden());
    EXPECT_FALSE(family.animationsAllowed());
    panel.signalOnThaw.raise();
    EXPECT_FALSE(heroine->isTemporaryHidden());
    EXPECT_TRUE(family.animationsAllowed());
}

TEST_F(HeroesTest, TheMapPlacesTheCharactersOfItsConfigurationAndTellsThemOfTaps) {
    show(R"(<node class="MapConfig">
      <MapDictionary id="heroes" kind="template">
        <data.entry name="Hero" template="test-hero"/>
        <data.entry name="Butterfly" template="test-butterfly"/>
      </MapDictionary>
    </node>)");
    takeErrors("Wrong dictionary type");
    Node& other = stage().root().addChild("other");
    other.setSize(stage().screenSize());
    WorldRenderer& own = other.addChild("camera").add<WorldCamera>().node().addChild("world").add<WorldRenderer>();
    other.add<IsoInput>();
    stage().finishFrame();
    auto copy = world.clone();
    // The place has to be in the world before drawWorld, which makes the characters itself here.
    // The fixture can set it after drawing because a separate call creates its heroine.
    copy->heroSpawningPoints.insert_or_assign("Hero", "porch");
    own.drawWorld(std::move(copy), {}, 1);
    Hero3D* heroine = own.heroesController().mainHero();
    ASSERT_TRUE(heroine);
    EXPECT_EQ(at(*heroine), own.world()->graph->getVertex(1)->position);
    ASSERT_TRUE(own.heroesController().butterflies());
    EXPECT_TRUE(runUntil([heroine] { return heroine->isWalking() || heroine->activeAction(); }, 6))
        << "the map's own planner keeps her busy";

    // Clears what the planner started and puts her opposite the bench, so the walk seen after the
    // tap comes from the tap.
    heroine->cancelActiveAction();
    putAt(*heroine, 5);
    SerObject& bench = *own.getIsoById("bench");
    ASSERT_TRUE(bench.objectTransform->clickActionCache);
    // Goes through the object's own click action and not straight to the controller, which covers
    // the link between the two.
    static_cast<ClickAction&>(*bench.objectTransform->clickActionCache).onClick();
    EXPECT_TRUE(heroine->isWalking()) << "off to sit on the bench";
    own.destroyWorld();
    runFrames(1);
    EXPECT_TRUE(stage().root().findAll<Hero3D>().size() == 1u) << "only the fixture's own heroine is left";
}

TEST_F(HeroesTest, ATapSendsOnlyTheNearestCharacterThatCanAnswerIt) {
    Hero3D* second = addSecondHero();
    ASSERT_TRUE(second);
    // The bench is nearest to point 1: the second character stands one edge from there at 2, the
    // heroine four edges away at 5.
    putAt(*hero, 5);
    putAt(*second, 2);
    heroes->onObjectClick(object("bench"), ClickActionCategory::Bench_Left);
    EXPECT_TRUE(second->isWalking());
    EXPECT_FALSE(hero->isWalking() || hero->activeAction());

    second->setShouldBeIdle(true);
    second->cancelActiveAction();
    heroes->onObjectClick(object("bench"), ClickActionCategory::Bench_Left);
    EXPECT_TRUE(hero->isWalking()) << "the nearer one is idle-locked";
    heroes->onObjectClick(object("bush"), ClickActionCategory::Bush);
    EXPECT_TRUE(hero->isWalking()) << "nobody can reach the bush, and nobody is disturbed";
}

TEST_F(HeroesTest, AWalkerKeepsOutOfTheWayOfACharacterStandingOnTheRing) {
    Hero3D* second = addSecondHero();
    ASSERT_TRUE(second);
    // Only walks: with no objects to use, every act is one done on the spot.
    keepBeds(0);
    object("bench").is_black = true;
    // Busy with a dance of its own, it stands where it is: between the points in view, 1, 2, 7 and 8.
    putAt(*second, 8);
    second->runHeroActionByName("Dance", {}, {});
    // The dancer stays put, so one reading serves for the whole test, and the last check makes
    // sure of it. Closeness is measured on the screen because the rule is about what is drawn: the
    // walker is too near when it is within 0.7 sideways and 1.7 up or down at once.
    const glm::vec3 standing = Isometric::IsoToScreen(at(*second));
    std::set<int> reached;
    for (int round = 0; round < 400; ++round) {
        runSeconds(WorldHerosController::WAKE_SECONDS);
        heroes->manageHeroes();
        const glm::vec3 walker = Isometric::IsoToScreen(at(*hero));
        ASSERT_FALSE(std::abs(walker.x - standing.x) < 0.7f && std::abs(walker.y - standing.y) < 1.7f)
            << "drawn over the one standing, at round " << round;
        for (const auto& [id, vertex] : renderer->world()->graph->getAllVertex()) {
            // Sampled once a round, so a point passed between two samples is not noted; what
            // gathers here is where she was found at the end of a round.
            if (glm::distance(vertex->position, at(*hero)) < 0.01f) {
                reached.insert(id);
            }
        }
    }
    // The dancer's point, and 7 beyond it, stay out of reach; 2, on the other side, does not.
    EXPECT_EQ(reached, (std::set<int>{1, 2}));
    EXPECT_EQ(at(*second), renderer->world()->graph->getVertex(8)->position);
}

TEST_F(HeroesTest, APlayersOwnMapStartsItsCharactersWhereTheTaskBookSays) {
    show(R"(<node class="MapConfig">
      <MapDictionary id="heroes" kind="template"><data.entry name="Hero" template="test-hero"/></MapDictionary>
    </node>)");
    takeErrors("Wrong dictionary type");
    // The world cloned below has no spawning point for the heroine, since the fixture sets hers on
    // the drawn copy. The porch can therefore come from the task book alone.
    auto book = std::make_unique<SerAllTasks>();
    SerTaskDay day;
    day.dayId = 1;
    SerTaskSpawningPoint point;
    point.heroId = "Hero";
    point.trackId = "porch";
    day.spawningPoints.push_back(point);
    book->days.push_back(day);
    WorldHolder::Instance().tasks = std::move(book);

    Node& other = stage().root().addChild("other");
    other.setSize(stage().screenSize());
    WorldRenderer& own = other.addChild("camera").add<WorldCamera>().node().addChild("world").add<WorldRenderer>();
    other.add<IsoInput>();
    stage().finishFrame();
    // The state goes in before drawWorld, because drawing is when the characters are placed.
    own.setWorldState(std::make_shared<PlayersWorldStateInfo>());
    own.drawWorld(world.clone(), {}, 1);
    ASSERT_TRUE(own.heroesController().mainHero());
    EXPECT_EQ(at(*own.heroesController().mainHero()), own.world()->graph->getVertex(1)->position);
    EXPECT_EQ(takeErrors("Butterfly id is wrong"), 1) << "this configuration has characters but no butterfly";
}

} // namespace
} // namespace zovav
