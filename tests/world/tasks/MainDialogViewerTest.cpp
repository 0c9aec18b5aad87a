/*
 * Plays short dialogs in the large story viewer and checks its layout, its opening, its two
 * speakers, the taps and the way it ends. The dialogs are built from pairs of speaker and side.
 * Their callbacks write into the same list as the started and finished signals, which makes the
 * order between them visible. Opening takes about 2 s and hiding about 0.6 s, and the waits in the
 * tests are set around those two spans.
 */
#include "world/tasks/dialogs/MainDialogViewer.h"

#include "shell/ShellClasses.h"
#include "stage/StageFixture.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/WorldClasses.h"
#include "world/tasks/dialogs/DialogPhraseTyper.h"
#include "world/tasks/dialogs/MapNewTask.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;
using Side = DialogHeroPosition;

class MainDialogViewerTest : public StageFixture {
protected:
    MainDialogViewer& viewer = make();
    std::vector<std::string> events;

    // Runs while the members are being initialised, when events does not exist yet, so the signals
    // are connected later, in SetUp(). The classes are registered before create() builds the
    // viewer from its template.
    static MainDialogViewer& make() {
        registerShellClasses();
        registerWorldClasses();
        MainDialogViewer* made = Templates::Instance().create<MainDialogViewer>("story-dialog", stage().root());
        stage().finishFrame();
        return *made;
    }

    void SetUp() override {
        viewer.signalOnDialogStarted.add(&viewer, [this] { events.emplace_back("started"); });
        viewer.signalOnDialogFinished.add(&viewer, [this] { events.emplace_back("finished"); });
    }

    static SerDialog dialog(const std::vector<std::pair<std::string, Side>>& lines) {
        SerDialog made;
        made.id = "test";
        for (const auto& [speaker, side] : lines) {
            SerDialogPhrase phrase;
            phrase.text = speaker + " speaks here.";
            phrase.isTranslated = true;
            phrase.hero = speaker;
            phrase.heroPosition = side;
            made.phrases.push_back(phrase);
        }
        return made;
    }

    void start(const SerDialog& shown, const std::string& name = "done") {
        viewer.startDialog(shown,
                           [this, name](bool success) { events.push_back(name + (success ? " true" : " false")); });
    }

    void wait(float seconds) {
        // The number of frames is rounded up: 0.15 s gives 8 frames, thus 0.16 s. Stopping at 1e-4
        // and not at 0 keeps the rounding errors of the repeated subtraction from adding a frame.
        for (; seconds > 1e-4f; seconds -= 0.02f) {
            runFrame(0.02f);
        }
    }

    /// The visible text, without the invisible tail that pads a short phrase.
    static std::string typed() {
        std::string text = get<Label>("text").plainText();
        // Takes off one pair of blank and underscore per round. A phrase that really ended in such
        // a pair would lose it too.
        while (text.ends_with(" _")) {
            text.resize(text.size() - 2);
        }
        return text;
    }

    /// The two sides as "speaker*" for the one who speaks, "speaker" for the partner and "-" for nobody.
    std::string sides() const {
        const auto show = [this](Side side) {
            const auto speaker = viewer.shownSpeaker(side);
            return speaker ? *speaker + (viewer.isSideMain(side) ? "*" : "") : std::string("-");
        };
        return show(Side::Left) + " " + show(Side::Right);
    }

    /// How bright a side's name plate is drawn.
    float plateTint(std::string_view side) const { return viewer.get(std::string(side) + "/name").tint().r; }

    /// Lets the phrase be typed, then taps on to the next one.
    void next() {
        // Half a second is enough to type the roughly 20 letters of a phrase made by dialog(), so
        // the tap moves on. During typing it could merely complete the text.
        wait(0.5f);
        viewer.onSkipClick();
        wait(0.15f);
    }
};

// A box that straddles the border, or a plate across a speaker, ends the portrait in a cut that the player sees.
TEST_F(MainDialogViewerTest, TheBoxStandsAboveTheBorderAndThePortraitsRunDownBehindIt) {
    start(dialog({{"Granny", Side::Left}, {"Grandpa", Side::Right}}));
    wait(2.5f);
    const Rect box = viewer.get("dialogBackground").worldRect();
    EXPECT_FALSE(box.overlaps(viewer.get("bottomBorder").worldRect()));
    EXPECT_FALSE(box.overlaps(viewer.get("topBorder").worldRect()));
    for (const std::string side : {"leftHero", "rightHero"}) {
        const Rect portrait = viewer.get(side + "/portrait").worldRect();
        const Rect plate = viewer.get(side + "/name").worldRect();
        EXPECT_TRUE(box.contains({portrait.center().x, portrait.min.y})) << side;
        // The point takes the plate's own height, so the check is about the sideways place alone:
        // the plate may not cross the middle line of the portrait.
        EXPECT_FALSE(plate.contains({portrait.center().x, plate.center().y})) << side;
    }
}

