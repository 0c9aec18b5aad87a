/*
 * Follows pop-ups from the request through arrival and input to the end of their exit. The fixture
 * opens one scene, ask requests a message pop-up on it, and the callbacks write into notes, whose
 * order the tests compare after moving the clock. Only one pop-up can be loading at a time, and a
 * new one ignores taps until its window has come in and quick tapping has stopped. That is why
 * most tests let a second pass before they tap.
 */
#include "shell/popups/PopUp.h"

#include "shell/ShellFixture.h"
#include "shell/popups/InfoPopUp.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/popups/TapShield.h"
#include "shell/routes/Route.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using testing::ElementsAre;

class PopUpTest : public ShellFixture {
protected:
    PopUpTest() { Templates::Instance().define("Question", R"(<message title="Sure?" question="true"/>)"); }

    CallbackVoid note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }

    PopUpRequest<MessagePopUp> ask(const std::string& design = "Question") {
        return MessagePopUp::createPopUp(scene, design,
                                         {.onClose = note("close"), .onYes = note("yes"), .onNo = note("no")});
    }

    static std::vector<PopUp*> popUps() { return stage().root().findAll<PopUp>(); }

    // Opened after the base constructor has registered the scene's template, but before this
    // class's constructor body runs, so it can't depend on templates defined there. The reference
    // stays bound to this first scene: a test that opens another must not use it once the old one
    // is gone.
    SampleScene& scene = openScene();
    std::vector<std::string> notes;
};

TEST_F(PopUpTest, ARequestIsDroppedWhileAnotherLoadsButNotFromItsArrival) {
    scene.bakes = true;
    // The inner request is made from the arrival callback, when the slot is free again, so it is
    // accepted and stacks on the first.
    ask().then([this](PopUp&) { ask().then([this](PopUp&) { notes.emplace_back("stacked"); }); });
    // Made while the first is still loading, so it is refused on the spot: whenGone has already
    // run before any time passes, and then never runs.
    ask().then([](PopUp&) { FAIL(); }).whenGone(note("dropped"));
    EXPECT_THAT(notes, ElementsAre("dropped"));
    runSeconds(1);
    EXPECT_THAT(notes, ElementsAre("dropped", "stacked"));
    ASSERT_EQ(popUps().size(), 2);
    EXPECT_EQ(popUps()[1]->myDepth(), popUps()[0]->myDepth() + 5);
    EXPECT_EQ(PopUp::PopUpsWithSnapshotsNumber(), 2);

    // This point lies beside the window, on the dimming layer. One tap must close one pop-up and
    // not fall through to the one below.
    tap(glm::vec2(-900, 0));
    runSeconds(0.3f);
    EXPECT_EQ(popUps().size(), 1) << "only the upper one gets the tap";
    EXPECT_EQ(PopUp::PopUpsWithSnapshotsNumber(), 1);
}

TEST_F(PopUpTest, OnlyTheUpperOfTwoShowsItsCloseButton) {
    ask().then([this](PopUp&) { ask(); });
    runSeconds(1);
    ASSERT_EQ(popUps().size(), 2);
    const auto closeButton = [](PopUp* popUp) -> Node& { return popUp->popUpBackground->closeButton->node(); };
    EXPECT_EQ(closeButton(popUps()[0]).alpha(), 0);
    EXPECT_EQ(closeButton(popUps()[1]).alpha(), 1);

    // Closing the upper one has to give the lower its button back, or the player could no longer
    // see it.
    tap(closeButton(popUps()[1]));
    runSeconds(0.3f);
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(closeButton(popUps()[0]).alpha(), 1);
}

