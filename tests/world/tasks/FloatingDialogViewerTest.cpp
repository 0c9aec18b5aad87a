/*
 * Runs a speech bubble that follows a hero on the map and checks its timing, its place and how its
 * dialogs end. The fixture builds the bubble from a small template, puts the main hero on the map
 * and moves that hero through follow(). Callbacks made by hear() write into one string, so the
 * order and number of endings can be compared in a single check. The placement tests move the
 * hero, let 0.15 s pass for the bubble to come along, and then compare world rectangles.
 */
#include "world/tasks/dialogs/FloatingDialogViewer.h"
#include "world/map/HeroesFixture.h"

#include <regex>

#include <glm/gtc/epsilon.hpp>

namespace zovav {
namespace {

SerDialog dialogOf(std::vector<std::string> texts) {
    SerDialog dialog;
    for (std::string& text : texts) {
        SerDialogPhrase& phrase = dialog.phrases.emplace_back();
        phrase.text = std::move(text);
        phrase.isTranslated = true;
    }
    return dialog;
}

class FloatingDialogViewerTest : public HeroesFixture {
protected:
    // The template must be defined before create() asks for it, and the main hero must be set up
    // before its pointer is stored. The null defaults of the two pointers are applied before this
    // body runs, so the values assigned here stand.
    FloatingDialogViewerTest() {
        Templates::Instance().define("test-bubble", R"(<node class="FloatingDialogViewer" fill="0">
              <node id="dialogAllowedZone" left="40" right="40" top="100" bottom="100"/>
              <node id="panel" fill="0">
                <sprite id="dialogBackground" sprite="test/thing" size="200 100">
                  <sprite id="tail" sprite="test/thing" size="20"/>
                  <label id="dialogTextLabel" fontSize="34" width="440" lines="3"/>
                  <button id="skipButton" fill="0"/>
                </sprite>
              </node>
            </node>)");
        viewer = Templates::Instance().create<FloatingDialogViewer>("test-bubble", map->node());
        heroes->initMainHero(WorldHerosController::MapInitMode::Async);
        hero = heroes->mainHero();
        stage().finishFrame();
    }

    // A dialog that ends with success adds for example "aT", an interrupted one "aF". A callback
    // that ran twice would show as a repeated pair.
    CallbackSuccess hear(char letter) {
        return [this, letter](bool success) {
            heard += letter;
            heard += success ? 'T' : 'F';
        };
    }

    /// The label's text without its colour codes.
    std::string shown() const {
        // Matches six lowercase hex digits in brackets and the closing code; other text in
        // brackets stays in the result. Being static, the pattern is compiled once.
        static const std::regex colours(R"(\[[0-9a-f]{6}\]|\[-\])");
        return std::regex_replace(std::string(viewer->find<Label>("dialogTextLabel")->text()), colours, "");
    }
    IsoTransform& follow() const { return *hero->node().component<IsoTransform>(); }
    void tapBubble() const { viewer->find<Collider>("skipButton")->signalOnClick.raise(); }

    FloatingDialogViewer* viewer = nullptr;
    Hero3D* hero = nullptr;
};

TEST_F(FloatingDialogViewerTest, ShowsEachPhraseForATenthOfASecondALetterOrUntilTapped) {
    viewer->startDialog(dialogOf({"abcdefghijklmnopqrstuvwxy", "Hello there", "See you later, alligator"}), follow(),
                        hear('a'));
    runSeconds(0.12f);
    EXPECT_EQ(shown(), "abcdefghijklmnopqrstuvwxy");
    runSeconds(2.45f);
    EXPECT_EQ(shown(), "abcdefghijklmnopqrstuvwxy") << "25 letters stay 2.5 s";
    runSeconds(0.1f);
    EXPECT_EQ(shown(), "Hello there");
    tapBubble();
    EXPECT_EQ(shown(), "See you later, alligator");
    // "Hello there" has 11 letters and so 1.1 s, which run out within this wait, while the 24
    // letters of the third phrase give it 2.4 s. A change of text here could come only from the
    // old timer.
    runSeconds(1.2f);
    EXPECT_EQ(shown(), "See you later, alligator") << "the timer of the phrase tapped away does nothing";
    EXPECT_EQ(heard, "");
    tapBubble();
    runSeconds(0.25f);
    EXPECT_EQ(heard, "aT");
    EXPECT_FALSE(viewer->isShown());
    runSeconds(3);
    EXPECT_EQ(heard, "aT");
}

TEST_F(FloatingDialogViewerTest, LeansTowardsTheMiddleAndMovesOutWithTheZoom) {
    const glm::vec2 s{10, 20};
    const float half = std::sqrt(0.5f);
    // At zoom 2 the offsets equal 300 times the lean across, and 100 plus 100 times the lean in
    // height: 300 * 0.7071 = 212.13 and 100 + 70.71 = 170.71, or 100 - 70.71 = 29.29 for the
    // opposite lean. At zoom 4 they match 220 across, and 60 plus 80 times the lean in height.
    const struct {
        glm::vec2 lean;
        float zoom;
        glm::vec2 offset;
    } cases[] = {
        {{half, half}, 2, {212.13f, 170.71f}},
        {{-half, -half}, 2, {-212.13f, 29.29f}},
        {{half, half}, 4, {155.56f, 116.57f}}, // Zoomed out past the nearest it comes.
    };
    for (const auto& [lean, zoom, offset] : cases) {
        const glm::vec2 got = viewer->getDialogPosition(s, lean, zoom);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(got, s + offset, 0.02f))) << got.x - s.x << " " << got.y - s.y;
    }
}

