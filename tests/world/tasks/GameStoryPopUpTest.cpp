/*
 * Opens the story pop-up and follows its page index over time and through taps. The index counts
 * up from 0 and turns to -1 once the last page is done, which can come some seconds before the
 * pop-up closes. Closings are counted through its signal, so a second one would be noticed.
 */
#include "world/tasks/GameStoryPopUp.h"

#include "shell/widgets/Buttons.h"
#include "stage/widgets/Label.h"
#include "world/tasks/TasksFixture.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

class GameStoryPopUpTest : public TasksFixture {
protected:
    GameStoryPopUp& open() {
        // The pop-up is handed over in a callback, so shown stays null until that runs; the two
        // frames below give it time to.
        GameStoryPopUp::create(scene()).then([this](GameStoryPopUp& popUp) {
            shown = &popUp;
            popUp.signalOnClose.add(&popUp, [this] { ++closes; });
        });
        driver.runFrames(2);
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    void wait(float seconds) { driver.runSeconds(seconds); }

    GameStoryPopUp* shown = nullptr;
    int closes = 0;
};

TEST_F(GameStoryPopUpTest, PagesAppearInTurnAndTheStoryClosesAfterTheLast) {
    GameStoryPopUp& story = open();
    EXPECT_EQ(story.getIndex(), 0);
    wait(0.2f);
    EXPECT_EQ(story.getIndex(), 1);
    wait(1.5f);
    EXPECT_EQ(story.getIndex(), 2);
    wait(3);
    EXPECT_EQ(story.getIndex(), -1);
    EXPECT_EQ(closes, 0);
    wait(4);
    EXPECT_EQ(closes, 1);
}

TEST_F(GameStoryPopUpTest, ATapShowsTheNextPageAndAfterTheLastCloses) {
    GameStoryPopUp& story = open();
    wait(0.5f);
    story.get<GGButton>("introButton").click();
    EXPECT_EQ(story.getIndex(), 2);
    wait(0.6f); // the step planned before the tap finds the story moved on and does nothing
    EXPECT_EQ(story.getIndex(), 2);
    for (int i = 0; i < 3; ++i) {
        story.get<GGButton>("introButton").click();
    }
    EXPECT_EQ(story.getIndex(), -1);
    // Both buttons are pressed once more after the last page, and the count of one shows that the
    // extra presses do not close the story again.
    story.get<GGButton>("introButton").click();
    story.get<GGButton>("skipButton").click();
    wait(1);
    EXPECT_EQ(closes, 1);
}

// Without the shared size the short first line would stand at the template's size and the others shrink.
TEST_F(GameStoryPopUpTest, EveryPageLineHasOneSize) {
    GameStoryPopUp& story = open();
    std::vector<float> sizes;
    for (Label* line : story.node().findAll<Label>()) {
        if (line->node().name() == "line") {
            EXPECT_FALSE(line->overflows()) << line->plainText();
            sizes.push_back(line->fittedFontSize());
        }
    }
    // This has to stop the test on a wrong count, because front() below may not be called on an
    // empty vector.
    ASSERT_EQ(sizes.size(), 4);
    EXPECT_THAT(sizes, testing::Each(sizes.front()));
}

} // namespace
} // namespace zovav