TEST_F(PopUpTest, OnlyTheFirstAnswerCounts) {
    // In each row the first tap on a button decides. The label and the title are not answers, so
    // the noButton after them still counts.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"yesButton", "closeButton", "noButton"}, "yes"},
        {{"closeButton", "closeButton", "yesButton"}, "close"},
        {{"label", "popUpTitle", "noButton"}, "no"},
    };
    for (const auto& [taps, answer] : cases) {
        notes.clear();
        ask().whenGone(note("gone"));
        runSeconds(1);
        // No time passes between these taps, so the later ones reach a pop-up that is already
        // closing but still there.
        for (const std::string& id : taps) {
            tap(get(id));
        }
        runSeconds(0.3f);
        EXPECT_THAT(notes, ElementsAre(answer, "gone"));
        EXPECT_THAT(popUps(), ElementsAre());
    }
}

TEST_F(PopUpTest, TheWindowFliesFromLeftToRightAndMayIgnoreTheDimmingLayer) {
    Templates::Instance().define("Small",
                                 R"(<popup class="MessagePopUp" frame="small" hideOnBlackOverlayClick="false"/>)");
    ask("Small");
    runFrames();
    const Node& window = get("popUpHolder");
    // The window starts two widths of 858 to the left, stops at 0 and leaves to the right. A tenth
    // of a second into its exit it is about one width out.
    EXPECT_THAT(window.position(), IsAt(-2 * 858, 0));
    runSeconds(0.9f);
    EXPECT_THAT(window.position(), IsAt(0, 0));
    // The window has come in by now, so it is the template's setting that ignores this tap and not
    // the shield against early ones.
    tap(glm::vec2(-900, 0));
    EXPECT_THAT(notes, ElementsAre());
    tap(get("closeButton"));
    runSeconds(0.1f);
    EXPECT_NEAR(window.position().x, 858, 150);
}

// A tap meant for what was there before lands on a pop-up that has only just come: it must press nothing.
TEST_F(PopUpTest, ItTakesNoTapUntilItsWindowHasComeIn) {
    Templates::Instance().define("FadingQuestion", R"(<message question="true" popUpHolder.forceFadeIn="true"/>)");
    struct Case {
        std::string design;
        bool stopped; ///< Its flight in is cut short, which must not leave it deaf for good.
    };
    for (const auto& [design, stopped] : {Case{"Question", false}, Case{"FadingQuestion", false}, {"Question", true}}) {
        SCOPED_TRACE(design + (stopped ? " stopped" : ""));
        notes.clear();
        ask(design);
        // At 0.3 seconds the window is still coming in, so neither its buttons nor the dimming
        // layer may react.
        runSeconds(0.3f);
        for (const char* id : {"yesButton", "noButton", "closeButton"}) {
            tap(get(id));
        }
        tap(glm::vec2(-900, 0));
        EXPECT_THAT(notes, ElementsAre());
        if (stopped) {
            // With the flight stopped, nothing will report its end. The shield must still lift
            // after its settling time, or the pop-up could never be answered.
            stopTweens(get("popUpHolder"));
            runSeconds(TapShield::kSettleSeconds);
        } else {
            runSeconds(0.7f);
        }
        ASSERT_EQ(popUps().size(), 1);

        tap(get("yesButton"));
        runSeconds(0.3f);
        EXPECT_THAT(notes, ElementsAre("yes"));
        EXPECT_THAT(popUps(), ElementsAre());
    }
}

// Quick taps that go on as the window comes in are the rest of the series that opened it: the pop-up waits for them
// to stop, and then takes the next.
TEST_F(PopUpTest, ItTakesNoTapUntilQuickTapsHaveSettled) {
    for (const float gap : {0.1f, 0.3f}) {
        SCOPED_TRACE(gap);
        notes.clear();
        ask();
        runFrames();
        // The series lasts longer than the flight in, so towards its end only the rule about quick
        // taps holds the pop-up back. Even taps 0.3 seconds apart must count as one series, so the
        // settling time has to be longer than that gap.
        for (float waited = 0; waited < 1.5f; waited += gap) {
            tap(get("yesButton"));
            runSeconds(gap);
        }
        EXPECT_THAT(notes, ElementsAre());
        ASSERT_EQ(popUps().size(), 1);
        runSeconds(TapShield::kSettleSeconds);
        tap(get("yesButton"));
        runSeconds(0.3f);
        EXPECT_THAT(notes, ElementsAre("yes"));
    }
}

