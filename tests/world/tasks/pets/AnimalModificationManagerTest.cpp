/*
 * Checks which pets are unlocked, what they wear and how their looks are bought, with a small book
 * of pets and one of tasks in place of the loaded ones. A test writes progress or coins into the
 * player's record, raises the update signal, then calls the manager and compares its answers, the
 * record's JSON or the queue of pending actions. Ids in the expectations refer to the two JSON
 * books at the top. The rules are one shared instance, so the fixture loads them again after a
 * test, and the last test, which runs without the fixture, restores them itself.
 */
#include "world/tasks/pets/AnimalModificationManager.h"

#include "backend/player/Player.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "platform/Environment.h"
#include "platform/Log.h"
#include "world/tasks/TasksFixture.h"
#include "world/tasks/pets/AnimalModificationRules.h"

#include <unistd.h>

#include <filesystem>

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A day of one task each, task 25 on day 7.
constexpr std::string_view kTasks = R"({"d": [
  {"di": 1, "t": [{"ti": 1, "s": 1}]}, {"di": 2, "t": [{"ti": 2, "s": 1}]}, {"di": 3, "t": [{"ti": 3, "s": 1}]},
  {"di": 4, "t": [{"ti": 4, "s": 1}]}, {"di": 5, "t": [{"ti": 5, "s": 1}]}, {"di": 6, "t": [{"ti": 6, "s": 1}]},
  {"di": 7, "t": [{"ti": 25, "s": 1}]}]})";

// Pet 1 is there from the start, pet 2 comes with task 25, pet 3 on day 4, and the raccoon with the battle pass.
constexpr std::string_view kPets = R"({"a": [
  {"an": "DogMartha", "id": 1, "mo": [
     {"t": 1, "id": 1, "de": 1, "mt": "dough"}, {"t": 1, "id": 2, "p": 800, "mt": "choc"},
     {"t": 1, "id": 3, "if": 1, "mt": "grey"}, {"t": 2, "id": 4, "de": 1, "mt": "collar"},
     {"t": 2, "id": 5, "p": 500, "mt": "scarf"}, {"t": 2, "id": 6, "h": 1, "mt": "bowtie"},
     {"t": 2, "id": 7, "p": 300, "mt": "bandana"}]},
  {"an": "CatOrchid", "id": 2, "do": 3, "to": 25, "mo": [
     {"t": 1, "id": 1, "de": 1}, {"t": 2, "id": 4, "de": 1}, {"t": 2, "id": 5, "p": 100}]},
  {"an": "CatPeach", "id": 3, "do": 4, "mo": [{"t": 1, "id": 1, "de": 1}, {"t": 2, "id": 5, "p": 100}]},
  {"an": "raccoon", "id": 4, "do": 30}]})";

class AnimalModificationManagerTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        SerAllAnimals pets;
        pets.fromJSON(JSONObject(kPets));
        AnimalModificationRules::Instance().setRules(std::move(pets));
        // Comes last because it raises the player update: listeners then find the new pets already
        // in place.
        useBook(kTasks);
    }
    void TearDown() override {
        // The rules instance outlives the fixture, so without this load the test's pets would leak
        // into whatever test runs next.
        AnimalModificationRules::Instance().load();
        TasksFixture::TearDown();
    }

    static AnimalModificationManager& pets() { return AnimalModificationManager::Instance(); }

    /// The tasks of the days before `day` done, and those of `extra`.
    static void reachDay(int day, const std::vector<int>& extra = {}) {
        // Ids are taken in day order until day - 1 of them are done: day 4 gives 1, 2 and 3, and
        // day 7 gives 1 to 6 with task 25 still open. The signed std::ssize keeps the comparison
        // right even for a day of 0, where the bound is -1.
        std::vector<CompletedTask> done;
        for (const int id : {1, 2, 3, 4, 5, 6, 25}) {
            if (std::ssize(done) < day - 1) {
                done.push_back({.taskId = id, .serverId = TaskManager::ServerID_Done});
            }
        }
        // Extras are added without a look at what is there, so reachDay(8, {25}) would record task
        // 25 twice.
        for (const int id : extra) {
            done.push_back({.taskId = id, .serverId = TaskManager::ServerID_Done});
        }
        setProgress(100, std::move(done));
    }

    static void setCoins(int coins) {
        player().coins = coins;
        updated();
    }

    static std::string record() { return player().metaGame.toJSON().ToString(); }
};

