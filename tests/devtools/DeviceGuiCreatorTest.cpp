/*
 * Checks dropdowns and a toggle built on an immediate-mode GUI, where a control can be tapped
 * because a pass has just drawn it. A test stores its controls in a closure, runs one pass to lay
 * them out, then taps by label; the tap looks up the drawn place and sends the pointer through
 * further passes. The first pass must come before the first tap. Results come back through the
 * value the control returns and through its callback, which the tests compare.
 */
#include "devtools/GameTestGui.h"

#include "devtools/ImmediateGui.h"
#include "devtools/widgets/LevelGameTest.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

/// The panel's controls alone, in the window of the panel, driven by pointer events through the real passes.
class DeviceGuiCreatorTest : public AppTest {
protected:
    static constexpr glm::ivec2 kScreen{1280, 720};

    /// One pass that draws `controls`; the dropdown's window comes on top, as on the panel.
    void pass() {
        gui_.beginPass(kScreen, kFrame, 14);
        creator_.setSizes(GuiSizes(kScreen));
        gui_.beginWindow("Test", 0, GuiSizes(kScreen).renderingZone);
        controls_();
        gui_.endWindow();
        creator_.onDrawEnd();
        gui_.endPass();
    }

    bool isDrawn(std::string_view label) const { return gui_.placeOf(label).has_value(); }

    void tap(std::string_view label) {
        const std::optional<Rect> place = gui_.placeOf(label);
        // A fatal failure here leaves just this helper; the calling test runs on.
        ASSERT_TRUE(place) << label << " is not drawn";
        // The place is looked up once, before the press, so the release lands on the same point
        // even if the first pass moves the layout.
        for (const PointerInput::Phase phase : {PointerInput::Phase::Down, PointerInput::Phase::Up}) {
            gui_.feed(PointerInput{phase, place->center()});
            pass();
        }
        // One more pass without new input draws what the tap changed, so that isDrawn sees the
        // outcome.
        pass();
    }

    ImmediateGui gui_;
    // Takes gui_ at construction, so gui_ has to be declared first.
    DeviceGuiCreator creator_{gui_};
    std::function<void()> controls_;
};

TEST_F(DeviceGuiCreatorTest, ADropdownOpensItsTreeByColumnsAndKeepsTheChoice) {
    const std::vector<std::string> options{LevelGameTest::optionOf(7), LevelGameTest::optionOf(100),
                                           LevelGameTest::optionOf(153), LevelGameTest::optionOf(101)};
    EXPECT_THAT(options, testing::ElementsAre("0/0/7", "100/100/100", "100/150/153", "100/100/101"));
    int passed = 0;
    int returned = -1;
    std::vector<int> changes;
    controls_ = [&] {
        returned = creator_.dropdown("Level", passed, options, [&](int index) { changes.push_back(index); });
    };
    pass();
    EXPECT_EQ(returned, 0);

    tap("0/0/7");
    EXPECT_TRUE(creator_.hasPendingDraw());
    EXPECT_TRUE(isDrawn("X"));
    EXPECT_FALSE(isDrawn("150")) << "only the hundreds at first";
    tap("100");
    EXPECT_TRUE(isDrawn("150"));
    // The second column repeats the label: "100/100/101" is reached by 100, 100, 101.
    tap("100");
    EXPECT_TRUE(isDrawn("101"));
    tap("101");

    // The callback gets the position in options as given, 3 for "100/100/101", not the level
    // number.
    EXPECT_THAT(changes, testing::ElementsAre(3));
    EXPECT_FALSE(creator_.hasPendingDraw());
    EXPECT_FALSE(isDrawn("X"));
    for (const int caller : {0, 2, -1}) {
        passed = caller;
        pass();
        EXPECT_EQ(returned, 3) << "whatever the caller passes";
    }
}

TEST_F(DeviceGuiCreatorTest, ClosingADropdownRemovesItsWindowAndKeepsTheValue) {
    int returned = -1;
    std::vector<int> changes;
    controls_ = [&] {
        returned =
            creator_.dropdown("Sale id", 1, {"===", "WeekendSale"}, [&](int index) { changes.push_back(index); });
    };
    pass();
    tap("WeekendSale");
    ASSERT_TRUE(creator_.hasPendingDraw());
    tap("X");
    EXPECT_FALSE(creator_.hasPendingDraw());
    EXPECT_FALSE(isDrawn("X"));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(returned, 1);

    // It opens again as before, and a choice of the index already shown calls nobody.
    tap("WeekendSale");
    tap("WeekendSale");
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(isDrawn("X"));
}

TEST_F(DeviceGuiCreatorTest, AFormattedDropdownReportsTheItemAsGivenButNotItsHead) {
    std::vector<std::string> chosen;
    std::string current = "absent";
    // The current value matches neither item, so the control shows "===", and that is the label to
    // tap.
    controls_ = [&] {
        creator_.dropdownFormatted(
            "Sale id", current, {"Pack-Big", "Plain"}, [&](const std::string& item) { chosen.push_back(item); }, true);
    };
    pass();
    tap("===");
    EXPECT_TRUE(isDrawn("Pack")) << "a '-' opens a submenu";
    tap("Pack");
    tap("Big");
    EXPECT_THAT(chosen, testing::ElementsAre("Pack-Big"));
}

TEST_F(DeviceGuiCreatorTest, ATogglesLabelTellsItsStateAndATapFlipsIt) {
    bool value = false;
    // The returned value goes back in on the next pass, so the tap's last pass draws the label of
    // the new state.
    controls_ = [&] { value = creator_.toggle("Simulate label", value); };
    pass();
    tap("Simulate label (Deactivated)");
    EXPECT_TRUE(value);
    EXPECT_TRUE(isDrawn("Simulate label (Activated)"));
}

} // namespace
} // namespace zovav
