// The common templates, as a screen's author finds them.

#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "shell/popups/MessagePopUp.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

// Nine buttons fill three rows of three. The ids refill, price and free are the ones showPrices
// looks up, so rename them in both places.
constexpr std::string_view kButtons = R"(
<popup class="MessagePopUp" title="Buttons" frame="big">
  <grid columns="3" cell="420 150" y="90">
    <button-green text="Play"/>
    <button-blue text="Ask friends" buttonStyle="SocialButton"/>
    <button-red text="Quit"/>
    <button-green id="refill" text="Refill" buttonStyle="TitleWithCoins"/>
    <button-orange id="price" buttonStyle="CoinsOnly"/>
    <button-violet text="Watch" buttonStyle="TitleWithWatchVideo"/>
    <button-green text="Play" enabled="false"/>
    <button-small colour="blue" text="Settings" iconSprite="ui/glyph-gear"/>
    <button-small id="free" buttonStyle="CrystalsOnly"/>
  </grid>
  <row y="-270" gap="40">
    <round-button iconSprite="ui/glyph-music"/>
    <round-button colour="orange" iconSprite="ui/glyph-gear"/>
    <round-button colour="green" iconSprite="ui/booster-hammer" iconSize="100">
      <badge raw="3" x="48" y="-44"/>
    </round-button>
    <round-button colour="violet" iconSprite="ui/glyph-mail">
      <badge raw="128" x="48" y="48"/>
    </round-button>
  </row>
</popup>)";

// Serves two entries: alone in kit/Widgets, and as the pop-up beneath the question in kit/Stacked.
// Heights run upwards from the middle, from the counters at 290 down to the note at -295.
constexpr std::string_view kWidgets = R"(
<popup class="MessagePopUp" title="Widgets" frame="big-square">
  <row y="290" gap="80">
    <counter raw="12 500"/>
    <counter iconSprite="ui/life" raw="Full" plus="false"/>
    <timer-plate raw="23:59:07"/>
  </row>
  <well x="-230" y="110" size="560 200">
    <row gap="24">
      <item iconSprite="board/aim-Beton" raw="10"/>
      <item iconSprite="ui/coins-2" raw="250"/>
      <item iconSprite="ui/booster-tractor" raw="2"/>
    </row>
  </well>
  <row x="300" y="110" class="CheckboxGroup" gap="20">
    <choice><sprite sprite="ui/gift"/></choice>
    <choice><sprite sprite="ui/trophy"/></choice>
  </row>
  <check-box x="-230" y="-70" text="Do not ask again" value="true"/>
  <text-field id="name" x="-230" y="-180" placeholderText="Your name"/>
  <progress-bar x="-230" y="-285" width="560" value="0.6"/>
  <avatar-button x="210" y="-110" checkMark.active="true"/>
  <avatar-button x="390" y="-110" avatar.sprite="people/avatar-3"/>
  <label style="heading" x="300" y="-235" raw="Heading"/>
  <label style="note" x="300" y="-295" raw="and a note"/>
  <button-green id="continueButton" style="footer" text="OK"/>
</popup>)";

// The badges sit further out than those in kButtons, at 62 and -58 instead of 48 and -44, to suit
// round buttons of size 180. The footer button takes its place from its style and has no y.
constexpr std::string_view kLevelCard = R"(
<popup class="MessagePopUp" title="Level 47" frame="small">
  <well y="210" size="700 210">
    <row gap="50">
      <item iconSprite="board/aim-MoveDown1" raw="2"/>
      <item iconSprite="board/aim-Collect2" raw="12"/>
      <item iconSprite="board/aim-Beton" raw="10"/>
    </row>
  </well>
  <label style="body" text="Select boosters:" y="20" size="700 60"/>
  <row y="-150" gap="40">
    <round-button size="180" iconSize="124" iconSprite="ui/booster-rocket-bomb"><badge raw="3" x="62" y="-58"/></round-button>
    <round-button size="180" iconSize="124" iconSprite="ui/booster-super"><badge raw="2" x="62" y="-58"/></round-button>
    <round-button size="180" iconSize="124" iconSprite="ui/booster-moves"><badge raw="1" x="62" y="-58"/></round-button>
  </row>
  <button-green id="continueButton" style="footer" text="Play"/>
</popup>)";

// The root is another tag than in the designs above, but the class is the same, so show can create
// it in the same way. The button's y counts from the bottom anchor, not from the middle.
constexpr std::string_view kReward = R"(
<popup-black class="MessagePopUp" title="Well done!" closable="true">
  <rays y="30" size="760"/>
  <sprite sprite="ui/chest-open" y="60" size="380"/>
  <row y="-190" gap="12">
    <label style="huge" raw="+500"/>
    <sprite sprite="ui/coin" size="120"/>
  </row>
  <button-green id="continueButton" anchor="bottom" y="150" text="Collect"/>
</popup-black>)";

// Needs no children: the title, icon and text are all attributes of the one tag.
constexpr std::string_view kQuestion = R"(
<message title="Are you sure?" iconSprite="ui/life-broken" text="You will lose a life." question="true"/>)";

// Stores the design under the name in the shared templates, then asks for a pop-up by that name,
// so define has to come before createPopUp. The request is returned so that a caller can chain
// work with then, as kit/Buttons does to fill in prices.
PopUpRequest<MessagePopUp> show(Driver& driver, const std::string& name, std::string_view design) {
    GameScene& scene = driver.scene();
    Templates::Instance().define(name, design);
    return MessagePopUp::createPopUp(scene, name, {});
}

// Works only on a pop-up made from kButtons, since it finds the buttons by their ids. The amounts
// try a three-digit number, a five-digit one and zero.
void showPrices(PopUp& popUp) {
    popUp.get<CandyButton>("refill").setCoinsQuantity(900);
    popUp.get<CandyButton>("price").setCoinsQuantity(12000);
    popUp.get<CandyButton>("free").setCoinsQuantity(0);
}

} // namespace

void addKitGallery(Gallery& gallery) {
    // The prices go through then, because show returns a request and not the pop-up itself.
    gallery.add("kit/Buttons", [](Driver& driver) { show(driver, "Buttons", kButtons).then(showPrices); });
    gallery.add("kit/Widgets", [](Driver& driver) { show(driver, "Widgets", kWidgets); });
    gallery.add("kit/Card", [](Driver& driver) { show(driver, "Card", kLevelCard); });
    gallery.add("kit/Reward", [](Driver& driver) { show(driver, "Reward", kReward); });
    gallery.add("kit/Stacked", [](Driver& driver) {
        // The question is asked for in the callback of the first pop-up, so it comes second and
        // lies on top. The driver is captured by reference and has to outlive that callback.
        show(driver, "Widgets", kWidgets).then([&driver](PopUp&) { show(driver, "Question", kQuestion); });
    });
}

} // namespace zovav