TEST_F(AnimalModificationManagerTest, PetsUnlockByDayOrTaskOrBattlePass) {
    struct Case {
        int day;
        std::vector<int> tasks;
        bool battlePassPet;
        std::vector<int> unlocked;
    };
    // The cases share one player, but reachDay replaces the whole list of done tasks, so none
    // inherits the progress of the one before.
    const Case cases[] = {
        {1, {}, false, {1}},
        // Pet 2 waits for its task however late the day, and comes with it on any day.
        {7, {}, false, {1, 3}},
        {1, {25}, false, {1, 2}},
        {4, {25}, false, {1, 2, 3}},
        {2, {}, true, {1, 4}},
    };
    for (const Case& expected : cases) {
        // Set before reachDay, whose update signal then carries the flag and the progress
        // together.
        player().isBattlePassPetBought = expected.battlePassPet;
        reachDay(expected.day, expected.tasks);
        EXPECT_EQ(pets().getUnlockedAnimals(), expected.unlocked) << "day " << expected.day;
    }
    EXPECT_TRUE(pets().isMetaGameAvailable());
}

TEST_F(AnimalModificationManagerTest, DefaultsAreWornUntilAnotherIsApplied) {
    reachDay(1);
    // Nothing is recorded for the pet yet, so both types fall back to the entries marked "de" in
    // the book.
    EXPECT_EQ(pets().getCurrentModification(1),
              (AnimalModificationInfo{{ModificationType::Skin, 1}, {ModificationType::Cloth, 4}}));
    EXPECT_TRUE(pets().isModificationPurchased(1, 1));
    EXPECT_FALSE(pets().isModificationPurchased(1, 2));
    EXPECT_FALSE(pets().isModificationPurchased(1, 99));
    // The hidden bow tie is offered only once owned.
    EXPECT_FALSE(pets().canUseModification(1, *pets().getDetailedModification(1, 6)));

    // The player may apply what is not owned: a reward's look arrives before its grant.
    ASSERT_TRUE(pets().setModification(1, 6));
    EXPECT_EQ(pets().getCurrentModificationByType(1, ModificationType::Cloth).modificationId, 6);
    // The outer index is the pet's id, which leaves null at 0, and the inner one is the type: skin
    // at 1 still 0, cloth at 2 now 6. Applying the tie does not add it to the bought list.
    EXPECT_EQ(record(), R"({"boughtModifications":[],"activeModifications":[null,[0,0,6]]})");
    // An unknown look of a known pet and any look of an unknown pet are both refused with false.
    EXPECT_FALSE(pets().setModification(1, 99));
    EXPECT_FALSE(pets().setModification(9, 1));
}

