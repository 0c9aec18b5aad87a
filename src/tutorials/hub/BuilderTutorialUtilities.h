#pragma once

#include "world/map/WorldRenderer.h"
#include "world/map/buildings/BuildingBase.h"

#include <glm/vec2.hpp>
#include <vector>

namespace zovav {

class IsoInput;
class IsoTransform;
class ITutorialHub;

/// For tutorials that point at a building of the map.
struct BuilderTutorialUtilities {
    /// Every building of the kind drawn on the map, in the order in which they were drawn.
    template <class T>
    static std::vector<T*> getBuildingsByType(const WorldRenderer& renderer) {
        std::vector<T*> found;
        for (const Handle<BuildingBase>& building : renderer.renderedBuildings) {
            if (auto* kind = dynamic_cast<T*>(building.get())) {
                found.push_back(kind);
            }
        }
        return found;
    }

    /// Null when the map has none.
    template <class T>
    static T* getBuildingByType(const WorldRenderer& renderer) {
        const std::vector<T*> found = getBuildingsByType<T>(renderer);
        return found.empty() ? nullptr : found.front();
    }

    /// Where the building stands on the screen, in `target`'s local coordinates: the place for an arrow over it.
    static glm::vec2 convertMapToScreenCoordinates(const IsoTransform& buildingTransform, const Node& target);

    /// The map alone, at that zoom and held still: no buttons, no heroes, no drags or zooms.
    static void prepareSceneForTutorialStart(ITutorialHub& scene, float zoomLevel);
    /// Undoes all of that, and lets every tap of the map through again.
    static void releaseSceneAfterTutorialEnd(ITutorialHub& scene);
};

} // namespace zovav
