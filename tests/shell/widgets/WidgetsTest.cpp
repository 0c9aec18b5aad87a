/*
 * Builds shell widgets from small markup snippets and checks them through their nodes. The tests
 * look nodes up by id, change state through the components or by taps, and read back visibility,
 * text, position or enabled state. They cover state layouts and the texture pages these want in
 * advance, candy buttons, check box groups, input blocking and child prefabs. Expected log
 * messages are claimed with takeErrors, along with their number.
 */
#include "platform/media/Image.h"
#include "shell/ShellFixture.h"
#include "shell/widgets/BlockGUI.h"
#include "shell/widgets/CheckBoxes.h"
#include "shell/widgets/ChildPrefab.h"
#include "shell/widgets/StateLayout.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Sprite.h"
#include "stage/draw/Texture.h"
#include "stage/templates/TemplateLoad.h"

namespace zovav {
namespace {

using WidgetsTest = ShellFixture;

// Empty is the second variant in the markup but has the value 5, so a layout that took the value
// for a position among its variants would fail.
enum class Lives { Full, Empty = 5 };

TEST_F(WidgetsTest, StateLayoutsShowAndAlterOnlyTheirOwnNodes) {
    auto& lives = *show(R"(
        <states variants="Full Empty" state="Full">
          <data.change when="Empty" target="heart" position="0 40" sprite="ui/life-broken"/>
          <sprite id="heart" when="Full Empty" sprite="ui/life"/>
          <states id="video" variants="Video NoVideo" state="NoVideo">
            <node id="refill" when="Empty"/>
            <node id="watch" when="Video"/>
          </states>
        </states>)")
                       .component<StateLayout>();
    // The node refill sits inside the inner layout, but its variant Empty belongs to the outer
    // one, so the outer state decides whether it shows. The node watch follows the inner state
    // NoVideo and stays hidden throughout.
    EXPECT_FALSE(get("refill").isActive());

    lives.setState(Lives::Empty);
    EXPECT_TRUE(get("refill").isActive() && get("heart").isActive());
    EXPECT_FALSE(get("watch").isActive());
    EXPECT_EQ(get<SpriteWidget>("heart").sprite()->name, "ui/life-broken");

    get("heart").setY(0);
    // Setting the state that already holds applies nothing, so the heart keeps the y of 0 set by
    // hand. Only flush() applies the state's changes again and moves it back to 40.
    lives.setState("Empty");
    EXPECT_THAT(get("heart").position(), IsAt(0, 0));
    lives.flush();
    EXPECT_THAT(get("heart").position(), IsAt(0, 40));

    lives.setState("Half");
    EXPECT_EQ(takeErrors("Missing layout state Half"), 1);
    // No enumerator has the value 3, so the request changes nothing and the layout stays in Empty.
    lives.setState(static_cast<Lives>(3));
    EXPECT_TRUE(get("refill").isActive());

    show(R"(<states variants="Full"><node when="Ful"/></states>)");
    EXPECT_EQ(takeErrors("shown.xml:1: no state layout"), 1);
}

TEST_F(WidgetsTest, AStateLayoutsPagesAreReadAheadOnlyForTheVariantThatItShowsFirst) {
    Atlas& atlas = Atlas::Instance();
    const std::shared_ptr<Texture> frame = addPage("test/frame");
    const std::shared_ptr<Texture> small = addPage("test/cake-small");
    // This page is not kept in a variable because it must be absent from the result: the layout
    // starts with Small.
    addPage("test/cake-big");
    const std::shared_ptr<Texture> unset = addPage("test/unset");
    Templates::Instance().define("test-cakes", R"(<node>
              <sprite sprite="test/frame"/>
              <states variants="Small Big" state="Small">
                <sprite when="Small" sprite="test/cake-small"/>
                <node when="Big"><sprite sprite="test/cake-big"/></node>
              </states>
              <states variants="On Off"><sprite when="Off" sprite="test/unset"/></states>
            </node>)");
    TemplateLoad::start("test-cakes");
    runFrames(3);

    ASSERT_EQ(stage().root().children().size(), 1u);
    // The second layout names no starting state, so nothing rules its variant out and its page is
    // wanted too.
    EXPECT_EQ(atlas.wantedPages(), (std::vector{frame, small, unset}));
}

TEST_F(WidgetsTest, CandyButtonsShowPricesByStyleAndFitLongCaptions) {
    show(R"(<node>
              <button-green id="price" buttonStyle="CoinsOnly"/>
              <button-blue id="refill" buttonStyle="TitleWithCoins" text="Refill"/>
            </node>)");
    auto& price = get<CandyButton>("price");
    price.setCoinsQuantity(12000);
    // The CoinsOnly style has no place for a title, so the text must not replace the price.
    price.setButtonText("ignored");
    EXPECT_EQ(price.label->text(), "12 000");
    price.setCoinsQuantity(0);
    EXPECT_EQ(price.label->text(), "Free");

    auto& refill = get<CandyButton>("refill");
    refill.setCoinsQuantity(12000);
    refill.setButtonText("Alle Leben wieder auffüllen");
    // Frames run first so that the layout can settle. The long caption must then leave the coin
    // icon within the button's right edge.
    runFrames();
    EXPECT_EQ(refill.rightLabel->text(), "12 000");
    EXPECT_LT(refill.rightIconPlace->node().worldRect().max.x, refill.node().worldRect().max.x);
}

TEST_F(WidgetsTest, AGroupHasOneChoiceAndReportsEveryTap) {
    auto& group =
        *show(R"(<row class="CheckboxGroup"><choice repeat="3" id="choice$i"/></row>)").component<CheckboxGroup>();
    int changes = 0;
    group.signalOnChanged.add(nullptr, [&changes] { ++changes; });
    EXPECT_TRUE(get("choice0/checkMark").isActive());
    tap(get("choice2"));
    // The second tap changes no choice but is still reported, hence two changes in all.
    tap(get("choice2"));
    // The three boxes have the indexes 0 to 2, so 3 is refused with a message. The choice stays at
    // 2 and no change is reported.
    group.setCheckedButton(3);
    EXPECT_EQ(takeErrors("no check box 3"), 1);
    EXPECT_EQ(group.checkedButton(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(get("choice0/checkMark").isActive());
}

TEST_F(WidgetsTest, UnblockingRestoresOnlyWhatWasBlocked) {
    const BlockGUI blocker(
        show(R"(<row><tap id="a" size="99"/><tap id="b" size="99"/><tap id="off" enabled="false"/></row>)"));
    // The blocker disables everything under the row when it is made, and this call gives b back
    // while a stays blocked.
    blocker.ignoreLayer(get("b"));
    EXPECT_FALSE(get<GGButton>("a").isEnabled());
    EXPECT_TRUE(get<GGButton>("b").isEnabled());
    get("b").destroy();
    // One button is gone before the rest are unblocked, so the blocker has to cope with a node it
    // knew and that no longer exists.
    runFrames();
    blocker.unblockGUI();
    EXPECT_TRUE(get<GGButton>("a").isEnabled());
    // This button was disabled before the blocker came, so unblocking must not enable it.
    EXPECT_FALSE(get<GGButton>("off").isEnabled());
}

TEST_F(WidgetsTest, AChildPrefabCoversItsPlace) {
    Node& place = show(R"(<ChildPrefab prefabTemplate="check-box" size="300 50"/>)");
    auto* box = place.component<ChildPrefab>()->create<CheckBox>();
    ASSERT_TRUE(box);
    // The box takes the size of the place, 300 by 50, so a tap aimed at the place reaches the box.
    EXPECT_THAT(box->node().size(), IsAt(300, 50));
    runFrames();
    tap(place);
    EXPECT_TRUE(box->isChecked());
}

} // namespace
} // namespace zovav
