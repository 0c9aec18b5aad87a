/*
 * Feeds damaged, odd and sound level JSON to the reader and checks which of three answers comes
 * back. Damage that leaves no usable board throws a LevelError while LevelInfo is being built; a
 * level that reads but cannot be won is refused by createGame with one logged error; a bad entry
 * in a list is dropped with a log line and the rest is played. The last tests cover what happens
 * after reading: games work on copies, the JSON comes back unchanged, and a Collection builds its
 * levels on demand and keeps them.
 */
#include "match3/engine/BoardPicture.h"
#include "match3/engine/level/Collection.h"
#include "match3/features/Match3Config.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::HasSubstr;

class LevelReadingTest : public AppTest {
protected:
    // Many tests here build a LevelInfo with no game before it, so the configuration is set up
    // first. The fixture is built anew for each test, so init must bear being called repeatedly.
    LevelReadingTest() { Match3Config::init(); }

    // The base board is two by two with rows written from the top down, while y counts from the
    // bottom: G at (0,0) and (1,0), R at (0,1), and a hole at (1,1). The given members are added
    // to that level.
    static JSONObject levelWith(std::string_view members) { return levelFrom({"R#", "GG"}, members); }
};

TEST_F(LevelReadingTest, DamageThatLeavesNoBoardIsAnErrorNamingTheKey) {
    // A key comes up several times because it can fail in several ways: a wrong type, a negative
    // count, too few numbers, a size that is too large, or one such as 1e30 that fits no int.
    const std::pair<const char*, const char*> cases[] = {
        {"score", "null"},
        {"moves", R"("many")"},
        {"moves", "-1"},
        {"size", "[2]"},
        {"size", "[2,999]"},
        {"size", "[2,1e30]"},
        {"table", "true"},
        {"table", "[[1,1]]"},
        {"table", R"([["1",1],[1,1]])"},
        {"table", "[[1,1],[1,[1]]]"},
    };
    for (const auto& [key, value] : cases) {
        const JSONObject json = levelWith(fmt::format(R"("{}": {})", key, value));
        // The constructor runs inside a lambda because the matcher has to make the call itself to
        // catch what it throws. The expected text joins the level number 7 and the quoted key.
        EXPECT_THAT([&] { LevelInfo(7, json, 1); },
                    testing::ThrowsMessage<LevelError>(HasSubstr(fmt::format(R"(Level 7: "{}")", key))));
    }
}

TEST_F(LevelReadingTest, ALevelWithMoreAimsThanAnyRealOneIsRefusedBeforeTheyAreRead) {
    const auto aimsList = [](int count) {
        std::string list;
        for (int aim = 0; aim < count; ++aim) {
            list += R"({"task": "AimFruits", "taskTag": "Green", "quantity": 1},)";
        }
        // Each aim ends in a comma, and the last one would make the list invalid JSON. On an empty
        // string pop_back is undefined, so count must be at least 1.
        list.pop_back();
        return levelWith(fmt::format(R"("tasks": {{"maxActive": {}, "list": [{}]}})", count, list));
    };
    // A list exactly at the limit still has to be read in full. The message below spells the limit
    // out as 64, so a change to kMostAims must change that text too.
    EXPECT_EQ(LevelInfo(7, aimsList(LevelInfo::kMostAims), 1).tasks->getAllAims().size(), LevelInfo::kMostAims);
    EXPECT_THAT([&] { LevelInfo(7, aimsList(16000), 1); },
                testing::ThrowsMessage<LevelError>(HasSubstr(R"(Level 7: "tasks" must list at most 64 aims)")));
}

TEST_F(LevelReadingTest, ALevelThatCannotBeWonIsReadButNeverPlayed) {
    const std::pair<const char*, const char*> cases[] = {
        {"size", "[0,2]"},
        {"size", "[2,-1]"},
        {"fruits", R"(["Plaid"])"},
        {"tasks", "null"},
        {"tasks", R"({"maxActive": 1, "list": 5})"},
        {"tasks", R"({"maxActive": 0, "list": [{"task": "Jelly", "quantity": 1}]})"},
        {"tasks", R"({"maxActive": 1, "list": [{"task": "Jam", "quantity": 1}]})"},
    };
    // A record that has let its board go still tells the same.
    for (const bool released : {false, true}) {
        for (const auto& [key, value] : cases) {
            // Each pass builds a fresh record, so a board released in one case cannot affect the
            // next.
            const auto level = std::make_shared<LevelInfo>(7, levelWith(fmt::format(R"("{}": {})", key, value)), 1);
            if (released) {
                level->releaseBoard();
            }
            EXPECT_EQ(VevidOrare3Core::createGame({level}, {}, 0), nullptr);
            EXPECT_EQ(takeErrors(fmt::format(R"("{}")", key)), 1) << value;
        }
    }
    // Of the cases above only the Jam one logs this, once in each of the two passes over released,
    // hence 2.
    EXPECT_EQ(takeErrors("No task info=Jam"), 2);
}

TEST_F(LevelReadingTest, OddLevelsThatCanBePlayedAreTaken) {
    const HeadlessGame aimless(levelWith(R"("tasks": {"maxActive": 1, "list": []})"));
    EXPECT_EQ(aimless.outcome(), HeadlessGame::Outcome::Win);

    // The moves come as the string "5" and still count as a number: one tap leaves 4. The aim
    // starts at -3, so a change of -1 gives the -4 in the message, and the level counts as won.
    HeadlessGame overdrawn(levelWith(
        R"("moves": "5", "tasks": {"maxActive": 1, "list": [{"task": "AimFruits", "taskTag": "Green", "quantity": -3}]})"));
    overdrawn.tap({0, 0});
    EXPECT_EQ(takeErrors("AimPart changeQuantity negative value -1/-4"), 1);
    EXPECT_EQ(overdrawn.outcome(), HeadlessGame::Outcome::Win);
    EXPECT_EQ(overdrawn.movesLeft(), 4);

    // Fifty reds in one row go with a single tap on the last column, and the default aim of 99
    // drops to 49.
    HeadlessGame wide(levelFrom({std::string(50, 'R')}));
    wide.tap({49, 0});
    EXPECT_THAT(wide.aimsLeft(), testing::ElementsAre(49));
}

