#include "stage/StageFixture.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/TextInput.h"

namespace zovav {
namespace {

class InputTest : public StageFixture {
protected:
    void listenTo(const std::string& id) {
        auto& collider = get<Collider>(id);
        collider.signalOnPress.add(nullptr, [this, id] { events += id + ":press "; });
        collider.signalOnRelease.add(nullptr, [this, id] { events += id + ":release "; });
        collider.signalOnClick.add(nullptr, [this, id] { events += id + ":click "; });
    }

    std::string take() { return std::exchange(events, {}); }

    static std::string hitAt(glm::vec2 position) {
        const Collider* collider = input().colliderAt(position);
        return collider ? collider->node().name() : "";
    }

    /// Ten rows of 100 in a window of 300.
    ScrollView& showList() {
        show(R"(<scroll id="list" size="400 300">
                  <column anchor="top"><button repeat="10" id="row$i" size="400 100"/></column>
                  <node id="thumb" right="0" width="10"/>
                </scroll>)");
        return get<ScrollView>("list");
    }

    std::string events;
};

TEST_F(InputTest, OnlyAVisibleEnabledColliderIsHit) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<button id="top" size="100"/>)", "top"},
        {R"(<button id="top" size="100" depth="-1"/>)", "under"},
        {R"(<node alpha="0"><button id="top" size="100"/></node>)", "under"},
        {R"(<button id="top" size="100" active="false"/>)", "under"},
        {R"(<button id="top" size="100" enabled="false"/>)", "under"},
        {R"(<button id="top" size="100" scale="0"/>)", "under"},
        {R"(<mask size="20"><button id="top" size="100"/></mask>)", "under"},
        {R"(<button id="top" size="20" hitMargin="35"/>)", "top"},
        {R"(<button id="top" size="10 100" rotation="90"/>)", "top"},
    };
    for (const auto& [xml, expected] : cases) {
        Node& root = show(std::string(R"(<node><collider id="under" size="500"/>)") + xml + "</node>");
        EXPECT_EQ(hitAt({40, 0}), expected) << xml;
        root.destroy();
    }
}

TEST_F(InputTest, AClickNeedsTheReleaseOnTheSameCollider) {
    Node& root = show(R"(<node><button id="a" size="100"/></node>)");
    listenTo("a");

    // The squash must not pull the button's edge from under the finger.
    input().press({49, 49});
    runSeconds(0.5f);
    input().release({49, 49});
    EXPECT_EQ(take(), "a:press a:release a:click ");

    input().press({0, 0});
    input().move({200, 0});
    input().release({200, 0});
    EXPECT_EQ(take(), "a:press a:release ");

    input().press({0, 0});
    root.destroy();
    runFrames();
    input().move({1, 1});
    input().release({0, 0});
    EXPECT_EQ(take(), "a:press ");
}

TEST_F(InputTest, WindowEventsArriveInStageUnits) {
    show(R"(<toggle id="box" anchor="top-left" x="150" y="-150" size="30"><node id="on"/><node id="off"/></toggle>)");
    input().handle(PointerInput{PointerInput::Phase::Down, {100, 100}});
    input().handle(PointerInput{PointerInput::Phase::Up, {100, 100}});
    EXPECT_TRUE(get<Toggle>("box").value());
    EXPECT_TRUE(get("on").isActive());
    EXPECT_FALSE(get("off").isActive());
}

TEST_F(InputTest, AScrollViewTakesADragFromItsButtonAndCoastsToItsEnd) {
    ScrollView& list = showList();
    listenTo("row2");
    EXPECT_EQ(hitAt({0, -200}), "");
    tap({0, -100});
    EXPECT_EQ(take(), "row2:press row2:release row2:click ");

    input().press({0, -100});
    for (int step = 1; step <= 4; ++step) {
        input().move({0, -100 + 60 * step});
        runFrames();
    }
    input().release({0, 140});
    EXPECT_EQ(take(), "row2:press row2:release ");
    EXPECT_FLOAT_EQ(list.offset(), 240);

    runSeconds(3);
    EXPECT_FLOAT_EQ(list.offset(), 700);
    EXPECT_EQ(hitAt({0, -100}), "row9");
    EXPECT_FLOAT_EQ(get("thumb").worldRect().min.y, -150);
}

TEST_F(InputTest, AScrollViewBringsARowIntoViewByTheLeastMovement) {
    ScrollView& list = showList();
    // Row, then the offset that shows it whole: unchanged while it is in view, else with it at the nearer edge.
    const std::pair<const char*, float> steps[] = {
        {"row1", 0}, {"row5", 300}, {"row3", 300}, {"row1", 100}, {"row9", 700}};
    for (const auto& [row, offset] : steps) {
        list.bringIntoView(get(row));
        EXPECT_FLOAT_EQ(list.offset(), offset) << row;
    }
}

TEST_F(InputTest, AScrollViewStaysWithinItsContent) {
    ScrollView& list = showList();
    list.centerOn(get("row5"));
    EXPECT_THAT(get("row5").worldPosition(), IsAt(0, 0));
    list.centerOn(get("row0"));
    EXPECT_EQ(list.offset(), 0);

    input().wheel({0, 0}, -2);
    runSeconds(2);
    EXPECT_NEAR(list.offset(), 280, 5);

    for (int row = 2; row < 10; ++row) {
        get("row" + std::to_string(row)).destroy();
    }
    runSeconds(1);
    EXPECT_THAT(get("row0").worldPosition(), IsAt(0, 100));
    EXPECT_FALSE(get("thumb").isActive());
}

TEST_F(InputTest, ATextInputEditsWholeCharactersWhileSelected) {
    show(R"(<input id="name" size="400 80" maxLength="6">
              <label id="value" fill="0"/><label id="placeholder" raw="Name"/>
            </input>)");
    auto& name = get<TextInput>("name");
    name.signalOnSubmit.add(nullptr, [this] { events += "submit "; });
    input().signalOnBack.add(nullptr, [this] { events += "back "; });

    input().type("ignored");
    tap(name.node());
    input().type("Жу\nк猫");
    input().key(Key::Left);
    input().key(Key::Backspace);
    input().type("[u]xyz");
    runFrames();
    EXPECT_EQ(name.text(), "Жу[u]猫");
    EXPECT_EQ(get<Label>("value").plainText(), "Жу[u]猫");
    EXPECT_FALSE(get("placeholder").isActive());

    input().key(Key::Back);
    EXPECT_EQ(take(), "");
    input().key(Key::Back);
    name.select();
    input().key(Key::Enter);
    EXPECT_EQ(take(), "back submit ");

    name.select();
    tap({900, 0});
    EXPECT_FALSE(name.isSelected());
}

TEST_F(InputTest, ASecondFingerCountsOnlyWhileThePointerPresses) {
    show(R"(<collider id="map" size="1920 1080"/>)");
    const Viewport& viewport = stage().viewport();
    const auto second = [&](PointerInput::Phase phase, glm::vec2 units) {
        input().handle(SecondFingerInput{phase, viewport.toPixels(units)});
    };
    second(PointerInput::Phase::Down, {100, 0});
    EXPECT_FALSE(input().secondFinger());

    input().press({0, 0});
    ASSERT_TRUE(input().secondFinger());
    EXPECT_THAT(*input().secondFinger(), IsAt(100, 0));
    second(PointerInput::Phase::Move, {200, 50});
    EXPECT_THAT(*input().secondFinger(), IsAt(200, 50));
    second(PointerInput::Phase::Cancel, {});
    EXPECT_FALSE(input().secondFinger());
}

} // namespace
} // namespace zovav
