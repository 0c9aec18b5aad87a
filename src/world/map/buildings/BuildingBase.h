#pragma once

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "stage/Component.h"
#include "world/map/SerWorld.h"

#include <functional>
#include <string>

namespace zovav {

class BuildingBase;
class IsoTransform;
class WorldRenderer;

/// What the features behind the map's buildings bring to them. `app/` fills it; an empty slot leaves its building
/// without a route, and a feature that cannot say it is on counts as off.
struct WorldLinks : Singleton<WorldLinks> {
    /// The five-video billboard: whether it is on offer (online, and past level 10), and the route of its tap.
    std::function<bool()> isMultipleRewardedVideoAvailable;
    std::function<void(BuildingBase&)> connectMultipleRewardedVideo;
    /// The decor daily bonus: whether its offer runs, the routes of its offer and of its info, and the switch of the
    /// map group "decor-daily-bonus-object" to a state, which answers false unless the hub is the active scene.
    std::function<bool()> isDecorDailyBonusOfferActive;
    std::function<void(BuildingBase&)> connectDecorDailyBonusOffer;
    std::function<void(BuildingBase&)> connectDecorDailyBonusInfo;
    std::function<bool(const std::string& state)> refreshDecorDailyBonusObject;
};

/// A map object that is the entry of a feature. The renderer attaches the component of the object's building
/// record; the building hides itself, goes, or raises `signalOnClick` for the feature's route.
class BuildingBase : public Component {
public:
    enum class AfterClickAction { DeselectActiveBuilding = 0, DoNothing = 1 };

    /// The collider layer of a building's object.
    static constexpr int BUILDING_LAYER = 10;

    MapBuildingType type = MapBuildingType::None;
    int id = 0;
    SerObject* parent = nullptr;
    Handle<IsoTransform> parentTransform;
    /// Raised by a tap.
    Signal<> signalOnClick;

    /// The component for the object's building record on its drawn node; null for a kind without one.
    static BuildingBase* attachBuilding(SerObject& object, WorldRenderer* renderer);

    /// So that the building's tap reaches `onClick`, on the buildings' layer.
    void finishCreating(IsoTransform& parentIso);
    /// The renderer of the world that holds the object, or null.
    WorldRenderer* worldRenderer() const;
    Node& createChildSprite(const std::string& newName);

    virtual void onInit(IsoTransform&) {}
    /// Raises `signalOnClick`; the tap still counts as unhandled for the map.
    virtual AfterClickAction onClick();
};

/// The grow-up event's nest: hidden until the event's route shows it.
class GrowUpEventBuilding : public BuildingBase {
public:
    void onInit(IsoTransform& parentIso) override;
};

/// The billboard of the five-video offer, shown while the offer is on.
class MultipleRewardedVideoBuilding : public BuildingBase {
public:
    void onInit(IsoTransform& parentIso) override;
};

/// The statue of a bought decor daily bonus, which opens its info; without the bonus it goes.
class DailyBonusEventBuilding : public BuildingBase {
public:
    void onInit(IsoTransform& parentIso) override;
};

/// The statue that sells the decor daily bonus while its offer runs.
class DecorDailyBonusOfferBuilding : public BuildingBase {
public:
    void onInit(IsoTransform& parentIso) override;
};

} // namespace zovav
