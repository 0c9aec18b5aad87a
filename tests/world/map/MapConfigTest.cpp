/*
 * Reads the MapConfig tables back through MapConfig::Instance() after showing markup on the stage.
 * The first test writes its own small tables, so each way a lookup can end is known in advance: an
 * entry, a prefixed name, a default or nothing. The other two show the bare MapConfig tag and
 * check the resulting tables against the world resource and the sprite atlas. Markup must be shown
 * before Instance() is asked, which is why each test asserts a non-null config first.
 */
#include "world/map/config/MapConfig.h"

#include "framework/json/JsonResource.h"
#include "stage/StageFixture.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Sprite.h"
#include "stage/draw/Texture.h"
#include "world/WorldClasses.h"
#include "world/map/SerWorld.h"

namespace zovav {
namespace {

class MapConfigTest : public StageFixture {
protected:
    MapConfigTest() { registerWorldClasses(); }
};

TEST_F(MapConfigTest, LooksKeysUpWithTheTableDefaultForTheRest) {
    show(R"(<node class="MapConfig">
      <MapDictionary id="mapSprites" kind="sprite" prefix="ui/booster-" defaultSprite="ui/booster-super">
        <data.entry name="fence" sprite="ui/booster-rocket-bomb"/>
      </MapDictionary>
      <MapDictionary id="clickSounds" kind="sound" defaultSound="tap">
        <data.entry name="splash" sound="water"/>
      </MapDictionary>
      <MapDictionary id="particleSystems" kind="template"><data.entry name="puff" template="Leaves"/></MapDictionary>
      <MapDictionary id="tasks" kind="sprite"/>
      <MapDictionary id="mapAnimations" kind="skeletal"/>
      <MapDictionary id="animalSprites" kind="sprite"/>
      <MapDictionary id="heroes" kind="template"/>
      <MapDictionary id="objectsPrefab" kind="sound"/>
    </node>)");
    EXPECT_EQ(takeErrors("Wrong dictionary type MapConfig"), 1); // The templates' table holds sounds.

    const MapConfig* config = MapConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Three routes through one table: "hammer" has no entry, so the prefix gives "ui/booster-" +
    // "hammer"; "fence" has an entry, which wins over the prefix; "weeds" matches neither and gets
    // defaultSprite, as does a key that is not set.
    EXPECT_EQ(config->mapSprites.getValue("hammer")->name, "ui/booster-hammer");
    EXPECT_EQ(config->mapSprites.getValue("fence")->name, "ui/booster-rocket-bomb");
    EXPECT_EQ(config->mapSprites.getValue("weeds")->name, "ui/booster-super");
    EXPECT_EQ(config->mapSprites.getValue(std::nullopt)->name, "ui/booster-super");
    EXPECT_EQ(config->clickSounds.getValue("splash"), "water");
    EXPECT_EQ(config->clickSounds.getValue("bang"), "tap");
    EXPECT_EQ(config->particleSystems.getValue("puff"), "Leaves");
    // Without a default, a sprite or skeletal lookup that misses gives null, so callers have to
    // check the result.
    EXPECT_EQ(config->tasks.getValue("weeds"), nullptr);
    EXPECT_EQ(config->mapAnimations.getValue("gate"), nullptr);
    EXPECT_TRUE(config->objectsPrefab.dic.empty());

    // The first one made stays the one that readers ask.
    show(R"(<node class="MapConfig"/>)");
    // An empty config reports one error for each of its eight tables, against the single error
    // above for one table of the wrong kind.
    EXPECT_EQ(takeErrors("Wrong dictionary type MapConfig"), 8);
    EXPECT_EQ(MapConfig::Instance(), config);
}

TEST_F(MapConfigTest, TheShippedTablesHoldEverySpriteSoundAndEffectOfTheShippedWorld) {
    show("<MapConfig/>");
    const MapConfig* config = MapConfig::Instance();
    ASSERT_NE(config, nullptr);
    const auto world = JsonResource::readResourceFromFile<SerWorld>("world");
    int tapped = 0;
    // A std::function rather than auto, because the lambda calls itself by name to go down through
    // the child groups.
    const std::function<void(const SerGroup&)> check = [&](const SerGroup& group) {
        for (const auto& child : group.childGroups) {
            check(*child);
        }
        for (const auto& object : group.childObjects) {
            EXPECT_TRUE(config->mapSprites.dic.contains(*object->spriteName)) << *object->spriteName;
            if (const auto& click = object->clickAction) {
                ++tapped;
                // The set check comes first, so an action with no sound fails the expectation
                // instead of dereferencing an empty optional.
                EXPECT_TRUE(click->clickSound && config->clickSounds.dic.contains(*click->clickSound));
                EXPECT_TRUE(click->clickParticleSystem &&
                            config->particleSystems.dic.contains(*click->clickParticleSystem))
                    << *object->spriteName;
            }
        }
    };
    ASSERT_TRUE(world.root);
    check(*world.root);
    // Without this lower bound, a world with no click actions would pass the loop without testing
    // a single sound or effect.
    EXPECT_GT(tapped, 50);
}

TEST_F(MapConfigTest, TheTasksTableShowsTheSmallCopyOfAMapSpriteOnAPageOfItsOwn) {
    show("<MapConfig/>");
    const MapConfig* config = MapConfig::Instance();
    ASSERT_NE(config, nullptr);
    const Atlas& atlas = Atlas::Instance();
    for (const char* name : {"world/gate", "world/weeds-1", "world/house-roof"}) {
        const Sprite* icon = config->tasks.getValue(name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->name, std::string(name) + "-icon");
        const glm::ivec2 page = icon->texture->size();
        const glm::ivec2 mapPage = atlas.get(name)->texture->size();
        // A different texture alone could still be a large page, so the areas are compared too:
        // the icon's page must be smaller than the one the map sprite is on.
        EXPECT_NE(icon->texture, atlas.get(name)->texture) << name;
        EXPECT_LT(page.x * page.y, mapPage.x * mapPage.y) << name;
    }
    // Without a copy, the sprite itself.
    EXPECT_EQ(config->tasks.getValue("world/ground-grass-1")->name, "world/ground-grass-1");
    // The key need not be the full sprite name: "granny-sad" is found under "people/".
    EXPECT_EQ(config->tasks.getValue("granny-sad")->name, "people/granny-sad");
}

} // namespace
} // namespace zovav
