/*
 * Gives an Autoplayer single command lines and checks its answers while a Driver runs the real
 * game under it. The autoplayer returns input events rather than acting on the game, so ask()
 * carries them to the driver and plays frames until the callback has stored an answer. Answers
 * pile up in answers_, and its growth is the sign that a line is done.
 */
#include "autoplay/Autoplayer.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"
#include "stage/Stage.h"
#include "stage/input/Collider.h"
#include "stage/templates/Templates.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class AutoplayerTest : public testing::Test {
protected:
    void SetUp() override { driver_.run("profile regular"); }

    /// Gives the line, and plays frames with the taps that it makes until it is answered.
    std::string ask(const std::string& line) {
        const std::size_t before = answers_.size();
        player_.give(line);
        // The limit turns a command that is never answered into "(no answer)" instead of a hang. A
        // frame is run only in a pass without input; otherwise the events are sent first and the
        // player is asked again.
        for (int frame = 0; frame < 2000 && answers_.size() == before; ++frame) {
            std::vector<InputEvent> input;
            player_.play(input);
            if (input.empty()) {
                driver_.runFrames(1);
            }
            for (const InputEvent& event : input) {
                driver_.send(event);
            }
        }
        return answers_.size() > before ? answers_.back() : "(no answer)";
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
    std::vector<std::string> answers_;
    // Declared after answers_, which its callback fills, so the list exists before the player and
    // outlives it.
    Autoplayer player_{[this](const std::string& answer) { answers_.push_back(answer); }};
};

TEST_F(AutoplayerTest, AnswersAWrongLineWithWhatIsWrong) {
    for (const char* line : {"", "jump", "tap", "move", "move fast", "state now", "quit now"}) {
        EXPECT_THAT(ask(line), StartsWith("error: ")) << line;
        // The reply quotes the faulty line, and for the empty line that is a bare pair of quotes.
        EXPECT_THAT(answers_.back(), HasSubstr(fmt::format("\"{}\"", line)));
    }
    // The next line is carried out all the same.
    EXPECT_THAT(ask("state"), StartsWith("scene=ChooseLevelScene loaded=1 level=0 won=0 lost=0"));
    EXPECT_FALSE(player_.hasQuit());
}

TEST_F(AutoplayerTest, TapsTheFirstNodeThatTakesTheTap) {
    Templates::Instance().define("test", R"(<panel above="9000" fill="screen">
        <collider id="covered" size="100"/><collider id="cover" size="200"/>
        <collider id="buy" x="300" size="100"/></panel>)");
    Node* screen = Templates::Instance().instantiate("test", Stage::Instance().root());
    int clicks = 0;
    screen->findNode("buy")->component<Collider>()->signalOnClick.add(&driver_, [&clicks] { ++clicks; });

    EXPECT_EQ(ask("tap nowhere"), "no");
    EXPECT_EQ(ask("tap covered"), "no");
    EXPECT_EQ(clicks, 0);
    // Names are tried in order: nowhere does not exist, covered lies under another collider, buy
    // takes the tap, and cover is left alone although it could be tapped.
    EXPECT_EQ(ask("tap nowhere covered buy cover"), "tapped buy");
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutoplayerTest, MovesOnTheBoardUntilTheLevelEnds) {
    // The profile opens on the level map, where there is no board to move on.
    EXPECT_EQ(ask("move best"), "no");
    driver_.run("play-level 30\nwait-board");
    LevelScene& level = *dynamic_cast<LevelScene*>(GameScene::activeScene());
    const int moves = level.manager().gameStatus.moves();
    EXPECT_THAT(ask("move smallest"), StartsWith("moved "));
    driver_.run(fmt::format("expect-moves {}", moves - 1));
    EXPECT_THAT(ask("state"), StartsWith("scene=LevelScene loaded=1 level=30 won=0 lost=0"));

    // With one move left, the next one is still carried out, and the request after it is answered
    // with the outcome instead of "no".
    driver_.run("set-moves 1");
    EXPECT_THAT(ask("move smallest"), StartsWith("moved "));
    EXPECT_EQ(ask("move smallest"), "lost");
    EXPECT_THAT(ask("state"), HasSubstr("lost=1"));
    EXPECT_EQ(ask("quit"), "bye");
    EXPECT_TRUE(player_.hasQuit());
}

} // namespace
} // namespace zovav
