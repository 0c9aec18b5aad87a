/*
 * Checks how recordings and level files are read, and how bad input is reported. Replays turn
 * errors into a report, while the level loaders throw. The file tests write their input into the
 * temporary directory first.
 */
#include "match3/solver/LevelFiles.h"
#include "match3/solver/Replay.h"
#include "platform/Environment.h"
#include "platform/files/Files.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ProgramInputTest = AppTest;

// All four cells are red and only red falls in, so any tap on the board takes the whole group. The
// level has no number of its own.
JSONObject tinyLevel() {
    return JSONObject(R"({"score": [1,2,3], "moves": 5, "size": [2,2], "table": [[1,1],[1,1]], "fruits": ["Red"],
        "jelly": [[[0,0],3]], "tasks": {"maxActive": 1, "list": [{"task": "AimFruits", "taskTag": "Red", "quantity": 9}]}})");
}

// The level is set last, so a recording only needs its taps and expectations.
ReplayResult replay(std::string_view recording) {
    return runReplay(JSONObject(recording).set("level", tinyLevel()));
}

std::vector<int> numbersOf(const std::vector<ExtendedLevelInfo>& levels) {
    std::vector<int> numbers;
    numbers.reserve(levels.size());
    for (const ExtendedLevelInfo& level : levels) {
        numbers.push_back(level.levelInfo->levelId);
    }
    return numbers;
}

TEST_F(ProgramInputTest, AReplayPassesOnlyWhenEveryExpectationHolds) {
    // The first tap takes four reds: moves go from 5 to 4, reds from 9 to 5, jelly from 3 to 2.
    // The tap outside the board changes nothing. The bomb costs no move and takes one more red and
    // one more jelly.
    EXPECT_THAT(replay(R"({"taps": [[0,0], [7,7], [0,0,"Bomb"]], "note": "ignored", "expect": {"movesLeft": 4,
        "aimsLeft": [4], "gameOutcome": "Playing", "cellTexts": [[[0,0], "R+Jelly1"]]}})")
                    .differences,
                ElementsAre());

    // Lists must agree in length too, so [5,0] differs from [5].
    const ReplayResult failed = replay(R"({"taps": [[0,0]], "expect": {"movesLeft": 3, "aimsLeft": [5, 0]}})");
    EXPECT_THAT(failed.differences, ElementsAre("movesLeft: expected 3, got 4", "aimsLeft: expected [5,0], got [5]"));
    EXPECT_THAT(failed.report(), HasSubstr("R+Jelly2"));
}

// Damage of each sort ends in a report that names the member at fault, not in an exception.
TEST_F(ProgramInputTest, ADamagedRecordingFailsAndSaysWhy) {
    EXPECT_THAT(replay(R"({"taps": [[0]]})").report(), HasSubstr("\"taps\""));
    EXPECT_THAT(replay(R"({"expect": 4})").report(), HasSubstr("\"expect\""));
    EXPECT_THAT(runReplay(JSONObject()).report(), HasSubstr("\"level\""));
    EXPECT_THAT(runReplay(JSONObject().set("level", tinyLevel().set("fruits", 1))).report(), HasSubstr("\"fruits\""));
    EXPECT_THAT(runReplayFile(tempDir() / "absent.json").report(), HasSubstr("Cannot read"));
}

TEST_F(ProgramInputTest, LevelsComeFromRangesOfTheCollections) {
    const std::string text = tinyLevel().ToString();
    environment().resourceDir = tempDir();
    const std::filesystem::path folder = tempDir() / "collections/json";
    std::filesystem::create_directories(folder);
    writeFileAtomically(folder / "col1.json",
                        JSONObject().set("levels", JSONObject().set("1", text).set("2", text)).ToString());
    writeFileAtomically(folder / "col2.json", JSONObject().set("levels", JSONObject().set("3", text)).ToString());

    // The range spans both collections, and the result keeps the order asked for.
    EXPECT_THAT(numbersOf(loadShippedLevels(parseLevelNumbers("2-3,1"))), ElementsAre(2, 3, 1));
    EXPECT_THAT(numbersOf(loadLevelFile(folder / "col2.json")), ElementsAre(3));
    EXPECT_THROW(loadShippedLevels({4}), std::runtime_error);
    for (const char* list : {"", "0", "3-1", "1,", "1-x"}) {
        EXPECT_THROW(parseLevelNumbers(list), std::runtime_error) << list;
    }
}

TEST_F(ProgramInputTest, ALevelFileHoldsOneLevelOrOneALine) {
    const std::filesystem::path file = tempDir() / "levels.json";
    writeFileAtomically(file, tinyLevel().ToString());
    EXPECT_THAT(numbersOf(loadLevelFile(file)), ElementsAre(1));
    // An unnumbered level takes its place among the levels: 2 here, as the blank line is not
    // counted and the 40 before it is not continued.
    writeFileAtomically(file, tinyLevel().set("level", 40).ToString() + "\n\n" + tinyLevel().ToString() + "\n");
    EXPECT_THAT(numbersOf(loadLevelFile(file)), ElementsAre(40, 2));
    writeFileAtomically(file, "{\"moves\":");
    EXPECT_THROW(loadLevelFile(file), LevelError);
}

} // namespace
} // namespace zovav