// The banner comes with the line that announces a task, so it must leave that line's speaker and words in view.
TEST_F(MainDialogViewerTest, ANewTasksBannerCoversNeitherPortraitNorTheText) {
    start(dialog({{"Granny", Side::Left}, {"Grandpa", Side::Right}}));
    wait(2.5f);
    const MapNewTask* banner = Templates::Instance().create<MapNewTask>("map-new-task", viewer.get("taskIconPlace"));
    ASSERT_TRUE(banner);
    // The banner has only just been created, so a frame is finished before its rectangle is read.
    stage().finishFrame();
    const Rect plate = banner->node().worldRect();
    EXPECT_FALSE(plate.overlaps(viewer.get("dialogBackground").worldRect()));
    for (const std::string side : {"leftHero", "rightHero"}) {
        EXPECT_FALSE(plate.overlaps(viewer.get(side + "/portrait").worldRect())) << side;
    }
    const Rect screen = viewer.node().worldRect();
    EXPECT_TRUE(screen.contains(plate.min) && screen.contains(plate.max)) << "on the screen";
}

TEST_F(MainDialogViewerTest, OpensTypesEachPhraseAndCallsBackOnceAfterHiding) {
    start(dialog({{"Granny", Side::Left}, {"Grandpa", Side::Right}}));
    start(dialog({{"Grandpa", Side::Left}}), "second");
    // The second dialog is turned away while the first one runs: its callback hears false at once
    // and no second start is signalled.
    EXPECT_THAT(events, ElementsAre("started", "second false"));
    wait(1.98f);
    EXPECT_EQ(sides(), "- -");
    wait(0.16f);
    EXPECT_EQ(sides(), "Granny* Grandpa");
    EXPECT_EQ(typed(), "G");
    viewer.onSkipClick(); // completes the text only
    EXPECT_EQ(typed(), "Granny speaks here.");
    EXPECT_EQ(viewer.activePhrase(), 1);

    wait(0.3f);
    EXPECT_EQ(plateTint("leftHero"), 1);
    EXPECT_FLOAT_EQ(plateTint("rightHero"), 0.8f);

    next();
    EXPECT_EQ(sides(), "Granny Grandpa*");
    wait(0.2f);
    EXPECT_FLOAT_EQ(plateTint("leftHero"), 0.8f);
    EXPECT_EQ(plateTint("rightHero"), 1);
    wait(0.3f);
    // The first of these taps leaves the last phrase, which is fully typed. The other two land
    // while the viewer is hiding and must not end the dialog again.
    viewer.onSkipClick();
    viewer.onSkipClick();
    viewer.onSkipClick();
    wait(0.58f);
    EXPECT_THAT(events, ElementsAre("started", "second false"));
    wait(0.04f);
    EXPECT_THAT(events, ElementsAre("started", "second false", "finished", "done true"));
    viewer.onSkipWholeDialogClick();
    wait(3);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_FALSE(viewer.isRunning());
}

TEST_F(MainDialogViewerTest, ThePartnerIsSoughtForwardThenKeptFromTheLastScreen) {
    // The side that does not speak shows the next speaker found ahead for that side. Phrase 2
    // speaks on the right and phrase 3 is the next on the left, so Grandpa stands on both sides.
    // From phrase 4 on nobody is left ahead for the left, and Grandpa stays there.
    start(dialog({{"Granny", Side::Left},
                  {"Grandpa", Side::Right},
                  {"Grandpa", Side::Left},
                  {"Granny", Side::Right},
                  {"Grandpa", Side::Right}}));
    wait(2.1f);
    EXPECT_EQ(sides(), "Granny* Grandpa");
    next();
    EXPECT_EQ(sides(), "Grandpa Grandpa*"); // the third phrase's speaker stands on the left
    next();
    EXPECT_EQ(sides(), "Grandpa* Granny");
    next();
    EXPECT_EQ(sides(), "Grandpa Granny*"); // no later phrase on the left: the last screen's stays
    next();
    EXPECT_EQ(sides(), "Grandpa Grandpa*");

    viewer.onSkipWholeDialogClick();
    wait(1);
    EXPECT_EQ(sides(), "- -");
    EXPECT_THAT(events, ElementsAre("started", "finished", "done true"));
}

TEST_F(MainDialogViewerTest, SkippingDuringTheOpeningEndsTheDialogAndItsWaits) {
    SerDialog shown = dialog({{"Granny", Side::Left}});
    shown.phrases[0].taskId = 4242; // not in the book: no banner
    start(shown);
    wait(0.5f);
    viewer.onSkipWholeDialogClick();
    viewer.onSkipWholeDialogClick();
    // Longer than the opening, so a wait that outlived the skip would have shown the phrase by
    // now.
    wait(3);
    EXPECT_EQ(typed(), "");
    EXPECT_EQ(viewer.currentTaskIcon(), nullptr);
    // A skipped dialog counts as a success, and two skips give one ending.
    EXPECT_THAT(events, ElementsAre("started", "finished", "done true"));

    // The same viewer has to take a new dialog after a skipped one.
    start(dialog({{"Nobody", Side::Right}}), "again");
    wait(2.5f);
    EXPECT_EQ(sides(), "- -"); // a speaker without a portrait shows nothing
    EXPECT_EQ(typed(), "Nobody speaks here.");
    viewer.onSkipClick();
    wait(0.7f);
    EXPECT_THAT(events, ElementsAre("started", "finished", "done true", "started", "finished", "again true"));
}

} // namespace
} // namespace zovav
