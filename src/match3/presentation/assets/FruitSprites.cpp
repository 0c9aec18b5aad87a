/*
 * Loads the looks and sounds of the standard pieces from a template and then chooses among them
 * for a given fruit. configure fills the public fields once; the const lookups that follow only
 * read them. A choice first tries the bomb and line looks, which do not depend on colour, and then
 * the entry of the fruit's colour. References and pointers handed out point into this object, so
 * fruitSprites must not change while they are in use.
 */
#include "match3/presentation/assets/FruitSprites.h"

#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

using Type = StandartFruitType;
using Direction = StandartFruitLineDirection;

} // namespace

void FruitSprites::configure(Attributes& attributes) {
    attributes.readData("color", [this](Attributes& color) { fruitSprites.push_back(readColor(color)); });
    // The order of the "pop" entries sets the index of each sound in soundPop, so inserting one in
    // the middle shifts the sounds of all later ids.
    attributes.readData("pop", [this](Attributes& pop) { soundPop.push_back(readSound(pop, "sound")); });
    bomb = readSpecial(attributes, "bomb");
    lineHorizontal = readSpecial(attributes, "horizontal");
    lineVertical = readSpecial(attributes, "vertical");

    bombBlink = readClip(attributes, "bombBlinkClip");
    stripeBlink = readClip(attributes, "lineBlinkClip");
    stripedDetonationHorizontal = readClip(attributes, "horizontalSweepClip");
    stripedDetonationVertical = readClip(attributes, "verticalSweepClip");
    bombDetonation = readClip(attributes, "blastClip");
    crowdedBombDetonation = readClip(attributes, "crowdedBlastClip");
    bombBombDetonation = readClip(attributes, "doubleBlastClip");
    bombLineDetonation = readClip(attributes, "bombLineClip");
    superfruitRayDetonation = readClip(attributes, "rayClip");
    superfruitDetonateNormalFruitEndFront = readClip(attributes, "rayHitFrontClip");
    superfruitDetonateNormalFruitEndBack = readClip(attributes, "rayHitBackClip");
    superFruitDetonateTableCenter = readClip(attributes, "superSuperClip");
    showelBooster = readClip(attributes, "hammerClip");
    tractorBooster = readClip(attributes, "tractorClip");
    tractorFurrows = readClip(attributes, "furrowsClip");
    detonationShine = readClip(attributes, "shineClip");
    highlightCombo = readClip(attributes, "comboClip");

    soundDetonateStripes = readSound(attributes, "sweepSound");
    soundDetonateBomb = readSound(attributes, "blastSound");
    soundDetonateBombFast = readSound(attributes, "quickBlastSound");
    soundDetonateBombBomb = readSound(attributes, "doubleBlastSound");
    soundDetonateBombLine = readSound(attributes, "bombLineSound");
    soundDetonateSpecialAppear = readSound(attributes, "superSound");
    soundDetonateSpecialRay = readSound(attributes, "raySound");
    soundDetonateSpecialExplode = readSound(attributes, "superSuperSound");
    soundCreateStripes = readSound(attributes, "createLineSound");
    soundCreateBomb = readSound(attributes, "createBombSound");
    soundCreateSpecial = readSound(attributes, "createSuperSound");
    soundCreateXFour = readSound(attributes, "createXFourSound");
    soundShowel = readSound(attributes, "hammerSound");
    soundTractor = readSound(attributes, "tractorSound");
}

FruitSprites::FruitDef FruitSprites::readColor(Attributes& attributes) {
    FruitDef def;
    attributes.read("number", def.color);
    attributes.read("textColor", def.scoreColor.text);
    attributes.read("shadowColor", def.scoreColor.shadow);
    def.normal = readSprite(attributes, "sprite");
    def.createsBomb = readSprite(attributes, "createsBombSprite");
    def.createsLine = readSprite(attributes, "createsLineSprite");
    def.createsSuper = readSprite(attributes, "createsSuperSprite");
    def.superFruit = readSprite(attributes, "superSprite");
    def.xFourIdle = readClip(attributes, "xFourClip");
    def.particleDetonation = readClip(attributes, "popClip");
    def.superFruitCreation = readClip(attributes, "superCreateClip");
    def.superFruitIdle = readClip(attributes, "superIdleClip");
    def.superFruitLoop = readClip(attributes, "superLoopClip");
    def.superFruitDisappear = readClip(attributes, "superDisappearClip");
    return def;
}