TEST_F(AnimalModificationManagerTest, ABuyTakesThePriceOnceAndTheRecordKeepsWhatIsWorn) {
    reachDay(1);
    setCoins(1000);
    ASSERT_TRUE(pets().buyModificationForVideo(1, 3));
    ASSERT_TRUE(pets().setModification(1, 3));
    ASSERT_TRUE(pets().buyModification(1, 5, false));
    ASSERT_TRUE(pets().setModification(1, 5));
    EXPECT_EQ(player().coins, 500);
    // Bought ids stand in one list per pet, skins and cloths together, in the order they were got.
    // The 500 coins left are 1000 less the scarf's 500, as the video skin took nothing.
    EXPECT_EQ(record(), R"({"boughtModifications":[null,[3,5]],"activeModifications":[null,[0,3,5]]})");

    // Owned, default, unknown or too dear: refused, and nothing is queued.
    const size_t queued = actionCount();
    EXPECT_FALSE(pets().buyModification(1, 5, false));
    EXPECT_FALSE(pets().buyModification(1, 1, false));
    EXPECT_FALSE(pets().buyModification(1, 99, false));
    // Skin 2 costs 800 and only 500 coins are left.
    EXPECT_FALSE(pets().buyModification(1, 2, false));
    EXPECT_EQ(actionCount(), queued);

    // The queue is replayed at every start: the purchase must not pay twice.
    const MetaGameBuyNewModificationAction buy(1, 5, 500, false);
    // Run directly on a player who already owns the scarf, the action must leave the balance at
    // 500, not 0, and must not list id 5 a second time.
    buy.updatePlayer(player());
    EXPECT_EQ(player().coins, 500);
    EXPECT_THAT(player().metaGame.boughtModifications[1], ElementsAre(3, 5));

    // A video costs nothing, with or without coins.
    setCoins(0);
    // The bandana is priced at 300, so a balance of 0 would refuse it if the price were looked at.
    EXPECT_TRUE(pets().buyModificationForVideo(1, 7));
    EXPECT_EQ(player().coins, 0);
    EXPECT_TRUE(pets().isModificationPurchased(1, 7));
    EXPECT_TRUE(pets().hasPlayerPurchasedSkinOrCloth(ModificationType::Skin, 1));
}

TEST_F(AnimalModificationManagerTest, TheActionsReadBackAsQueued) {
    // Holds the pet kinds alone, so reading back succeeds only if addPetActionKinds registered
    // both of them.
    const PendingActionRegistry kinds = [] {
        PendingActionRegistry registry;
        addPetActionKinds(registry);
        return registry;
    }();
    const MetaGameBuyNewModificationAction buy(2, 5, 100, true);
    const MetaGameApproveAnimalModificationAction apply(2, {5, ModificationType::Cloth});
    // The list names the base pointer type because &buy and &apply differ in type and could not be
    // deduced as one list.
    for (const PendingAction* action : std::initializer_list<const PendingAction*>{&buy, &apply}) {
        const PendingActionPtr back = kinds.readPendingAction(action->toJSON());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->toJSON().ToString(), action->toJSON().ToString());
        EXPECT_TRUE(back->shouldBeRepeated());
    }
    Player fresh;
    // The fresh player knows nothing of pet 2, so the pet, the type and the id must all come out
    // of the JSON.
    kinds.readPendingAction(apply.toJSON())->updatePlayer(fresh);
    EXPECT_EQ(fresh.metaGame.activeModifications[2][ModificationType::Cloth], 5);
}

TEST_F(AnimalModificationManagerTest, DressedPetsAreUnlockedOnesInAClothOfTheirOwn) {
    reachDay(1);
    ASSERT_TRUE(pets().setModification(1, 5));
    // Pets 2 and 3 are locked: what they wear does not count.
    ASSERT_TRUE(pets().setModification(2, 5));
    // setModification does not ask whether the pet is unlocked, so these looks are recorded now
    // and start to count later.
    ASSERT_TRUE(pets().setModification(3, 5));
    EXPECT_TRUE(pets().hasNumberOfDressedAnimals(1));
    EXPECT_FALSE(pets().hasNumberOfDressedAnimals(2));
    // Pets 2 and 3 unlock, and the cloths recorded earlier bring the count from 1 to 3 without
    // being applied again.
    reachDay(4, {25});
    EXPECT_TRUE(pets().hasNumberOfDressedAnimals(3));
    // A default cloth is no dressing.
    ASSERT_TRUE(pets().setModification(2, 4));
    // Cloth 4 is pet 2's default, so only pets 1 and 3 still count and the threshold of 3 is
    // missed.
    EXPECT_FALSE(pets().hasNumberOfDressedAnimals(3));
}

