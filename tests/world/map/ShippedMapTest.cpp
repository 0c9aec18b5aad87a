/*
 * Pushes the camera of the shipped garden to its limits and checks that the ground fills the view.
 * The test gathers the lawn's tiles and the camera borders from the world, then builds a fresh map
 * for each screen width. On each day it zooms out, drags the camera far off in 24 directions and
 * samples the view that results, and onGround() maps each sample back to the ground and looks for
 * a tile beneath it.
 */
#include "framework/json/JsonResource.h"
#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "stage/draw/Viewport.h"
#include "world/map/IsoInput.h"
#include "world/map/SerWorld.h"

#include <cmath>

namespace zovav {
namespace {

/// The shipped garden under the map's own camera.
class ShippedMapTest : public StageFixture {
protected:
    ShippedMapTest() : world(JsonResource::readResourceFromFile<SerWorld>("world")) {}

    /// Whether the ground point under the scene point lies on a tile of the lawn.
    bool onGround(glm::vec2 scene) const {
        // Undoes the isometric projection, in which scene x is (x - z) * 0.7071 and scene y is (x
        // + z) * 0.3536. The scene point (0.7071, 0.3536) gives a sum of 1 and a difference of 1,
        // hence x = 1 and z = 0.
        const float sum = scene.y / 0.35355339f;
        const float difference = scene.x / 0.70710678f;
        const float x = (sum + difference) / 2;
        const float z = (sum - difference) / 2;
        return std::ranges::any_of(tiles, [&](const SerObject* tile) {
            // A tile's position is its centre, so it reaches half its size each way. The extra
            // 0.01 keeps a point on the seam of two tiles from falling between them through
            // rounding.
            return std::abs(x - tile->position.x) <= tile->size.x / 2 + 0.01f &&
                   std::abs(z - tile->position.z) <= tile->size.z / 2 + 0.01f;
        });
    }

    void collectTiles(const SerGroup& group) {
        for (const auto& child : group.childGroups) {
            collectTiles(*child);
        }
        for (const auto& object : group.childObjects) {
            // The bake flag is tested first, so only objects directly in a baked group need a
            // sprite name.
            if (group.bakeGroup && object->spriteName->starts_with("world/ground-")) {
                tiles.push_back(object.get());
            }
        }
    }

    SerWorld world;
    // Points into the tree of the world above, which must stay unchanged while the tiles are in
    // use.
    std::vector<const SerObject*> tiles;
};

TEST_F(ShippedMapTest, NoViewOfAnyDayOrScreenRunsOffTheGroundHoweverFarItIsPinchedOrDragged) {
    ASSERT_TRUE(world.root && world.cameraBorder);
    collectTiles(*world.root);
    ASSERT_FALSE(tiles.empty());
    std::vector<IsoInput::BorderLine> borders;
    int lastDay = 1;
    for (const SerCameraBorderInfo& info : *world.cameraBorder) {
        borders.push_back({static_cast<IsoInput::CameraBorder>(info.type), info.position, info.minDay});
        // No border starts after this day, so later days would only repeat the same limits.
        lastDay = std::max(lastDay, info.minDay);
    }
    for (const float width : {1440.0f, 1920.0f, 2520.0f, 2560.0f}) {
        stage().setViewport(Viewport({width, 1080}));
        Node& mapNode = stage().root().addChild("map");
        mapNode.setSize(stage().screenSize());
        WorldCamera& camera = mapNode.addChild("camera").add<WorldCamera>();
        IsoInput& map = mapNode.add<IsoInput>();
        map.setCamera(camera);
        map.setCameraBorders(borders);
        stage().finishFrame();
        for (int day = 1; day <= lastDay; ++day) {
            map.setDay(day);
            map.setTemporaryZoomLevel(-IsoInput::OverZoomMin);
            runSeconds(2);
            for (int angle = 0; angle < 360; angle += 15) {
                const float radians = static_cast<float>(angle) * 3.14159265f / 180;
                // The camera is asked to go 100 units out, and the view is read only after frames
                // have run, so the samples lie where the borders let it come to rest.
                map.setCameraPosition({100 * std::cos(radians), 100 * std::sin(radians), 0}, false);
                runFrames();
                const Rect view = map.getCameraSize();
                // Nine by five points, edges and corners included: i = 0, j = 0 is view.min and i
                // = 8, j = 4 is view.max.
                for (int i = 0; i <= 8; ++i) {
                    for (int j = 0; j <= 4; ++j) {
                        const glm::vec2 point = view.min + (view.max - view.min) * glm::vec2(i / 8.0f, j / 4.0f);
                        ASSERT_TRUE(onGround(point)) << "day " << day << ", " << width << " wide, towards " << angle
                                                     << " degrees: (" << point.x << ", " << point.y << ")";
                    }
                }
            }
        }
        // The map goes, and a frame ends, before the next width adds another node of the same
        // name.
        mapNode.destroy();
        stage().finishFrame();
    }
}

} // namespace
} // namespace zovav