// Escape closes the top pop-up as its close button would; where it has none, or is closing already, the scene hears
// the key.
TEST_F(PopUpTest, EscapeClosesTheTopPopUpAsItsCloseButtonWould) {
    Templates::Instance().define("Shut", R"(<message title="Wait" closable="false"/>)");
    ask().then([this](PopUp&) { ask("Shut"); });
    runSeconds(1);
    ASSERT_EQ(popUps().size(), 2);
    // The upper pop-up can't be closed by the player, so the key goes past it to the scene. It
    // must not close the closable one underneath instead.
    input().key(Key::Back);
    runSeconds(0.3f);
    EXPECT_EQ(popUps().size(), 2);
    EXPECT_THAT(scene.events, testing::Contains("back"));

    scene.events.clear();
    // Not being closable limits only the player: code can still hide the pop-up.
    popUps()[1]->hide();
    runSeconds(0.5f);
    ASSERT_EQ(popUps().size(), 1);
    // Under what takes the button's taps, as a store's sheet does, neither the pop-up nor the scene acts on the key.
    TapShield& cover = TapShield::raise(scene.node(), GameScene::TopMostDepth() + 1);
    input().key(Key::Back);
    runSeconds(0.3f);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_THAT(scene.events, ElementsAre());
    cover.node().destroy();
    runFrames();
    input().key(Key::Back);
    EXPECT_THAT(notes, ElementsAre("close"));
    EXPECT_THAT(scene.events, ElementsAre());
    // No time has passed since the last press, so the pop-up is still flying out. It must not
    // answer a second time, and the key goes on to the scene.
    input().key(Key::Back);
    EXPECT_THAT(scene.events, ElementsAre("back"));
    runSeconds(0.5f);
    EXPECT_THAT(notes, ElementsAre("close"));
    EXPECT_THAT(popUps(), ElementsAre());
}

TEST_F(PopUpTest, OneClosedOnArrivalStillLeaves) {
    // The call to hide comes on arrival, before the window has flown in, so the exit must not
    // depend on a finished entrance.
    ask().then([](PopUp& popUp) { popUp.hide(); }).whenGone(note("gone"));
    runSeconds(0.4f);
    EXPECT_THAT(notes, ElementsAre("gone"));
    EXPECT_THAT(popUps(), ElementsAre());
}

// Whoever waits for the pop-up hears of its end once, even if its flight out never ends.
TEST_F(PopUpTest, TheHideSignalComesOnceHoweverTheExitEnds) {
    // Each action runs right after hide and disturbs the exit in its own way. Whatever becomes of
    // the flight, the window, the pop-up or the scene, both listeners must hear of the end exactly
    // once.
    const std::vector<std::pair<std::string, std::function<void(PopUp&)>>> cases{
        {"flies out", [](PopUp&) {}},
        {"closed twice", [](PopUp& popUp) { popUp.hideInitiated(); }},
        {"flight stopped", [](PopUp& popUp) { stopTweens(popUp.popUpHolder->node()); }},
        {"window destroyed", [](PopUp& popUp) { popUp.popUpHolder->node().destroy(); }},
        {"pop-up destroyed", [](PopUp& popUp) { popUp.node().destroy(); }},
        // Last, as the pop-ups ahead of it open over the first scene.
        {"scene replaced", [this](PopUp&) { openScene(); }},
    };
    for (const auto& [name, abandon] : cases) {
        notes.clear();
        ask().whenGone(note("gone"));
        runSeconds(1);
        ASSERT_EQ(popUps().size(), 1) << name;
        PopUp& popUp = *popUps()[0];
        // Added only after the arrival, this listener is called after the one given to whenGone
        // with the request.
        popUp.signalOnHide.add(&popUp, note("hidden"));
        popUp.hide();
        abandon(popUp);
        runSeconds(0.5f);
        EXPECT_THAT(notes, ElementsAre("gone", "hidden")) << name;
        EXPECT_THAT(popUps(), ElementsAre()) << name;
    }
}

