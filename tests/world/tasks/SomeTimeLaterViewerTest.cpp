/*
 * Plays the fades of the full-screen caption frame by frame and watches the background's alpha,
 * the active sprites, hidesMap and the callbacks. A fade runs first and its callback follows after
 * a short pause, so the checks are placed on both sides of that pause. The second test starts one
 * fade during another, where the replaced fade's callback must stay silent.
 */
#include "world/tasks/SomeTimeLaterViewer.h"

#include "stage/StageFixture.h"
#include "world/WorldClasses.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;

class SomeTimeLaterViewerTest : public StageFixture {
protected:
    // The comma operator registers the classes before show reads the markup, which names the
    // viewer's class as a string.
    SomeTimeLaterViewer& viewer = *(registerWorldClasses(), show(R"(
        <node class="SomeTimeLaterViewer" fill="screen">
          <node id="background"><node id="blackSprite"/><node id="blueSprite"/><node id="text"/></node>
        </node>)"))
                                       .component<SomeTimeLaterViewer>();
    // Members are initialised in the order they are declared, so this must stay below viewer,
    // whose initialiser creates the node found here.
    Node& background = get("background");
    std::vector<std::string> calls;

    CallbackVoid note(const std::string& text) {
        return [this, text] { calls.push_back(text); };
    }
    static bool active(std::string_view id) { return get(id).isActive(); }
    // Time passes in whole frames of 0.05 s and rounding can add one, so the checks keep clear of
    // exact fade ends.
    void wait(float seconds) {
        for (; seconds > 0; seconds -= 0.05f) {
            runFrame(0.05f);
        }
    }
};

TEST_F(SomeTimeLaterViewerTest, FadesInWithTheCaptionAndOutAgain) {
    EXPECT_FALSE(viewer.node().isActive());
    EXPECT_FALSE(viewer.hidesMap());
    viewer.show(note("shown"));
    EXPECT_TRUE(active("blackSprite") && active("text"));
    EXPECT_FALSE(active("blueSprite"));
    EXPECT_TRUE(viewer.hidesMap());
    wait(0.85f);
    EXPECT_EQ(background.alpha(), 1);
    EXPECT_TRUE(calls.empty()); // the pause after the fade
    wait(0.1f);
    EXPECT_THAT(calls, ElementsAre("shown"));

    viewer.hide(note("hidden"));
    // Hiding is quicker than showing: the alpha is 0 within 0.35 s, and the callback comes during
    // the next 0.1 s.
    wait(0.35f);
    EXPECT_EQ(background.alpha(), 0);
    EXPECT_TRUE(active("blackSprite")); // only once the pause is over
    EXPECT_TRUE(viewer.hidesMap());
    wait(0.1f);
    EXPECT_THAT(calls, ElementsAre("shown", "hidden"));
    EXPECT_FALSE(viewer.node().isActive() || active("blackSprite") || active("text"));
    EXPECT_FALSE(viewer.hidesMap());

    // A night only tints the map.
    viewer.showNightMode({});
    wait(1);
    EXPECT_TRUE(viewer.node().isActive());
    EXPECT_FALSE(viewer.hidesMap());
}

TEST_F(SomeTimeLaterViewerTest, ANewFadeStartsWhereTheLastStoppedWhichNeverCallsBack) {
    viewer.show(note("shown"));
    wait(0.2f);
    const float reached = background.alpha();
    EXPECT_GT(reached, 0.3f);
    viewer.showNightMode(note("night"));
    // The night fade adds its blue sprite while the black one and the text stay on, so the picture
    // does not jump midway.
    EXPECT_TRUE(active("blackSprite") && active("text") && active("blueSprite"));
    // One very short frame is enough to expose a restart from 0 or a jump to the end value.
    runFrame(0.01f);
    EXPECT_NEAR(background.alpha(), reached, 0.1f);
    wait(1);
    EXPECT_NEAR(background.alpha(), SomeTimeLaterViewer::NIGHT_ALPHA, 1e-5f);
    EXPECT_THAT(calls, ElementsAre("night"));

    viewer.show(note("again"));
    wait(0.1f);
    // This cuts off the second show after 0.1 s, so "again" never reaches the list.
    viewer.hide(note("hidden"));
    wait(1);
    EXPECT_THAT(calls, ElementsAre("night", "hidden"));
}

} // namespace
} // namespace zovav
