/*
 * Pins down how pets and their modifications are read from JSON, indexed, looked up and written
 * back. A text is parsed either into a single modification through read() or into a whole book,
 * and the outcome is compared field by field or as JSON text. Comparing text makes the order of
 * the keys, and the absence of some, part of what is tested.
 */
#include "world/tasks/pets/SerAllAnimals.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

// Parses into a new object every time, so a field that the chain skips shows its initial value and
// not one left by an earlier case.
SerModification read(std::string_view json) {
    SerModification modification;
    modification.fromJSON(JSONObject(json));
    return modification;
}

// The view points at a string literal, which outlives the table. The text is also the failure
// message, since all cases share one loop.
struct FlagCase {
    std::string_view json;
    ModificationType type;
    int price;
    int day;
    bool isDefault;
    bool isFree;
    bool isHidden;
};

TEST(SerAllAnimalsTest, TheFlagsAreAChainInWhichOnlyAOneCounts) {
    // The flags are tried in the order h, de, if, and p comes last. With h and de both 1, the
    // first row is hidden but not default, and its 300 and 4 stay 0. In the last row true is not
    // the number 1, so the price of 300 is read.
    const FlagCase cases[] = {
        // Hidden reads nothing more of the chain, and default nothing of what follows it.
        {R"({"t":2,"id":5,"h":1,"de":1,"p":300,"do":4})", ModificationType::Cloth, 0, 0, false, false, true},
        {R"({"t":1,"id":8,"de":1,"if":1,"p":300,"do":4})", ModificationType::Skin, 0, 0, true, false, false},
        // A free one has no price, but keeps its day.
        {R"({"t":1,"id":6,"if":1,"p":300,"do":3})", ModificationType::Skin, 0, 3, false, true, false},
        {R"({"t":1,"id":7,"if":0,"p":300})", ModificationType::Skin, 300, 0, false, false, false},
        {R"({"t":1,"id":7,"if":2,"p":300})", ModificationType::Skin, 300, 0, false, false, false},
        {R"({"t":1,"id":7,"h":0,"de":true,"p":300})", ModificationType::Skin, 300, 0, false, false, false},
    };
    for (const FlagCase& expected : cases) {
        const SerModification modification = read(expected.json);
        EXPECT_EQ(modification.modificationType, expected.type) << expected.json;
        EXPECT_EQ(modification.price, expected.price) << expected.json;
        EXPECT_EQ(modification.dayToOpen, expected.day) << expected.json;
        EXPECT_EQ(modification.isDefault, expected.isDefault) << expected.json;
        EXPECT_EQ(modification.isFree, expected.isFree) << expected.json;
        EXPECT_EQ(modification.isHidden, expected.isHidden) << expected.json;
    }
}

TEST(SerAllAnimalsTest, ThePetsAreIndexedAndTheLastDefaultOfATypeWins) {
    SerAllAnimals book;
    book.fromJSON(JSONObject(R"({"a": [
        {"an": "DogMartha", "id": 1, "to": 18, "do": 3, "mo": [
            {"t": 1, "id": 1, "de": 1}, {"t": 2, "id": 4, "de": 1, "mt": "collar"}, {"t": 1, "id": 2, "de": 1},
            {"t": 2, "id": 5, "p": 500, "mi": "martha-cloth-scarf"}]},
        {"an": "CatPeach", "id": 3}]})"));
    // Asserts and not expectations, because the lines below follow the pointers and the test must
    // stop here if the lookup went wrong.
    ASSERT_EQ(book.animals.size(), 2u);
    const SerAnimal* dog = book.getAnimalByName("DogMartha");
    // Pointers are compared, so both lookups must lead to the same object and not to equal copies.
    ASSERT_EQ(dog, book.getAnimalById(1));
    EXPECT_EQ(dog->taskToOpen, 18);
    EXPECT_EQ(dog->dayToOpen, 3);
    // Skins 1 and 2 are both default and the later one, 2, is kept. Scarf 5 is no default, so
    // cloth stays at 4.
    EXPECT_EQ(dog->getDefaultModifications(),
              (AnimalModificationInfo{{ModificationType::Skin, 2}, {ModificationType::Cloth, 4}}));
    EXPECT_EQ(dog->getModificationById(5)->modificationIcon, "martha-cloth-scarf");
    EXPECT_EQ(dog->getModificationById(9), nullptr);
    EXPECT_EQ(dog->getAllModificationsOfType(ModificationType::Cloth).size(), 2u);
    // A pet without "mo" has nothing to wear.
    EXPECT_TRUE(book.getAnimalById(3)->modifications().empty());
    EXPECT_TRUE(book.getAnimalById(3)->getDefaultModifications().empty());
    EXPECT_EQ(book.getAnimalById(2), nullptr);
    EXPECT_EQ(book.getAnimalByName("raccoon"), nullptr);

    // Written and read back, it is the same book.
    SerAllAnimals back;
    // The second book has only the text to build its lookups from, so they must work after a round
    // trip too.
    back.fromJSON(JSONObject(book.toJSON().ToString()));
    EXPECT_EQ(back.toJSON().ToString(), book.toJSON().ToString());
    EXPECT_EQ(back.getAnimalById(1)->getDefaultModifications(), dog->getDefaultModifications());
}

TEST(SerAllAnimalsTest, WhatTheChainDropsStaysDropped) {
    // The dropped price and day must not come back on writing, while the icon, which is no part of
    // the chain, survives.
    const SerModification hidden = read(R"({"t":2,"id":5,"h":1,"p":300,"do":4,"mi":"icon"})");
    EXPECT_EQ(hidden.toJSON().ToString(), R"({"t":2,"id":5,"h":1,"mi":"icon"})");
    const SerModification free = read(R"({"t":1,"id":6,"if":1,"p":300,"do":3})");
    EXPECT_EQ(free.toJSON().ToString(), R"({"t":1,"id":6,"if":1,"do":3})");
}

} // namespace
} // namespace zovav
