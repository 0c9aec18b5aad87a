#include "platform/media/Image.h"
#include "stage/StageFixture.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/TemplateCheck.h"
#include "stage/templates/TemplateLibrary.h"
#include "stage/templates/TemplateLoad.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Label.h"

namespace zovav {
namespace {

using testing::ElementsAre;

class Card : public Component {
public:
    enum class Suit { Hearts, Spades };

    Bound<Label> caption{this, "caption"};
    MaybeBound<Button> extra{this, "extra"};
    std::vector<int> prices;
    Suit suit = Suit::Hearts;

private:
    void configure(Attributes& attributes) override {
        attributes.read("suit", suit);
        attributes.readData("price", [this](Attributes& price) { price.read("coins", prices.emplace_back()); });
    }
};

/// Hidden unless its screen shows it.
class Optional : public Component {
public:
    bool readsPicturesWhenShown() const override { return true; }
};

class TemplatesTest : public StageFixture {
protected:
    TemplatesTest() {
        templates.registerClass<Card>("Card");
        templates.registerClass<Optional>("Optional");
        templates.define("test-styles", R"(<styles>
              <constants testInk="#102030"/>
              <style id="test-body" fontSize="30" color="$testInk"/>
              <style id="test-big" style="test-body" fontSize="60"/>
            </styles>)");
        templates.define("test-base", R"(<button param.text="Base" param.icon="" width="300" height="100">
              <node id="icon" if="$icon"/>
              <label id="caption" style="test-body" raw="$text"/>
              <node id="inside"><slot/></node>
              <node id="footer"><slot id="foot"/></node>
            </button>)");
        templates.define("test-derived", R"(<test-base text="Derived" x="7"/>)");
    }

    static std::vector<std::string> childrenOf(std::string_view id) {
        std::vector<std::string> names;
        for (const Node* child : get(id).children()) {
            names.push_back(child->name());
        }
        return names;
    }

    Templates& templates = Templates::Instance();
};

TEST_F(TemplatesTest, AUseReachesThroughNestedTemplates) {
    show(R"(<node>
              <test-derived id="plain"/>
              <use template="test-derived" id="fancy" text="$$5" icon="yes" size="80" caption.style="test-big">
                <node id="last" slot="foot"/>
                <node repeat="2" id="dot$i"/>
              </use>
            </node>)");

    EXPECT_EQ(get<Label>("plain/caption").text(), "Derived");
    EXPECT_EQ(get<Label>("plain/caption").fontSize(), 30);
    EXPECT_THAT(childrenOf("plain"), ElementsAre("caption", "inside", "footer"));

    EXPECT_EQ(get<Label>("fancy/caption").text(), "$5");
    EXPECT_EQ(get<Label>("fancy/caption").fontSize(), 60);
    EXPECT_EQ(get<Label>("fancy/caption").color(), Color::rgb(0x102030));
    EXPECT_EQ(get("fancy").worldRect(), Rect::centered({7, 0}, {80, 80}));
    EXPECT_THAT(childrenOf("fancy"), ElementsAre("icon", "caption", "inside", "footer"));
    EXPECT_THAT(childrenOf("fancy/inside"), ElementsAre("dot0", "dot1"));
    EXPECT_THAT(childrenOf("fancy/footer"), ElementsAre("last"));
}

TEST_F(TemplatesTest, AClassBindsTheIdsOfItsOwnFileEvenWhileHidden) {
    Node& root = show(R"(<test-base class="Card" active="false" suit="Spades">
                           <data.price coins="5"/><data.price coins="9"/>
                           <label id="caption" raw="Mine"/>
                         </test-base>)");
    const Card& card = *root.component<Card>();
    EXPECT_EQ(card.caption->text(), "Mine");
    EXPECT_FALSE(card.extra);
    EXPECT_THAT(card.prices, ElementsAre(5, 9));
    EXPECT_EQ(card.suit, Card::Suit::Spades);
    EXPECT_THROW(card.extra->setEnabled(false), std::runtime_error);
}

TEST_F(TemplatesTest, AWrongTemplateIsRefusedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<label fontsize="3"/>)", R"(<label> has no attribute "fontsize")"},
        {R"(<test-base captoin.x="3"/>)", R"(<button> has no attribute "captoin.x")"},
        {R"(<node x="1o"/>)", R"(x="1o" is not a number)"},
        {R"(<node left="5px"/>)", R"(left="5px" is not a number or a percentage)"},
        {R"(<label align="middle"/>)", R"(align="middle" is none of: left, center, right)"},
        {R"(<test-base class="Card" suit="Clubs"/>)", R"(suit="Clubs" is none of: Hearts, Spades)"},
        {R"(<node class="Nobody"/>)", R"(no class or template "Nobody")"},
        {R"(<Card><node id="caption"/></Card>)", R"(Card needs a Label with the id "caption")"},
        {R"(<Card><label id="caption"/><node id="extra"/></Card>)", R"(Card needs a Button with the id "extra")"},
        {R"(<data.price/>)", "no class of its parent reads <data.price>"},
        {R"(<node id="a"/><node id="a"/>)", R"(the id "a" is used twice)"},
        {R"(<Card><label id="caption"/><node id="a"><label id="caption"/></node></Card>)",
         R"(Card binds the id "caption", which is used twice)"},
        {R"(<node x="$nothing"/>)", R"(no parameter or constant "$nothing")"},
        {R"(<wrong/>)", "the template contains itself"},
    };
    for (const auto& [xml, message] : cases) {
        templates.define("wrong", std::string("<node>\n") + xml + "\n</node>");
        EXPECT_EQ(templates.instantiate("wrong", stage().root()), nullptr) << xml;
        EXPECT_EQ(takeErrors(std::string("wrong.xml:2: ") + message), 1) << xml;
    }
    EXPECT_EQ(templates.create<Card>("test-base", stage().root()), nullptr);
    EXPECT_EQ(takeErrors("has no Card"), 1);
    EXPECT_TRUE(stage().root().children().empty());
}