TEST_F(AnimalModificationManagerTest, TheStarterPacksOutfitIsPutOnAtOnceAndCountsForTheAchievement) {
    // All three pets must be unlocked first, since a locked one would not count towards the
    // achievement.
    reachDay(4, {25});
    for (const int animalId : {1, 2, 3}) {
        SerOneAnimalModification outfit;
        outfit.animalId = animalId;
        outfit.modificationId = 5;
        // The test never calls setModification: the manager has to hear this signal and dress the
        // pet itself.
        SaleManager::Instance().signalOnOutfitGiven.raise(outfit);
    }
    EXPECT_EQ(pets().getCurrentModificationByType(1, ModificationType::Cloth).modificationId, 5);
    EXPECT_TRUE(AchievementLinks::Instance().hasNumberOfDressedAnimals(3));
}

TEST_F(AnimalModificationManagerTest, TheCheapestIsBoughtForCoinsAndTheEarlierOnATie) {
    const SerAnimal& dog = *pets().getAnimal(1);
    std::vector<const SerModification*> list = dog.getAllModificationsOfType(ModificationType::Cloth);
    // The cloths are 4 and 6 without a price, 5 at 500 and 7 at 300. Those without a price are
    // passed over, or one of them would win at 0.
    EXPECT_EQ(AnimalModificationManager::getCheapestModification(list)->id, 7);
    SerModification same = *list.back();
    same.id = 8;
    // The copy has the same price of 300 but stands later, so id 7 must still win. The list holds
    // bare pointers, so the copy has to outlive the call below.
    list.push_back(&same);
    EXPECT_EQ(AnimalModificationManager::getCheapestModification(list)->id, 7);
    EXPECT_EQ(AnimalModificationManager::getCheapestModification({}), nullptr);
}

TEST_F(AnimalModificationManagerTest, AFriendsRecordDressesItsPetsWithTheSameDefaults) {
    PlayerMetaGame friendRecord;
    // Entry 0 belongs to a pet the book does not have, and entry 1 names skin 3 but stops before
    // the cloth. Pet 1 therefore gets its default cloth 4, and pet 0 gets nothing in spite of its
    // recorded 9s.
    friendRecord.fromJSON(JSONObject(R"({"activeModifications": [[0, 9, 9], [0, 3]]})"));
    EXPECT_EQ(pets().getCurrentModificationForMetaGame(friendRecord, 1),
              (AnimalModificationInfo{{ModificationType::Skin, 3}, {ModificationType::Cloth, 4}}));
    EXPECT_THAT(pets().getCurrentModificationForMetaGame(friendRecord, 0), IsEmpty());
}

TEST(AnimalModificationRulesTest, AMissingBookIsReadOnceAsAnEmptyOne) {
    const std::filesystem::path shipped = environment().resourceDir;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zovav-pets-" + std::to_string(::getpid()));
    // A folder without the book.
    std::filesystem::create_directories(folder);
    environment().resourceDir = folder;
    int errors = 0;
    // The sink writes to a local counter by reference, so the old one must be back before this
    // test returns.
    const Log::Sink old =
        Log::setSink([&errors](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });

    AnimalModificationRules& holder = AnimalModificationRules::Instance();
    holder.load();
    // Counted after load(), which is expected to log the missing file. A look-up that read the
    // file again would raise the number.
    const int logged = errors;
    // Each look-up of a pet goes through the rules; none may read the file again.
    EXPECT_TRUE(holder.rules().animals.empty());
    EXPECT_EQ(holder.rules().getAnimalById(1), nullptr);
    EXPECT_EQ(errors, logged);
    EXPECT_GT(logged, 0);

    // The checks above are EXPECTs, not ASSERTs, so this restoring runs even when one fails. The
    // folder has to be set back before load(), or the empty book would stay for later tests.
    Log::setSink(old);
    environment().resourceDir = shipped;
    holder.load();
    std::error_code ignored;
    // With an error code the call does not throw when the folder cannot be removed.
    std::filesystem::remove_all(folder, ignored);
    EXPECT_FALSE(holder.rules().animals.empty());
}
} // namespace
} // namespace zovav
