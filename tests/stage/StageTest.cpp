/*
 * Checks the stage as a whole: the life of components, drawing order, cameras, inherited alpha and
 * clipping, anchors and layout. Two recording components write the node's name into a journal
 * owned by the test, so an order of events becomes a list of strings to compare. Most trees are
 * given as template text, and emptying the journal between steps keeps each check to the events
 * since the last.
 */
#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "stage/draw/DrawList.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Panel.h"

namespace zovav {
namespace {

using testing::ElementsAre;

using Journal = std::vector<std::string>;

// Writes each call of its life cycle into the journal as the node's name and the event. The two
// hooks run after their entry is written, so an entry is there even when the hook throws.
class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}

    // Starts as an empty function rather than none, since calling an unset std::function throws.
    std::function<void()> whenUpdated = [] {};
    std::function<void()> whenDestroyed = [] {};

private:
    void note(const char* event) { journal_.push_back(node().name() + " " + event); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onUpdate(float) override {
        note("update");
        whenUpdated();
    }
    void onDestroy() override {
        note("destroy");
        whenDestroyed();
    }

    Journal& journal_;
};

// Adds nothing to the draw list; it notes its turn and keeps the tint's alpha and the clip that it
// was given. Both fields mean something only after the stage has been drawn.
class DrawRecorder : public Widget {
public:
    explicit DrawRecorder(Journal& journal) : journal_(journal) {}

    void draw(DrawList& list, const Affine&, Color tint) override {
        journal_.push_back(node().name());
        alpha = tint.a;
        clip = list.clip();
    }

    float alpha = 0;
    Rect clip;

private:
    Journal& journal_;
};

class StageTest : public StageFixture {
protected:
    StageTest() {
        // The factory captures this test, so widgets made from a template write into its journal.
        Templates::Instance().registerClass("Drawn", [this] { return std::make_unique<DrawRecorder>(journal); });
    }

    // Hands over the events so far and leaves the journal empty for the next check.
    Journal take() { return std::exchange(journal, {}); }

    Journal drawn() {
        DrawList list;
        stage().draw(list);
        return take();
    }

