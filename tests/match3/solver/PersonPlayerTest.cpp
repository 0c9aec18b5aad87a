#include "match3/solver/PersonPlayer.h"
#include "framework/util/Random.h"
#include "match3/solver/HeadlessGame.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

/// A 5 x 5 board drawn from the top row down: R, G, B and Y are cubes, `-` and `|` rockets, K a kitty, `.` none.
std::string predefined(const std::array<std::string_view, 5>& rows) {
    std::vector<std::string> fruits;
    for (int row = 0; row < 5; ++row) {
        for (int x = 0; x < 5; ++x) {
            const char cell = rows[row][x];
            if (cell == '.') {
                continue;
            }
            const std::string_view fruit = cell == 'R'   ? R"("Red")"
                                           : cell == 'G' ? R"("Green")"
                                           : cell == 'B' ? R"("Blue")"
                                           : cell == 'Y' ? R"("Yellow")"
                                           : cell == '-' ? R"("Special","Line","Horizontal")"
                                           : cell == '|' ? R"("Special","Line","Vertical")"
                                                         : R"("Special","MoveDown1")";
            fruits.push_back(fmt::format("[[{},{}],[{}]]", x, 4 - row, fruit));
        }
    }
    return fmt::format("{}", fmt::join(fruits, ","));
}

JSONObject level(const std::array<std::string_view, 5>& rows, std::string_view aims, std::string_view more = "") {
    return JSONObject(fmt::format(R"({{"score": [1,2,3], "moves": 20, "fruits": ["Red","Green","Blue","Yellow"],
        "size": [5,5], "table": [[1,1,1,1,1],[1,1,1,1,1],[1,1,1,1,1],[1,1,1,1,1],[1,1,1,1,1]],
        "predefinedFruits": [{}], {} "tasks": {{"maxActive": 3, "list": [{}]}}}})",
                                  predefined(rows), more, aims));
}

constexpr const char* kReds = R"({"task": "AimFruits", "taskTag": "Red", "quantity": 20})";

class PersonPlayerTest : public AppTest {
protected:
    /// The cells of the move that the person picks, by seeds of its own.
    std::vector<PointList> choices(const JSONObject& board, int seeds = 24) const {
        std::vector<PointList> groups;
        const HeadlessGame game(board, 0);
        for (int seed = 0; seed < seeds; ++seed) {
            Random random(seed);
            groups.push_back(person_.getNextMove(game.core(), random)->detonate);
        }
        return groups;
    }

    PersonPlayer person_;
};

TEST_F(PersonPlayerTest, ItGoesForWhatTheAimsWantThoughItMisjudgesALittle) {
    struct Case {
        std::array<std::string_view, 5> rows;
        std::string aims;
        std::string more;
        Point wanted;
    };
    const Case cases[] = {
        // Three reds over four greens, with red wanted.
        {{"RRRBY", "BYBGY", "YBGGY", "BYGYB", "YBYBY"}, kReds, "", {0, 4}},
        // The pair beside the box over the larger group.
        {{"GBGYB", "BYBYG", "YBRRR", ".YBGR", "YYGBY"},
         R"({"task": "Beton", "quantity": 1})",
         R"("beton": [[[0,1],1]],)",
         {0, 0}},
        // A rocket through a row of boxes over the groups beside them.
        {{"RRBYB", "BYGYG", "YBGYB", "-....", "GYBYG"},
         std::string(kReds) + R"(, {"task": "Beton", "quantity": 4})",
         R"("beton": [[[1,1],1],[[2,1],1],[[3,1],1],[[4,1],1]],)",
         {0, 1}},
        // A pair under the kitty, which has its exit below, over a larger group beside it.
        {{"YKGBY", "BRGBY", "YRGBY", "BYBYB", "YBYBY"},
         R"({"task": "MoveDown1", "quantity": 1})",
         R"("moveDown1": {}, "moveDownLayer": [[[1,2],1]],)",
         {1, 3}},
    };
    for (const Case& each : cases) {
        for (const PointList& group : choices(level(each.rows, each.aims, each.more))) {
            EXPECT_TRUE(group.contains(each.wanted))
                << each.rows[0] << ": " << group.front().x << "," << group.front().y;
        }
    }

    // With nothing wanted in its row, the rocket waits and the reds go first.
    const auto groups = choices(level({"RRRYB", "BYGYG", "YBYGB", "-GBGB", "YGYBY"}, kReds));
    EXPECT_TRUE(std::ranges::all_of(groups, [](const PointList& group) { return group.contains({0, 4}); }));
    // Two groups of the wanted colour and of one size are near enough for its judgement to differ.
    const auto even = choices(level({"RRYBY", "BYBGY", "YBYRR", "BYGYB", "YBYBY"}, kReds));
    EXPECT_TRUE(std::ranges::any_of(even, [](const PointList& group) { return group.contains({0, 4}); }));
    EXPECT_TRUE(std::ranges::any_of(even, [](const PointList& group) { return group.contains({4, 2}); }));
}

TEST_F(PersonPlayerTest, ItPlaysTheSameGameFromTheSameSeedAndNeverLooksAtWhatFallsIn) {
    const JSONObject board = level({"RRGBY", "BYBGY", "YBGRY", "BYRGB", "RBYBR"}, kReds);
    const auto play = [&](std::uint64_t boardSeed, std::uint64_t personSeed) {
        HeadlessGame game(board, boardSeed);
        Random random(personSeed);
        std::vector<Point> taps;
        while (game.outcome() == HeadlessGame::Outcome::Playing) {
            taps.push_back(person_.getNextMove(game.core(), random)->clickPoint);
            game.tap(taps.back());
        }
        return taps;
    };
    EXPECT_EQ(play(1, 7), play(1, 7));
    EXPECT_NE(play(1, 7), play(1, 8));
    // The same board with other cubes waiting to fall in: the first tap cannot tell them apart.
    for (std::uint64_t boardSeed = 2; boardSeed < 10; ++boardSeed) {
        EXPECT_EQ(play(boardSeed, 7).front(), play(1, 7).front());
    }
}

} // namespace
} // namespace zovav