TEST_F(FloatingDialogViewerTest, StaysInsideItsZone) {
    viewer->startDialog(dialogOf({"Far out"}), follow(), hear('a'));
    // Two places far off in opposite directions and one in the middle, so that the bubble is
    // pushed against different edges of the zone by one dialog that keeps running.
    for (const glm::vec3 place : {glm::vec3{40, 0, 40}, glm::vec3{-40, 0, -40}, glm::vec3{0, 0, 0}}) {
        follow().setPosition(place);
        runSeconds(0.15f);
        const Rect zone = viewer->find<Node>("dialogAllowedZone")->worldRect();
        const Rect bubble = viewer->find<Node>("dialogBackground")->worldRect();
        EXPECT_GE(bubble.min.x, zone.min.x - 0.5f);
        EXPECT_GE(bubble.min.y, zone.min.y - 0.5f);
        EXPECT_LE(bubble.max.x, zone.max.x + 0.5f);
        EXPECT_LE(bubble.max.y, zone.max.y + 0.5f);
    }
}

TEST_F(FloatingDialogViewerTest, StandsClearOfTheSpeakersHeadAndBody) {
    // Close in, as a scene shows its characters, so that a bubble leaning from the feet would reach the face.
    map->setTemporaryZoomLevel(map->getMinZoomLevel());
    viewer->startDialog(dialogOf({"Smoke from the chimney! Time for tea."}), follow(), hear('a'));
    int shown = 0;
    for (const float x : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        for (const float z : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
            follow().setPosition({x, 0, z});
            runSeconds(0.15f);
            const Node& hero = follow().node();
            const glm::vec2 feet = hero.worldPosition();
            const glm::vec2 head = hero.toWorld({0, FloatingDialogViewer::FIGURE_HEIGHT});
            // The figure's size is given in the hero's own units, so it goes through toWorld()
            // before it is compared with world rectangles.
            const float half = hero.toWorld({FloatingDialogViewer::FIGURE_HALF_WIDTH, 0}).x - feet.x;
            const Rect zone = viewer->find<Node>("dialogAllowedZone")->worldRect();
            // Where the speaker's middle or head lies outside the zone, the bubble may be unable
            // to keep inside it and clear of the figure at once, so such places are not judged.
            // The count after the loops makes sure that more than 4 of the 25 places were.
            if (feet.x < zone.min.x || feet.x > zone.max.x || head.y < zone.min.y || head.y > zone.max.y) {
                continue;
            }
            ++shown;
            const Rect bubble = viewer->find<Node>("dialogBackground")->worldRect();
            EXPECT_FALSE(bubble.min.x < feet.x + half && bubble.max.x > feet.x - half && bubble.min.y < head.y &&
                         bubble.max.y > feet.y)
                << "standing at " << x << ", " << z;
        }
    }
    EXPECT_GT(shown, 4);
}