// The prefix is joined to fixed endings: "bomb" reads "bombSprite", "bombCreateClip" and
// "bombIdleClip". The order of the braces must match the order of the fields in SpecialDef.
FruitSprites::SpecialDef FruitSprites::readSpecial(Attributes& attributes, const std::string& prefix) {
    return {readSprite(attributes, prefix + "Sprite"), readClip(attributes, prefix + "CreateClip"),
            readClip(attributes, prefix + "IdleClip")};
}

// Searches from the back, so the later of two entries with the same number wins: with colours 1,
// 2, 1, a search for 1 finds the third entry. Null means that no entry has the number.
const FruitSprites::FruitDef* FruitSprites::findColor(int color) const {
    const auto found = std::ranges::find(fruitSprites.rbegin(), fruitSprites.rend(), color, &FruitDef::color);
    return found == fruitSprites.rend() ? nullptr : &*found;
}

// Has no fallback to the last colour, unlike getFruitColorSprites, so a caller can tell that the
// colour is unknown.
std::optional<ScoreColor> FruitSprites::getFruitColor(const Fruit& fruit) const {
    const FruitDef* def = findColor(fruit.color);
    return def ? std::optional(def->scoreColor) : std::nullopt;
}

const FruitSprites::FruitDef& FruitSprites::getFruitColorSprites(const Fruit& fruit) const {
    // Static, so that the returned reference stays valid even when there are no colours; its
    // pictures are null.
    static const FruitDef kNoLooks;
    if (const FruitDef* def = findColor(fruit.color)) {
        return *def;
    }
    // With colours 1, 2 and 3, a fruit of colour 7 gets the looks of 3.
    return fruitSprites.empty() ? kNoLooks : fruitSprites.back();
}

// The bomb type is tested before the direction, so a bomb keeps its looks whatever its direction
// says. The directions that announce a special piece, such as CreatesBomb, give null here, which
// leaves such fruits to the colour looks.
const FruitSprites::SpecialDef* FruitSprites::findSpecial(const Fruit& fruit) const {
    if (fruit.type == Type::Bomb) {
        return &bomb;
    }
    if (fruit.lineDirection == Direction::Horizontal) {
        return &lineHorizontal;
    }
    return fruit.lineDirection == Direction::Vertical ? &lineVertical : nullptr;
}

// The cases run from special to plain, and the first match wins. A horizontal or vertical
// direction is therefore settled before the types Super and XFour are looked at.
FeatureSprite FruitSprites::getFruitSpriteName(const Fruit& fruit) const {
    if (const SpecialDef* special = findSpecial(fruit)) {
        return FeatureSprite::clipOrPicture(special->createSkeletal, special->createSprite);
    }
    const FruitDef& def = getFruitColorSprites(fruit);
    if (fruit.type == Type::Super) {
        return FeatureSprite::clipOrPicture(def.superFruitCreation, def.superFruit);
    }
    if (fruit.type == Type::XFour) {
        return def.xFourIdle;
    }
    // The centre of a multi-fruit that has no parts gets an empty look instead of the plain
    // picture of its colour. All three conditions are needed: a centre with parts goes on to the
    // switch.
    if (fruit.type == FruitType::None && fruit.multiFruitCenter && !fruit.multiFruitParts) {
        return {};
    }
    // Horizontal and Vertical have already returned through findSpecial, so the default case
    // serves fruits that announce nothing.
    switch (fruit.lineDirection) {
        case Direction::CreatesSuper: return def.createsSuper;
        case Direction::CreatesBomb: return def.createsBomb;
        case Direction::CreatesLine: return def.createsLine;
        default: return def.normal;
    }
}

SkeletalClip FruitSprites::getFruitIdleAnimation(const Fruit& fruit) const {
    // Super fruits come first because their idle clip belongs to the colour, while findSpecial
    // knows only bombs and lines.
    if (fruit.type == Type::Super) {
        return getFruitColorSprites(fruit).superFruitIdle;
    }
    // findSpecial may give null even for a special fruit, hence the second test; the result is
    // then the absent clip.
    const SpecialDef* special = fruit.isSpecial() ? findSpecial(fruit) : nullptr;
    return special ? special->idle : SkeletalClip();
}

} // namespace zovav
