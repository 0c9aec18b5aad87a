/*
 * Tests the builder of the pet book by running it on a small set of source files. The fixture
 * holds one sound book with the sprites and the hero screen that it refers to. One test builds it
 * and loads the output with the game's own classes; the other spoils one place at a time and
 * expects the build to fail with a fitting message.
 */
#include "SourceFixture.h"
#include "world/tasks/pets/SerAllAnimals.h"

namespace zovav {
namespace {

using testing::HasSubstr;

/// A dog with two furs and two cloths, which the real program builds; each case spoils one line of it.
class PetBuilderTest : public SourceFixture {
protected:
    PetBuilderTest() {
        files = {
            {"art/heroes/sheet.svg", R"(<svg size="20">
            <sprite name="rex-brown-body"><circle r="5"/></sprite><sprite name="rex-brown-icon"><circle r="5"/></sprite>
            <sprite name="rex-white-body"><circle r="5"/></sprite><sprite name="rex-white-icon"><circle r="5"/></sprite>
            <sprite name="rex-cloth-collar"><circle r="5"/></sprite><sprite name="cloth-collar-icon"><circle r="5"/></sprite>
            <sprite name="rex-cloth-bow"><circle r="5"/></sprite><sprite name="cloth-bow-icon"><circle r="5"/></sprite>
            </svg>)"},
            {"screens/hero-DogRex.xml", "<node/>"},
            {"pets/animals.xml", R"(<pets>
  <pet id="1" hero="DogRex" puppet="rex" day="3" task="18">
    <skin id="1" look="brown" default="yes"/>
    <skin id="2" look="white" coins="800"/>
    <cloth id="3" look="collar" default="yes"/>
    <cloth id="4" look="bow" video="yes"/>
  </pet>
</pets>)"},
        };
    }
};

TEST_F(PetBuilderTest, WritesTheBookThatTheGameReads) {
    ASSERT_TRUE(build()) << read("errors");
    SerAllAnimals book;
    book.fromJSON(JSONObject(read("out/animals.json")));
    const SerAnimal* rex = book.getAnimalByName("DogRex");
    ASSERT_TRUE(rex);
    EXPECT_EQ(rex->dayToOpen, 3);
    EXPECT_EQ(rex->taskToOpen, 18);
    // What is marked as default in the book, one skin and one cloth, is what the pet starts with.
    EXPECT_EQ(rex->getDefaultModifications(),
              (AnimalModificationInfo{{ModificationType::Skin, 1}, {ModificationType::Cloth, 3}}));
    EXPECT_EQ(rex->getModificationById(2)->price, 800);
    EXPECT_EQ(rex->getModificationById(2)->modificationIcon, "rex-white-icon");
    // video="yes" in the book arrives as isFree.
    EXPECT_TRUE(rex->getModificationById(4)->isFree);
    EXPECT_EQ(rex->getModificationById(4)->modificationTexture, "bow");
    EXPECT_EQ(rex->getModificationById(4)->modificationIcon, "cloth-bow-icon");
}

TEST_F(PetBuilderTest, RefusesABookThatCannotBeSoldOrNamesWhatIsNotDrawn) {
    struct Case {
        std::string from;
        std::string to;
        std::string error;
    };
    // Each case swaps one piece of the sound book for a faulty one and names a part of the error.
    // Skins and cloths of a pet share their ids, so giving a cloth the id 2 clashes with the
    // second skin.
    const std::vector<Case> cases = {
        {R"(<skin id="2" look="white" coins="800"/>)", R"(<skin id="2" look="white"/>)",
         "animals.xml:4: error: skin 2 needs its price in coins, or video=\"yes\""},
        {R"(<cloth id="4" look="bow" video="yes"/>)", R"(<cloth id="4" look="bow" video="yes" coins="10"/>)",
         "animals.xml:6: error: cloth 4 costs no coins: it is default, for a video or hidden"},
        {R"(<skin id="2" look="white" coins="800"/>)", R"(<skin id="2" look="white" default="yes"/>)",
         "animals.xml:4: error: DogRex has a second default skin"},
        {R"(<skin id="1" look="brown" default="yes"/>)", R"(<skin id="1" look="brown" coins="5"/>)",
         "animals.xml:2: error: DogRex needs a default skin"},
        {R"(<cloth id="3" look="collar")", R"(<cloth id="2" look="collar")",
         "animals.xml:5: error: DogRex has two of id 2"},
        {R"(look="white")", R"(look="grey")", "the sprite heroes/rex-grey-body is missing"},
        {R"(hero="DogRex")", R"(hero="DogMax")", "DogMax has no hero on the map: hero-DogMax is missing"},
        {R"(day="3" task="18")", R"(task="18")", "animals.xml:2: error: a task opens DogRex only with a day"},
        {R"(coins="800")", R"(coins="lots")", "animals.xml:4: error: coins=\"lots\" is not a whole number"},
    };
    // Kept aside, since files is overwritten in the loop: every case starts from the sound text
    // and has a single fault.
    const std::string book = files["pets/animals.xml"];
    for (const Case& spoilt : cases) {
        std::string text = book;
        const size_t at = text.find(spoilt.from);
        // Stops the test if the sound book changes and a case no longer finds its piece, as
        // replace would throw at that position.
        ASSERT_NE(at, std::string::npos) << spoilt.from;
        files["pets/animals.xml"] = text.replace(at, spoilt.from.size(), spoilt.to);
        EXPECT_FALSE(build()) << spoilt.to;
        EXPECT_THAT(read("errors"), HasSubstr(spoilt.error)) << spoilt.to;
    }
}

} // namespace
} // namespace zovav