// Over the map lie the hub's buttons, and a bubble under them would be cut off. Down the right, as on the hub, a
// short button stands over a long row, and the bubble may stand beside the short one.
TEST_F(FloatingDialogViewerTest, StandsClearOfThePanelsOverTheMap) {
    show(R"(<node fill="screen">
              <node id="leftColumn" anchor="left" x="120" size="180 640"/>
              <column id="rightColumn" anchor="top-right" pivot="top-right" x="-40" y="-120" gap="20" align="end">
                <node size="150"/>
                <node size="700 150"/>
              </column>
            </node>)");
    // The bubble is checked against the column's two children and not against the column, whose
    // rectangle also spans the free room beside the short button: 700 wide against 150.
    const std::vector<const Node*> items{&get("leftColumn"), get("rightColumn").children()[0],
                                         get("rightColumn").children()[1]};
    viewer->keepClearOf = {&get("leftColumn"), &get("rightColumn")};
    int nearPanels = 0;
    for (int x = -4; x <= 4; ++x) {
        for (int z = -4; z <= 4; ++z) {
            follow().setPosition({x, 0, z});
            viewer->startDialog(dialogOf({"I'll pick one for Granny."}), follow(), {});
            runSeconds(0.15f);
            const glm::vec2 feet = follow().node().worldPosition();
            const Rect zone = viewer->find<Node>("dialogAllowedZone")->worldRect();
            if (!zone.contains(feet)) {
                continue;
            }
            const Rect bubble = viewer->find<Node>("dialogBackground")->worldRect();
            EXPECT_GE(bubble.min.x, zone.min.x - 0.5f);
            EXPECT_LE(bubble.max.x, zone.max.x + 0.5f);
            for (const Node* item : items) {
                EXPECT_FALSE(bubble.overlaps(item->worldRect())) << "standing at " << x << ", " << z;
                const Rect near{item->worldRect().min - 200.0f, item->worldRect().max + 200.0f};
                // A place near two panels counts twice. Without this count the test could pass
                // with the hero never coming close to a panel.
                nearPanels += near.contains(feet) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(nearPanels, 4);
}

TEST_F(FloatingDialogViewerTest, EveryDialogEndsOnceWhateverComesNext) {
    viewer->startDialog(dialogOf({"One"}), follow(), hear('a'));
    runSeconds(0.2f);
    viewer->startDialog(dialogOf({"Two"}), follow(), hear('b'));
    EXPECT_EQ(heard, "aF") << "the interrupted dialog hears false at once";
    runSeconds(0.2f);
    viewer->stopDialogs(0);
    EXPECT_EQ(heard, "aFbT") << "a stop with no fade ends at once";

    viewer->startDialog(dialogOf({"Three"}), follow(), hear('c'));
    runSeconds(0.2f);
    viewer->stopDialogs(0.2f);
    runSeconds(0.05f);
    // The fade still had 0.15 s to run. The old callback gets its T right away, and the wait that
    // follows is long enough to show that the end of that fade would not call it again.
    viewer->startDialog(dialogOf({"Four is a longer one", "Five"}), follow(), hear('d'));
    EXPECT_EQ(heard, "aFbTcT") << "a stopped dialog ends as its fade would have";
    runSeconds(0.5f);
    EXPECT_EQ(heard, "aFbTcT") << "the old fade does not end the new dialog";
    EXPECT_EQ(shown(), "Four is a longer one");

    // The running dialog is interrupted and hears false, even though the new one has no phrase to
    // show.
    viewer->startDialog(SerDialog{}, follow(), hear('e'));
    EXPECT_EQ(heard, "aFbTcTdF");
    runSeconds(0.35f);
    EXPECT_EQ(heard, "aFbTcTdFeT") << "an empty dialog fades out and succeeds";
}

TEST_F(FloatingDialogViewerTest, ACharacterThatGoesTakesItsBubbleWithIt) {
    int finished = 0;
    viewer->signalOnDialogFinished.add(viewer, [&finished] { ++finished; });
    viewer->startDialog(dialogOf({"A long phrase that would take a while"}), follow(), hear('a'));
    runSeconds(0.3f);
    heroes->hideHero("Hero");
    // The phrase has 37 letters and would stay 3.7 s, so an end within 0.3 s of the hero's going
    // comes from the hero and not from the phrase's timer. The end is not immediate: after 0.1 s
    // nothing has been heard.
    runSeconds(0.1f);
    EXPECT_EQ(heard, "");
    runSeconds(0.2f);
    EXPECT_EQ(heard, "aT");
    runSeconds(1);
    EXPECT_EQ(heard, "aT");
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace zovav