TEST_F(LevelReadingTest, BadEntriesAreSkippedWithALogLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"spawn", "[[0,2]]"},
        {"emptyStart", "5"},
        {"portals", "[[0,0],[2,0]]"},
        {"predefinedFruits", R"([[0,-1],["Red"]])"},
        {"predefinedFruits", "[[0,0],[5]]"},
        {"jelly", "[[0,2],1]"},
        {"jelly", R"([[0,0],"two"])"},
        {"jelly", R"([["a",0],1])"},
        {"multiCake", "[[[7,7]],1]"},
    };
    for (const auto& [key, entry] : cases) {
        // The entry becomes the only item of its list, so the list itself is sound and the log has
        // to quote just that entry.
        const HeadlessGame game(levelWith(fmt::format(R"("{}": [{}])", key, entry)));
        EXPECT_THAT(logText(), HasSubstr(fmt::format(R"(skipped in "{}": {})", key, entry)));
        // An entry is dropped whole: the portal from (0,0) to the absent column 2 leaves nothing
        // behind at its good end, and the jelly with the count "two" puts no layer on (0,0).
        EXPECT_TRUE(game.core().algorithm.levelInfo.coreInfo.portals.empty());
        EXPECT_FALSE(game.table().at({0, 0}).hasBottomLayers);
    }

    // A board is read from the cells that it has room for; the rest is named in the log.
    struct Board {
        const char* table;
        bool isCornerPlayable;
        // Null where no log line is looked for.
        const char* skipped;
    };
    const Board boards[] = {
        {"[[1,1,0],[1,1]]", true, "the end of row 1: [1,1,0]"},
        {"[[1,1],[1,1],[0,0]]", true, "the rows after the first 2"},
        {"[[1,null],[1]]", false, nullptr},
    };
    for (const auto& [table, isCornerPlayable, skipped] : boards) {
        const LevelInfo level(7, levelWith(fmt::format(R"("table": {})", table)), 1);
        // In the third table the right-hand column is null in one row and absent in the other, so
        // (1,0) is unplayable whichever row it is read from.
        EXPECT_EQ(level.table.at({1, 0}).showable, isCornerPlayable) << table;
        if (skipped != nullptr) {
            EXPECT_THAT(logText(), HasSubstr(fmt::format(R"(skipped in "table": {})", skipped)));
        }
    }
}

TEST_F(LevelReadingTest, GamesPlayOnCopiesThatKeepChangedMoves) {
    const auto level = std::make_shared<LevelInfo>(1, levelWith(R"("jelly": [[[0,0],1]])"), 1);
    // Changed after reading, so the 32 left after one tap shows that the game took 33 from the
    // record and not the number in its JSON.
    level->moves = 33;
    HeadlessGame game(ExtendedLevelInfo{level}, 0);
    EXPECT_EQ(game.core().serializeTable(), R"([[[0,0],["Green"]],[[0,1],["Red"]],[[1,0],["Green"]]])");

    game.tap({0, 0});
    EXPECT_EQ(game.movesLeft(), 32);
    EXPECT_FALSE(game.table().at({0, 0}).hasBottomLayers);
    // The tap removed the jelly from the game's own table only. The record keeps its layer and has
    // no fruit, so it can start another game.
    EXPECT_TRUE(level->table.at({0, 0}).hasBottomLayers);
    EXPECT_FALSE(level->table.at({0, 0}).fruit);
}

TEST_F(LevelReadingTest, AReadLevelGivesBackItsJSONWhole) {
    // Escapes, a fraction, a number beyond 32 bits and nested arrays with an empty one are all
    // compared as text, so a changed number format would fail too.
    const JSONObject json = levelWith(
        R"("motif": "Say \"hi\" \u00e9t\u00e9\n", "pace": 0.125, "far": 12345678901, "deep": {"a": [[-1, 2.5e-3], []]})");
    const LevelInfo level(1, json, 1);
    EXPECT_EQ(level.json().ToString(), json.ToString());
    EXPECT_EQ(level.clone().json().ToString(), json.ToString());
}

TEST_F(LevelReadingTest, ACollectionBuildsEachOfItsLevelsOnce) {
    const std::string text = levelWith("").ToString();
    Collection collection(CollectionShort{.id = 4, .firstLevel = 10, .lastLevel = 12});
    // Level 9 has text but lies before firstLevel, 11 is damaged, and 12 is in range without any
    // text.
    collection.fromJSON(JSONObject().set("levels", JSONObject().set("9", text).set("10", text).set("11", "{oops")));

    const std::shared_ptr<LevelInfo> level = collection.getLevel(10);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->collectionId, 4);
    EXPECT_EQ(collection.getLevel(10), level);
    // Level 11 is asked for twice, yet its error is counted once below, so a failed read is
    // remembered and not repeated.
    for (int missing : {9, 11, 11, 12}) {
        EXPECT_EQ(collection.getLevel(missing), nullptr);
    }
    EXPECT_THAT(logText(), HasSubstr("Missing level=12"));
    EXPECT_EQ(takeErrors("Level 11: damaged JSON"), 1);
}

} // namespace
} // namespace zovav
