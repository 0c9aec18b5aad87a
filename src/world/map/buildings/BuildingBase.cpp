/*
 * Attaches a building component to a drawn map object according to its type number, then lets the
 * subclass decide in onInit whether it shows, hides, connects to the game or removes its node.
 * Game features are reached through the optional callbacks of WorldLinks, so a callback that is
 * not set is skipped. The two daily bonus buildings split their work by whether the current player
 * has bought the decor.
 */
#include "world/map/buildings/BuildingBase.h"

#include "backend/client/Api.h"
#include "stage/input/PolygonCollider.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/ClickAction.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldRenderer.h"

namespace zovav {
namespace {

template <class T>
BuildingBase& ensureBuilding(Node& node) {
    return node.ensure<T>();
}

/// Switches the bonus statue's group, and takes the building away once it has, on the hub only.
void refreshAndGo(BuildingBase& building, const std::string& state) {
    // Without a callback, or when it answers false, the node stays.
    const auto& refresh = WorldLinks::Instance().refreshDecorDailyBonusObject;
    if (refresh && refresh(state)) {
        building.node().destroy();
    }
}

} // namespace

// Gives null for an object without building data or a transform, and for a type that has no case
// here.
BuildingBase* BuildingBase::attachBuilding(SerObject& object, WorldRenderer* renderer) {
    if (!object.building || !object.objectTransform) {
        return nullptr;
    }
    Node& node = object.objectTransform->node();
    BuildingBase* building = nullptr;
    switch (static_cast<MapBuildingType>(object.building->type)) {
        case MapBuildingType::GrowUpEventBuilding: building = &ensureBuilding<GrowUpEventBuilding>(node); break;
        case MapBuildingType::MultipleRewardedVideo:
            building = &ensureBuilding<MultipleRewardedVideoBuilding>(node);
            break;
        case MapBuildingType::DecorDailyBonusOffer:
            building = &ensureBuilding<DecorDailyBonusOfferBuilding>(node);
            break;
        case MapBuildingType::DailyBonusEventBuilding: building = &ensureBuilding<DailyBonusEventBuilding>(node); break;
        default: return nullptr;
    }
    // Must be set before finishCreating, which reads type and id through it.
    building->parent = &object;
    if (renderer) {
        // Listed before onInit runs, and onInit may destroy the node, so readers of the list must
        // allow for buildings that have gone.
        renderer->renderedBuildings.push_back(building);
    }
    building->finishCreating(*object.objectTransform);
    return building;
}

void BuildingBase::finishCreating(IsoTransform& parentIso) {
    parentTransform = &parentIso;
    if (auto* action = parentIso.node().component<ClickAction>()) {
        action->building = this;
    }
    if (auto* collider = parentIso.node().component<PolygonCollider>()) {
        collider->setLayer(BUILDING_LAYER);
    }
    if (parent && parent->building) {
        type = static_cast<MapBuildingType>(parent->building->type);
        id = parent->building->id;
    }
    // Comes last because subclasses rely on the fields above: with id 7, the nest's node is named
    // "GrowUpEventNest_7".
    onInit(parentIso);
}

WorldRenderer* BuildingBase::worldRenderer() const {
    // The first parent is the map object, the second its group; null when either is missing.
    return parent && parent->parent ? WorldRenderer::of(*parent->parent) : nullptr;
}

Node& BuildingBase::createChildSprite(const std::string& newName) {
    Node& child = node().addChild(newName);
    child.setPosition({0, 0});
    child.add<SpriteWidget>();
    return child;
}

BuildingBase::AfterClickAction BuildingBase::onClick() {
    signalOnClick.raise();
    return AfterClickAction::DeselectActiveBuilding;
}

void GrowUpEventBuilding::onInit(IsoTransform&) {
    node().setName("GrowUpEventNest_" + std::to_string(id));
    setVisible(false);
}

void MultipleRewardedVideoBuilding::onInit(IsoTransform&) {
    const WorldLinks& links = WorldLinks::Instance();
    // An unset callback counts as not available, which hides the building.
    const bool available = links.isMultipleRewardedVideoAvailable && links.isMultipleRewardedVideoAvailable();
    if (available && links.connectMultipleRewardedVideo) {
        links.connectMultipleRewardedVideo(*this);
    }
    setVisible(available);
}

void DailyBonusEventBuilding::onInit(IsoTransform&) {
    const WorldLinks& links = WorldLinks::Instance();
    if (Api::Instance().currentPlayer().isDecorDailyBonusBought) {
        if (links.connectDecorDailyBonusInfo) {
            links.connectDecorDailyBonusInfo(*this);
        }
        return;
    }
    refreshAndGo(*this, "default");
}

void DecorDailyBonusOfferBuilding::onInit(IsoTransform&) {
    const WorldLinks& links = WorldLinks::Instance();
    const bool active = links.isDecorDailyBonusOfferActive && links.isDecorDailyBonusOfferActive();
    if (!active) {
        node().destroy();
        return;
    }
    // Reached only while the offer is active: a player who has not bought gets the offer
    // connected, and one who has gets the group switched to "restored".
    if (!Api::Instance().currentPlayer().isDecorDailyBonusBought) {
        if (links.connectDecorDailyBonusOffer) {
            links.connectDecorDailyBonusOffer(*this);
        }
        return;
    }
    refreshAndGo(*this, "restored");
}

} // namespace zovav