TEST_F(PopUpTest, FailuresAreReportedAndNeverKeepTheSlot) {
    // Each failed request is followed by another, which would be refused if the failure had kept
    // the slot.
    ask("Nowhere").onDropped(note("missing"));
    runFrames();
    EXPECT_EQ(takeErrors("No template"), 1);
    // The template exists but doesn't make a MessagePopUp, so the request is dropped as if nothing
    // had come.
    ask("InfoPopUp").onDropped(note("wrong class"));
    runFrames();
    EXPECT_EQ(takeErrors("PopUp of wrong type created"), 1);

    ask()
        .then([](PopUp& popUp) {
            // Both callbacks throw. The first exception must leave the pop-up open and usable, and
            // the second must not keep "gone" from arriving.
            popUp.signalOnHide.add(nullptr, [] { throw std::runtime_error("bad listener"); });
            throw std::runtime_error("bad opener");
        })
        .whenGone(note("gone"));
    runSeconds(1);
    EXPECT_EQ(takeErrors("Exception in Question::Awake: bad opener"), 1);
    popUps().at(0)->hide();
    runSeconds(0.3f);
    EXPECT_EQ(takeErrors("bad listener"), 1);

    scene.node().destroy();
    ask().onDropped(note("orphan"));
    runFrames();
    EXPECT_THAT(notes, ElementsAre("missing", "wrong class", "gone", "orphan"));
    EXPECT_THAT(popUps(), ElementsAre());
}

TEST_F(PopUpTest, RoutesWaitForTheirPopUpsAndShareOnePromotion) {
    // One run grants a single promotion. The first of these steps gets it and holds the run until
    // its pop-up is gone; the second is refused and passes straight on.
    const MiniRoute promote = [this](GameScene&, MiniRouteParams& args, const CallbackVoid& next) {
        if (args.tryShowPromo()) {
            ask().whenGone(next);
        } else {
            next();
        }
    };
    // Calling next twice must move the run on once. Otherwise the steps after it would run again
    // and "step" or "end" would be noted too often.
    const MiniRoute answerTwice = [this](GameScene&, MiniRouteParams&, const CallbackVoid& next) {
        notes.emplace_back("step");
        next();
        next();
    };
    // A run without steps is finished at once and still calls its end.
    MiniRouteRunner::startRoutes(scene, {}, note("empty"));
    MiniRouteRunner::startMiniRoute(scene, {}, {answerTwice, promote, promote, answerTwice}, note("end"));
    runSeconds(1);
    EXPECT_THAT(notes, ElementsAre("empty", "step"));
    tap(get("yesButton"));
    runSeconds(0.3f);
    EXPECT_THAT(notes, ElementsAre("empty", "step", "yes", "step", "end"));
}

TEST_F(PopUpTest, ARunEndsWithItsScene) {
    CallbackVoid resume;
    // Keeps the callback, so that the test can continue the run after the scene has been replaced.
    // The second route must then not start.
    const Route wait = [&resume](GameScene&, CallbackVoid next) { resume = std::move(next); };
    MiniRouteRunner::startRoutes(scene, {wait, [](GameScene&, const CallbackVoid&) { FAIL(); }});
    openScene();
    resume();
}

TEST_F(PopUpTest, TheAboutPopUpShowsAnIdOnlyIfThereIsOne) {
    InfoPopUp::createPopUp(scene, std::nullopt);
    runFrames();
    EXPECT_FALSE(get("labelPlayerID").isActive());
    InfoPopUp::createPopUp(scene, "4711");
    runFrames();
    // The first pop-up is still open, so the new one is at index 1.
    EXPECT_EQ(popUps().at(1)->get<Label>("labelPlayerID").text(), "Player ID: 4711");
}

} // namespace
} // namespace zovav
