/*
 * Replays every recorded game, printing the report of each that does not pass, and fails as well
 * if the directory is empty or the log says that anything was skipped.
 */
#include "match3/solver/Replay.h"
#include "support/AppTest.h"
#include "support/SourceDir.h"

namespace zovav {
namespace {

using RecordedGamesTest = AppTest;

TEST_F(RecordedGamesTest, EveryKindPlaysByItsRules) {
    int games = 0;
    for (const auto& file : std::filesystem::directory_iterator(sourceDir() / "tests/match3/features/games")) {
        const ReplayResult result = runReplayFile(file);
        EXPECT_TRUE(result.passed()) << file.path().filename() << "\n" << result.report();
        ++games;
    }
    EXPECT_GT(games, 0);
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("skipped")));
}

} // namespace
} // namespace zovav