TEST_F(TemplatesTest, ALoadArrivesInALaterFrameAndOnlyWhenAllowed) {
    const auto held = TemplateLoad::start("test-base", TemplateLoad::Activation::HeldBack);
    const auto missing = TemplateLoad::start("test-missing");
    TemplateLoad::start("test-derived");
    EXPECT_TRUE(stage().root().children().empty());

    runFrames(3);
    EXPECT_EQ(stage().root().children().size(), 1u);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_TRUE(missing->isDone() && missing->hasFailed());
    EXPECT_EQ(takeErrors("test-missing"), 1);

    Node* arrived = nullptr;
    held->signalOnDone.add(nullptr, [&](Node* root) { arrived = root; });
    held->allowActivation();
    runFrames();
    EXPECT_EQ(arrived, &get("test-base"));
    EXPECT_EQ(held->progress(), 1);
}

TEST_F(TemplatesTest, ALoadReadsAheadThePagesOfItsSpritesBarThoseThatWaitToBeShown) {
    Atlas& atlas = Atlas::Instance();
    const std::shared_ptr<Texture> shown = addPage("test/shown");
    addPage("test/later");
    templates.define("test-pictures", R"(<node>
              <sprite sprite="test/shown"/>
              <Optional><node><sprite sprite="test/later"/></node></Optional>
            </node>)");
    TemplateLoad::start("test-pictures");
    runFrames(3);

    ASSERT_EQ(stage().root().children().size(), 1u);
    EXPECT_EQ(atlas.wantedPages(), std::vector{shown});
}

TEST(TemplateCheckTest, BlamesTheLineThatNamesWhatIsMissing) {
    TemplateLibrary library;
    library.add("icon", R"(<sprite param.name="known" sprite="$name"/>)", "icon.xml");
    library.add("a",
                "<node>\n<icon\n name='lost'/>\n<Player clip='dance' openSound='bang' closeSound=''/>\n"
                "<List rowTemplate='gone' sprite='known'/></node>",
                "a.xml");
    library.add("b", "<node>\n<a/><label style='fancy'/></node>", "b.xml");
    library.add("c", "<node>\n\n<buton/></node>", "c.xml");

    const auto errors =
        checkTemplates(library, [](const std::string&, const std::string& name) { return name == "known"; });

    EXPECT_THAT(errors, ElementsAre(R"(a.xml:3: no sprite "lost")", R"(a.xml:4: no clip "dance")",
                                    R"(a.xml:4: no sound "bang")", R"(a.xml:5: no template "gone")",
                                    R"(b.xml:2: no style "fancy")", R"(c.xml:3: no template "buton")"));
    EXPECT_THAT([&] { library.add("d", "<node>\n<label>\n</node>", "d.xml"); },
                testing::ThrowsMessage<TemplateError>(testing::StartsWith("d.xml:3: ")));
}

} // namespace
} // namespace zovav
