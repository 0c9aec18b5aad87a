/*
 * Builds the table of blockers and special pieces and hands it to FeatureManager. The LayerInfo
 * constants name the flag sets of the layer kinds, and the small helpers below them fill in a
 * Config for a family of similar kinds, so that a row of registerKinds() states little more than
 * what differs. init() runs that table once. Kinds refer to one another by feature name through
 * .product, so renaming a kind means changing the rows that use it too, and a new row needs a
 * deliberate place in the order.
 */
#include "match3/features/Match3Config.h"

#include <mutex>

#include "match3/engine/registry/FeatureManager.h"
#include "match3/features/fruits/AutoCreateFruitsFeature.h"
#include "match3/features/fruits/LayerFruitRules.h"
#include "match3/features/fruits/StandartLayerFruit.h"
#include "match3/features/layers/ColorBottlesFeature.h"
#include "match3/features/layers/ColorFillerFeature.h"
#include "match3/features/layers/Creators.h"
#include "match3/features/layers/FilledCaseLayerFeature.h"
#include "match3/features/layers/LayerRules.h"
#include "match3/features/layers/WallBombFeature.h"
#include "match3/features/movers/GiantMoveDownFeature.h"
#include "match3/features/movers/MoveDownFeature.h"

namespace zovav::Match3Config {

namespace {

using Color = StandartFruitColor;
using Name = std::string_view;
using Spread = AutoCreateFruitsFeature::Spread;

// The table reads by rows, which the formatter would break up.
// clang-format off

// What a layer does to its cell.
constexpr LayerInfo kUnderlay{.isBottomLayer = true};
constexpr LayerInfo kCover{.blockDetonation = true, .allowNeighboorDetonation = true, .isTopLayer = true};
// The same flags as kCover with blockMovement added: the content is held in place as well as
// shielded.
constexpr LayerInfo kCage{.blockMovement = true, .blockDetonation = true, .allowNeighboorDetonation = true,
                          .isTopLayer = true};
// Unlike kCage, this does not set allowNeighboorDetonation, and it hides what is in the cell.
constexpr LayerInfo kWall{.blockMovement = true, .blockDetonation = true, .isTopLayer = true, .hasMutableLayers = true,
                          .isCellContentHidden = true};
constexpr LayerInfo kBlock{.blockMovement = true, .allowFruitBelow = false, .allowNeighboorDetonation = true,
                           .isTopLayer = true};
constexpr LayerInfo kJoinedBlock{.blockMovement = true, .allowFruitBelow = false, .allowNeighboorDetonation = true,
                                 .isTopLayer = true, .hasMutableLayers = true};
constexpr LayerInfo kBigBlock{.blockMovement = true, .allowFruitBelow = false, .allowNeighboorDetonation = true,
                              .isTopLayer = true, .isMultiLayer = true};
// Matches kBlock except that allowNeighboorDetonation is not set. kBigRock is this with
// isMultiLayer, as kBigBlock is kBlock with it.
constexpr LayerInfo kRock{.blockMovement = true, .allowFruitBelow = false, .isTopLayer = true};
constexpr LayerInfo kBigRock{.blockMovement = true, .allowFruitBelow = false, .isTopLayer = true, .isMultiLayer = true};
// The flags of kRock with blockDetonation added. The creators use it together with noDetonation.
constexpr LayerInfo kFixture{.blockMovement = true, .blockDetonation = true, .allowFruitBelow = false,
                             .isTopLayer = true};

// Ownership of the new kind passes to FeatureManager. The kinds are added in the order of these
// calls, which is what makes the order of the table matter.
template <class Kind, class... Arguments> void add(Arguments&&... arguments) {
    FeatureManager::Instance().addFeature(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
}

// Takes a typed Config because a braced list cannot be deduced through the forwarding parameters
// of add(). layeredFruit() and fallingFruit() exist for the same reason.
template <class Kind = StandartLayers> void layer(const StandartLayers::Config& config) {
    add<Kind>(config);
}

void layeredFruit(const StandartLayerFruit::Config& config) {
    add<StandartLayerFruit>(config);
}

void fallingFruit(const AutoCreateFruitsFeature::Config& config) {
    add<AutoCreateFruitsFeature>(config);
}

/// A block that counts for the aim of its own name.
void block(Name name, Name key, LayerInfo info = kBlock, StandartLayers::AlgorithmExtensionCreator rules = nullptr) {
    layer({.featureName = name, .levelInfoField = key, .aim = name, .layerInfo = info, .algorithmCreator = rules});
}

// All colours share the aim "ColorBeton", so a goal cannot tell a blue block from a red one by the
// aim's name. The colour reaches the shared rules through the config.
void colorBlock(Name name, Name key, int color) {
    layer({.featureName = name, .levelInfoField = key, .aim = "ColorBeton", .layerInfo = kBlock,
           .algorithmCreator = createColorBetonRules, .color = color});
}

// One size sets both scales: 3 gives a layerScale of 3 * kCellScale and a skeletalLayerScale of 3.
// The layer is a multi-cell one, so the size should agree with the cells it covers.
void cake(Name name, Name key, float size) {
    layer({.featureName = name, .levelInfoField = key, .aim = name, .layerInfo = kBigBlock,
           .decreaseAimOnEveryLayer = true, .layerScale = size * kCellScale, .skeletalLayerScale = size});
}

// For creators that have an aim of their own and get their behaviour from a rules function. Those
// that make another registered kind go through creator() instead.
void aimCreator(Name name, Name key, StandartLayers::AlgorithmExtensionCreator rules) {
    layer({.featureName = name, .levelInfoField = key, .aim = name, .layerInfo = kFixture, .algorithmCreator = rules,
           .noDetonation = true, .removeDuration = 250});
}

// The product is a feature name, and that kind has to be registered above this one. No aim is set
// here, as the goal belongs to the product.
template <class Kind> void creator(Name name, Name key, Name product) {
    layer<Kind>({.featureName = name, .levelInfoField = key, .layerInfo = kFixture, .product = product,
                 .noDetonation = true, .removeDuration = 250});
}

// The draw order is one more than the 451 of WallLayer, so keep the two in step when changing
// either.
void wallBomb(Name name, Name key, int color) {
    layer<WallBombFeature>({.featureName = name, .levelInfoField = key, .layerInfo = kCage, .color = color,
                            .noDetonation = true, .drawOrder = 452});
}

// The racks share one aim, whatever their size or colour order. The rack is taken by value and
// moved on, which leaves the caller's lists of places intact for the next row.
void bottles(Name name, Name key, ColorBottlesFeature::Rack rack) {
    const StandartLayers::Config config{.featureName = name, .levelInfoField = key, .aim = "ColorBottles",
                                        .layerInfo = kBigRock, .noDetonation = true, .decreaseAim = false,
                                        .layerScale = 2 * kCellScale};
    add<ColorBottlesFeature>(config, std::move(rack));
}

// By default the start animation is off, and the default detonation animations are always turned
// off for this family.
void shell(Name name, int maxLayer, StandartLayerFruit::AlgorithmExtensionCreator rules = nullptr,
           bool animateOnStart = false) {
    layeredFruit({.featureName = name, .aim = name, .maxLayer = maxLayer, .algorithmCreator = rules,
                  .animateOnStart = animateOnStart, .showDetonationAnimationsInDefaultWay = false});
}

// These rules keep a colour in the layer count, so maxLayer bounds the colours the fruit can take
// rather than the number of hits it needs. The start animation is on unless a row turns it off,
// the reverse of shell().
void colorFruit(Name name, int maxLayer, StandartLayerFruit::AlgorithmExtensionCreator rules,
                bool animateOnStart = true) {
    layeredFruit({.featureName = name, .aim = name, .maxLayer = maxLayer, .algorithmCreator = rules,
                  .removeDuration = 300, .animateOnStart = animateOnStart});
}

/// The order is behaviour: of two kinds on a cell the earlier takes the hit, and a kind comes after those it uses.
void registerKinds() {
    // Places come in two rows, at y = 0 and y = -0.95: two and two for the small rack, two and
    // three for the large one. Each list is used with a colour list of the same length, so a new
    // place needs a new colour.
    const std::vector<glm::vec2> fourPlaces{{0.16f, 0}, {0.84f, 0}, {0.16f, -0.95f}, {0.84f, -0.95f}};
    const std::vector<glm::vec2> fivePlaces{{0.22f, 0}, {0.78f, 0}, {-0.05f, -0.95f}, {0.5f, -0.95f}, {1.05f, -0.95f}};
    const std::vector<int> fourColors{Color::Red, Color::Yellow, Color::Green, Color::Blue};
    const std::vector<int> fiveColors{Color::Red, Color::Yellow, Color::Green, Color::Blue, Color::Violet};

    // Stands first so that a cover takes the hit before anything else in its cell. Moving it down
    // would let the kinds above it be hit through the cover.
    layer({.featureName = "CellCover", .levelInfoField = "cellCover", .aim = "CellCover", .layerInfo = kCover,
           .showDetonationEffect = false, .drawOrder = 3400});
    layer({.featureName = "Grate", .levelInfoField = "grate", .layerInfo = kCage, .drawOrder = 450});
    block("Beton", "beton");
    block("RockBeton", "rockBeton", kRock);
    // Has to stay above JellyCreator, which names it as its product.
    layer({.featureName = "Jelly", .levelInfoField = "jelly", .aim = "Jelly", .layerInfo = kUnderlay,
           .showDetonationEffect = false, .drawOrder = 450});
    shell("Shell", 3);
    shell("ShellTwo", 3);
    shell("ShellThree", 4);
    shell("BlackShell", 3, createBlackShellRules, true);
    layer({.featureName = "Chocolate", .levelInfoField = "chocolate", .aim = "Chocolate", .layerInfo = kBlock,
           .algorithmCreator = createChocolateRules, .incrementAimOnCreate = true});
    fallingFruit({.featureName = "Collect1", .levelInfoField = "collect1", .aim = "Collect1"});
    // Collect2Creator below makes this kind, so it cannot move beneath that row.
    fallingFruit({.featureName = "Collect2", .levelInfoField = "collect2", .aim = "Collect2"});
    layer({.featureName = "MoveDownLayer", .levelInfoField = "moveDownLayer", .layerInfo = kUnderlay,
           .noDetonation = true, .drawOrder = 200, .drawZone = DrawZone::ScoreZone, .layerScale = 1,
           .moveLayerRelative = {0, -0.65f}});
    add<MoveDownFeature>("MoveDown1", "moveDown1");
    add<ClimberFeature>("Climber", "climber");
    cake("MultiCake", "multiCake", 2);
    colorBlock("BlueBeton", "blueBeton", Color::Blue);
    colorBlock("RedBeton", "redBeton", Color::Red);
    colorBlock("YellowBeton", "yellowBeton", Color::Yellow);
    colorBlock("GreenBeton", "greenBeton", Color::Green);
    colorBlock("OrangeBeton", "orangeBeton", Color::Orange);
    colorBlock("VioletBeton", "violetBeton", Color::Violet);
    // The top count, 8, is not a colour here but marks a fruit that is still hidden. Changing it
    // changes which count the rules read as hidden, so levels that place hidden fruits depend on
    // it.
    colorFruit("UnknownColorFruit", 8, createUnknownColorFruitRules, false);
    block("UnknownColorLayer", "unknownColorLayer", kBlock, createUnknownColorLayerRules);
    // The feature name and the aim differ: look-ups need "RockFruitFeature", while goals count
    // under "RockFruit".
    layeredFruit({.featureName = "RockFruitFeature", .aim = "RockFruit", .detonateAsNeigboor = false,
                  .removeDuration = 300});
    add<GiantMoveDownFeature>("GiantMoveDown", MultiFruitParts{2, 2, {0.5f, 0.55f}}, 2.0132039f);
    aimCreator("DirectFruitCreator", "directFruitCreator", createDirectFruitCreatorRules);
    colorFruit("AnyColorFruit", 6, createAnyColorFruitRules);
    // The scales are those that cake() gives for size 2, but the flags are those of a rock, and
    // decreaseAimOnEveryLayer is not set.
    layer({.featureName = "RockMulti", .levelInfoField = "rockMulti", .aim = "RockMulti", .layerInfo = kBigRock,
           .layerScale = 2 * kCellScale, .skeletalLayerScale = 2});
    bottles("ColorBottles4", "colorBottles4", {.bottlesPlaces = fourPlaces, .colorsOrder = fourColors});
    bottles("ColorBottles", "colorBottles", {.bottlesPlaces = fivePlaces, .colorsOrder = fiveColors});
    // Fills layersColorsOrder where the other two racks fill colorsOrder, and reuses the places of
    // the four-bottle rack.
    bottles("MonoColorBottles", "monoColorBottles", {.bottlesPlaces = fourPlaces, .layersColorsOrder = fourColors});
    creator<LayerCreatorFeature>("JellyCreator", "jellyCreator", "Jelly");
    // Registered just before FruitBee, which leaves this layer in its cell and finds it by name.
    block("LayerHoney", "layerHoney");
    // With removeBottomLayers off, the hit that removes the piece leaves the bottom layers of its
    // cell alone. A bee that a level gives a colour can be part of a group, through joinsGroups.
    fallingFruit({.featureName = "FruitBee", .levelInfoField = "fruitBee", .product = "LayerHoney",
                  .spread = Spread::OwnCell, .removeBottomLayers = false, .joinsGroups = true});
    block("CatTree", "catTree", kJoinedBlock, createCatTreeRules);
    layeredFruit({.featureName = "Diamond", .aim = "Diamond", .maxLayer = 2, .algorithmCreator = createDiamondRules,
                  .animateOnStart = false});
    creator<FruitCreatorFeature>("Collect2Creator", "collect2Creator", "Collect2");
    // Three names are in play: levels use the key "darkJelly", goals the aim "DarkJelly", and
    // other kinds the feature name "DarkJellyLayer". The piece below adds this layer during play,
    // so its number is not fixed at the start.
    layer({.featureName = "DarkJellyLayer", .levelInfoField = "darkJelly", .aim = "DarkJelly", .layerInfo = kUnderlay,
           .incrementAimOnCreate = true, .showDetonationEffect = false, .drawOrder = 450});
    fallingFruit({.featureName = "DarkJellyFruit", .levelInfoField = "darkJellyFruit", .aim = "DarkJellyFruit",
                  .product = "DarkJellyLayer", .spread = Spread::Surroundings});
    block("HiddenAnimal", "hiddenAnimal", kBlock, createHiddenAnimalRules);
    colorFruit("AllColorPotion", 6, createAllColorPotionRules);
    aimCreator("BirdCreator", "birdCreator", createBirdCreatorRules);
    layer<ColorFillerFeature>({.featureName = "ColorFiller", .levelInfoField = "colorFiller", .layerInfo = kBigBlock,
                               .noDetonation = true, .layerScale = 2.1871846f});
    layeredFruit({.featureName = "FindSuper", .maxLayer = 3, .algorithmCreator = createFindSuperRules,
                  .animateOnStart = false});
    cake("MultiCake9", "multiCake9", 3);
    block("DetonatedBarrier", "detonatedBarrier", kJoinedBlock, createDetonatedBarrierRules);
    add<GiantMoveDownFeature>("GiantMoveDown9", MultiFruitParts{3, 3, {1.01f, 1.02f}}, 3 * kCellScale);
    // The draw order lies between the 450 of Grate and the 452 of the wall bombs.
    layer({.featureName = "WallLayer", .levelInfoField = "wallLayer", .layerInfo = kWall, .noDetonation = true,
           .drawOrder = 451});
    wallBomb("BlueWallBomb", "blueWallBomb", Color::Blue);
    wallBomb("GreenWallBomb", "greenWallBomb", Color::Green);
    wallBomb("OrangeWallBomb", "orangeWallBomb", Color::Orange);
    wallBomb("RedWallBomb", "redWallBomb", Color::Red);
    wallBomb("VioletWallBomb", "violetWallBomb", Color::Violet);
    wallBomb("YellowWallBomb", "yellowWallBomb", Color::Yellow);
    layeredFruit({.featureName = "BreakingCollect", .aim = "BreakingCollect", .maxLayer = 2,
                  .algorithmCreator = createBreakingCollectRules, .removeDuration = 0});
    // Comes before FilledCaseLayer, whose product it is. The aim sits on the fruit, and the layer
    // that holds it has none.
    layeredFruit({.featureName = "FilledCaseFruit", .aim = "FilledCase", .animateOnStart = false});
    layer<FilledCaseLayerFeature>({.featureName = "FilledCaseLayer", .levelInfoField = "filledCaseLayer",
                                   .layerInfo = kBlock, .product = "FilledCaseFruit"});
}

// clang-format on

} // namespace

void init() {
    // Callers on other threads wait here until the table is complete. If registering throws, the
    // flag stays unset and the next call starts again from the first row.
    static std::once_flag once;
    std::call_once(once, registerKinds);
}

} // namespace zovav::Match3Config
