/*
 * Opens tutorials over a game scene and checks their buttons, layout and departure. The fixture
 * counts continue and skip clicks through the tutorial's signals, while the tests tap nodes by id
 * and measure them in world coordinates. Tests about departure keep a Handle, which turns false
 * once the tutorial is gone, so they can look after it has been destroyed.
 */
#include "shell/tutorial/Tutorial.h"

#include "shell/ShellFixture.h"
#include "stage/widgets/Panel.h"

namespace zovav {
namespace {

class TutorialTest : public ShellFixture {
protected:
    Tutorial& open(const TutorialConfig& config, std::string_view design = Tutorial::kPlain) {
        Tutorial& tutorial = *Tutorial::createWithConfig(scene, design, config);
        tutorial.signalContinueTutorialClick.add(nullptr, [this] { ++continues; });
        tutorial.signalSkipTutorialClick.add(nullptr, [this] { ++skips; });
        // Tests that come through here start 0.8 s into the tutorial's life. One that needs an
        // earlier moment has to create the tutorial itself.
        runSeconds(0.8f);
        return tutorial;
    }

    GameScene& scene = openScene();
    int continues = 0;
    int skips = 0;
};

TEST_F(TutorialTest, ItReportsItsButtonsLetsOtherTapsThroughAndGoesAway) {
    int plays = 0;
    get<GGButton>("play").signalOnClick.add(nullptr, [&plays] { ++plays; });
    // The additional depth of 50 is added to the overlay's 20, and the content lies one above the
    // overlay at 71.
    const Handle<Tutorial> tutorial = &open({.hintPosition = TutorialHintPosition::Bottom, .additionalDepth = 50});
    EXPECT_EQ(get<Panel>("tutorialOverlay").depth(), 70);
    EXPECT_EQ(get<Panel>("tutorialContent").depth(), 71);
    EXPECT_NEAR(tutorial->content->girl()->node().worldPosition().y, -200, 0.01);
    for (const char* id : {"play", "continueButton", "skipButton"}) {
        tap(get(id));
    }
    tutorial->hide();
    // Leaving takes some time, and the button can still be looked up during it. This tap must not
    // count, so skips stays at 1.
    tap(get("skipButton"));
    EXPECT_EQ(std::tuple(plays, continues, skips), std::tuple(1, 1, 1));
    runSeconds(0.3f);
    EXPECT_FALSE(tutorial);
}

TEST_F(TutorialTest, ATapAnywhereMayContinue) {
    open({.skipOnBlackOverlayClick = true, .showSkip = false});
    // The skip button is not shown, so the tap lands on the overlay at its place. The overlay
    // reports a continue and not a skip, whatever the option's name suggests.
    tap(get("skipButton"));
    EXPECT_EQ(std::pair(continues, skips), std::pair(1, 0));
}

TEST_F(TutorialTest, ADesignWithoutATemplateFallsBackToTheFirst) {
    // This design fills in just one template, and leaves it empty. Asking for that text block
    // therefore yields the first one, which does have a continue button, while the built-in design
    // gives a guide without it.
    Templates::Instance().define("plain", R"(<tutorial tutorialContent.girlRightNoContinueTemplate=""/>)");
    const TutorialConfig config{.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight};
    EXPECT_FALSE(open(config).content->girl()->continueButton);
    EXPECT_TRUE(open(config, "plain").content->girl()->continueButton);
}

TEST_F(TutorialTest, TheBubbleHangsFromItsTopAndIsOnlyAsTallAsItsText) {
    Tutorial& tutorial = open({});
    TutorialGirl& guide = *tutorial.content->girl();
    const Node& plate = get("plate");
    const Node& button = get("continueButton");
    const float full = plate.height();
    const float top = plate.worldRect().max.y;
    // The gap between plate and button is measured before the text changes, so the later check
    // proves that the button moves up with the plate's lower edge.
    const float buttonBelow = plate.worldRect().min.y - button.worldPosition().y;

    tutorial.setTutorialText("Hi!");
    const float shortHeight = plate.height();
    EXPECT_LT(shortHeight, full * 0.75f);
    EXPECT_NEAR(plate.worldRect().max.y, top, 0.01);
    EXPECT_NEAR(plate.worldRect().min.y - button.worldPosition().y, buttonBelow, 0.01);

    // A longer text, and then a short one again, from whatever height it had.
    tutorial.setTutorialText("Tap two or more touching cubes of one colour to clear them, and fill the orders "
                             "before the moves run out!");
    EXPECT_GT(plate.height(), shortHeight);
    EXPECT_FALSE(guide.label->overflows());
    // Coming back from a taller bubble must give the same height as before, so the height has to
    // follow from the text and not from the previous height.
    tutorial.setTutorialText("Hi!");
    EXPECT_NEAR(plate.height(), shortHeight, 0.01);
    EXPECT_NEAR(plate.worldRect().max.y, top, 0.01);
}

TEST_F(TutorialTest, TheArrowSwingsAlongItsOwnDirection) {
    open({.tutorialArrow = TutorialArrowConfig{.arrowAngle = 90, .arrowSize = 80, .arrowPosition = {100, 200}}});
    EXPECT_NEAR(get("move").worldPosition().x, 100, 0.01);
    // An angle of 90 swings the arrow along y only, so x stays at the configured 100. The y of 208
    // is where the swing stands 0.8 s after opening, with 0.4 allowed for frame steps.
    EXPECT_NEAR(get("move").worldPosition().y, 208, 0.4);
}

TEST_F(TutorialTest, OneWhoseGuideIsAlreadyLeavingGoesAwayToo) {
    const Handle<Tutorial> tutorial = &open({});
    // The guide is sent away first and has two frames to begin leaving. Hiding the tutorial must
    // then still finish, although its guide was already on the way out.
    tutorial->content->girl()->hide();
    runFrames(2);
    tutorial->hide();
    runSeconds(0.3f);
    EXPECT_FALSE(tutorial);
}

TEST_F(TutorialTest, OneHiddenBeforeItsFirstFrameGoesAwayToo) {
    // The tutorial is created directly because open() lets frames pass, and hide() has to come
    // before the first of them.
    const Handle<Tutorial> tutorial = Tutorial::create(scene);
    tutorial->hide();
    runSeconds(0.3f);
    EXPECT_FALSE(tutorial);
}

} // namespace
} // namespace zovav
