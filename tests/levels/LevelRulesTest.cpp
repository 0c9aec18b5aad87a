/*
 * Feeds small drawn levels to findFaults and expects a message that opens with the level's number
 * and contains the reason. One sound level with portals and a spawn cell must give no fault.
 * Mistakes in the drawing itself are another matter: they throw while the level is read, before
 * there is a Blueprint to check.
 */
#include "checks/LevelRules.h"

#include "drawn/DrawnLevel.h"
#include "model/BlueprintJson.h"
#include "model/Campaign.h"
#include "support/AppTest.h"

namespace zovav::levels {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Semicolons stand for line ends. The given lines come first, and so replace the usual ones.
Blueprint draw(std::string text) {
    text += ";level 1555 Test;colours Red Green Blue;aims Red 10";
    // Replaced after the usual lines are appended, so that their semicolons become line ends as
    // well.
    std::ranges::replace(text, ';', '\n');
    Blueprint level = readDrawnLevel(parseDrawings(text, "test.txt").front());
    completeDraft(level);
    return level;
}

TEST(LevelRules, RefuseABadLevelWithItsNumberAndTheReason) {
    struct Case {
        const char* drawing;
        const char* reason;
        // Changes the finished level where the drawing alone does not bring out the fault. It is a
        // plain function pointer, so a lambda given here cannot capture anything.
        void (*spoil)(Blueprint&) = [](Blueprint&) {};
    };
    const auto dropExits = [](Blueprint& level) {
        std::erase_if(level.items, [](const Item& item) { return item.is("Exit"); });
    };
    // Points in the reasons count y from the bottom: in `.##;...` the cell (1 0) is in the lower
    // row, shut off by the hole above it. `asks for 3 of 2` counts the two A cells; the 2 after
    // Beton does not multiply them.
    const Case cases[] = {
        {"..........;..........", "larger than 9x9"},
        {"aims Red 1 Green 1 Blue 1 Red 2;...;...", "1 to 3 aims"},
        {"aims Red 1 Green 1;...;...", "maxActive", [](Blueprint& level) { level.maxActive = 1; }},
        {"aims Beton 3;A = Beton 2;...;AA.", "asks for 3 of 2"},
        {"colours Red Green Pink;...;...", "Pink"},
        {"A = Rocket Pink;...;A..", "Pink"},
        {"aims Shell 5;rain Shell 0.3;...;...", "none is on the board"},
        {"aims MoveDown2 1;...;...", "MoveDown2 is not for use"},
        {"aims Yellow 5;...;...", "Yellow does not fall"},
        {"A = ColorBeton Violet;...;A..", "needs Violet"},
        {"A = ColorBottles4;...;AA.;AA.", "needs Yellow"},
        {"A = Beton 4;...;A..", "no picture"},
        {"W = Wall;X = WallBomb Red 5;.....;WX.WW", "the wall at (4 0) has no wall bomb"},
        {"R = RockBeton;..R..;..R..", "no room for a group of 5"},
        {"K = MoveDown1;K..;...", "finds no exit", dropExits},
        {"K = Climber;F = BirdCreator;K..;...;F..", "finds no exit"},
        {"G = GiantMoveDown;GG.;GG.;.#.;...", "is closed"},
        {"F = BirdCreator;...;F..;...", "(0 0) can never refill"},
        {".##;...", "(1 0) can never refill"},
        {".#.5;.#..;1#1.", "not one to one"},
        {"5..;1..", "leads to itself"},
        {"...;_..", "not under a hole"},
        {"...;...", "\"version\" is empty", [](Blueprint& level) { level.version.clear(); }},
        {"...;...", "41 moves", [](Blueprint& level) { level.moves = 41; }},
        {"level 20 Early;A = Beton;...;A..", "before level 21"},
    };
    for (const Case& each : cases) {
        Blueprint level = draw(each.drawing);
        each.spoil(level);
        // Taken from the level and not fixed at 1555, because a case may bring its own number, as
        // `level 20 Early` does.
        const auto names = testing::StartsWith(fmt::format("Level {}: ", level.number));
        EXPECT_THAT(findFaults(level), Contains(testing::AllOf(names, HasSubstr(each.reason)))) << each.drawing;
    }

    // This fruit is refused by readBlueprint with an exception and never reaches findFaults.
    const JSONObject withFourfold(R"({"predefinedFruits": [[[0, 0], ["Red", "XFour"]]]})");
    EXPECT_THAT([&] { readBlueprint(withFourfold); }, ThrowsMessage<std::runtime_error>(HasSubstr("XFour")));
}

TEST(LevelRules, FollowPortalsAndSpawns) {
    // K falls from (0 3) to the entrance 1 at (0 1), leaves at 5 in (2 3) and falls on to (2 1),
    // above a hole. The spawn cell `_` stands under a hole and feeds the last column, which F and
    // that hole cut off from above.
    const Blueprint level = draw("K = MoveDown1;F = BirdCreator;aims MoveDown1;K#5F;.#.#;1#._;###.");
    EXPECT_THAT(findFaults(level), IsEmpty());
    // The drawing marks no exit; this one is worked out from the end of K's path through the
    // portal.
    EXPECT_EQ(toJSON(level).getArray("moveDownLayer")->ToString(), "[[[2,1],1]]");
}

TEST(Drawings, NameTheirPlaceWhenTheyAreWrong) {
    for (const char* drawing : {"...;..", "Z..;...", "A = Boxes;A..;...", "A = Beton Tall;A..;...", "1..;..."}) {
        EXPECT_THAT([&] { draw(drawing); }, ThrowsMessage<std::runtime_error>(HasSubstr("test.txt:1: "))) << drawing;
    }
}

} // namespace
} // namespace zovav::levels