    Journal journal;
};

TEST_F(StageTest, AComponentIsCreatedWhenFirstActiveAndDestroyedAtTheEndOfTheFrame) {
    Node& node = stage().root().addChild("a");
    node.setActive(false);
    const Handle<Recorder> recorder = &node.add<Recorder>(journal);
    runFrames();
    EXPECT_THAT(take(), ElementsAre());

    // Creating and enabling happen at once inside setActive, while the start waits for the next
    // frame, just before the first update.
    node.setActive(true);
    EXPECT_THAT(take(), ElementsAre("a create", "a enable"));
    runFrames();
    EXPECT_THAT(take(), ElementsAre("a start", "a update"));

    node.setActive(false);
    runFrames();
    node.setActive(true);
    // Destruction is put off: the node can no longer be found by name, yet the handle holds and
    // the component gets one more update before it is disabled and destroyed at the end of the
    // frame.
    node.destroy();
    EXPECT_THAT(take(), ElementsAre("a disable", "a enable"));
    EXPECT_TRUE(recorder);
    EXPECT_EQ(stage().root().findNode("a"), nullptr);
    runFrames();
    EXPECT_THAT(take(), ElementsAre("a update", "a disable", "a destroy"));
    EXPECT_FALSE(recorder);
}

TEST_F(StageTest, CallbacksMayRebuildTheTreeOrFail) {
    Node& parent = stage().root().addChild("parent");
    Node& child = parent.addChild("child");
    const Handle<Node> other = &stage().root().addChild("other");
    // The update destroys its own node and a child, adds a node and then throws. The child must
    // still get its update, the new node must start in the same frame, and the child, doomed
    // twice, must be destroyed once.
    parent.add<Recorder>(journal).whenUpdated = [&] {
        child.destroy();
        parent.destroy();
        stage().root().addChild("new").add<Recorder>(journal);
        throw std::runtime_error("broken update");
    };
    // Asks for another destruction while destructions are under way; the other node must be gone
    // by the end of the same frame.
    child.add<Recorder>(journal).whenDestroyed = [&] { other->destroy(); };

    runFrames();

    EXPECT_EQ(takeErrors("broken update"), 1);
    EXPECT_THAT(journal, testing::IsSupersetOf({"child update", "new start", "parent destroy"}));
    EXPECT_EQ(std::ranges::count(journal, "child destroy"), 1);
    EXPECT_FALSE(other);
    // Moving a node beneath its own child would close the tree into a ring, so it is refused.
    EXPECT_THROW(get("new").setParent(get("new").addChild()), std::logic_error);
}

TEST_F(StageTest, PanelsAreOrderedGloballyAndWidgetsWithinThem) {
    show(R"(<node>
              <panel id="first">
                <Drawn id="a" depth="5"><Drawn id="a-child"/></Drawn>
                <panel above="1"><Drawn id="raised" depth="-100"/></panel>
                <Drawn id="b"/>
              </panel>
              <panel id="second"><Drawn id="c"/></panel>
            </node>)");
    // The depth of -100 counts only inside the raised panel, which as a whole lies above the
    // second one, so its widget still comes last.
    EXPECT_THAT(drawn(), ElementsAre("b", "a", "a-child", "c", "raised"));

    get<Panel>("second").setDepth(15);
    get("b").setDepth(6);
    EXPECT_THAT(drawn(), ElementsAre("a", "a-child", "b", "raised", "c"));

    // The nested panel rises along with the first, so "raised" stays on top of "c". An alpha of 0
    // on "a" leaves out its child as well.
    get<Panel>("first").setDepth(20);
    get("a").setAlpha(0);
    EXPECT_THAT(drawn(), ElementsAre("c", "b", "raised"));
}

TEST_F(StageTest, ACameraShowsItsWorldBeneathTheInterface) {
    show(R"(<panel>
              <collider id="button" class="Drawn" x="108" size="20"/>
              <camera id="camera" orthographicSize="5" lookAt="2 1">
                <collider id="house" class="Drawn" x="3" y="1" size="1" depth="50000"/>
              </camera>
            </panel>)");
    // Half the height, 540 units, shows 5 world units, so one is 108 stage units. The house at (3,
    // 1), seen from (2, 1), lands at x 108, right under the button. It spans 54 to 162, so a touch
    // at 150 reaches it past the button's edge at 118.
    WorldCamera& camera = get<WorldCamera>("camera");
    EXPECT_THAT(drawn(), ElementsAre("house", "button"));
    EXPECT_EQ(input().colliderAt({108, 0}), &get<Collider>("button"));
    EXPECT_EQ(input().colliderAt({150, 0}), &get<Collider>("house"));

    // Now 540 / 2.7 makes 200 units for each world unit. From (4, 0) the point (3, 1) appears at
    // (-200, 200), and the right edge is 4 + 960 / 200 = 8.8.
    camera.setOrthographicSize(2.7f);
    camera.setPosition({4, 0});
    EXPECT_THAT(camera.worldToScreen({3, 1}), IsAt(-200, 200));
    EXPECT_THAT(camera.screenToWorld({200, 0}), IsAt(5, 0));
    EXPECT_THAT(camera.view().max, IsAt(8.8, 2.7));

    DrawList list;
    camera.render(list);
    EXPECT_THAT(take(), ElementsAre("house"));
}

TEST_F(StageTest, AlphaAndMasksAreInherited) {
    show(R"(<mask size="200" alpha="0.5"><mask x="150" size="200"><Drawn id="a" alpha="0.5"/></mask></mask>)");
    // Drawing comes first because it fills in the fields read below.
    drawn();
    const auto& widget = get<DrawRecorder>("a");
    EXPECT_FLOAT_EQ(widget.alpha, 0.25f);
    // The outer mask spans x -100 to 100 and the inner one 50 to 250, so 50 to 100 remains.
    EXPECT_EQ(widget.clip, (Rect{{50, -100}, {100, 100}}));
}

TEST_F(StageTest, AnchorsFollowTheScreenAndKeepThePositionAsAnOffset) {
    show(R"(<node>
              <node id="bar" left="20" right="25%" top="10" height="100">
                <node><node id="corner" anchor="bottom-right" x="-5" y="5"/></node>
                <node id="cover" fill="screen"/>
              </node>
            </node>)");
    // On a width of 1920 the left edge is -960 + 20 = -940 and the right edge 960 - 480 = 480. The
    // top is 540 - 10 = 530.
    EXPECT_EQ(get("bar").worldRect(), (Rect{{-940, 430}, {480, 530}}));

    get("bar").setY(-30);
    // The offset of -30 must survive the new width: the bar drops to 400 and 500, while its edges
    // become -720 + 20 and 720 - 360. The corner sits at the bar's bottom right, (360, 400), moved
    // by (-5, 5).
    stage().setViewport(Viewport({1440, 1080}));
    EXPECT_EQ(get("bar").worldRect(), (Rect{{-700, 400}, {360, 500}}));
    EXPECT_THAT(get("corner").worldPosition(), IsAt(355, 405));
    EXPECT_THAT(get("cover").size(), IsAt(1440, 1080));

    get("bar").setRotation(90);
    get("bar").setScale(2);
    get("corner").setWorldPosition({12, 34});
    // Setting a world position must work back through the parent's rotation and scale as well as
    // the node's own anchor.
    EXPECT_THAT(get("corner").worldPosition(), IsAt(12, 34));
}

TEST_F(StageTest, AScreenWhereNothingChangesLaysNothingOutAgain) {
    show(R"(<scroll size="400"><column><row><label id="text" raw="One"/><label raw="Two"/></row></column></scroll>)");
    const long settled = stage().layoutCount();

    // Setting the same text again must not mark the layout as stale, nor may idle frames or
    // drawing.
    get<Label>("text").setText("One");
    runFrames(5);
    drawn();
    EXPECT_EQ(stage().layoutCount(), settled);

    get<Label>("text").setText("Three");
    runFrames();
    EXPECT_GT(stage().layoutCount(), settled);
}

} // namespace
} // namespace zovav
