#pragma once

#include "stage/Component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zovav {

class Animator;
class IsoTransform3D;
class SerObject;
class WorldHerosController;

/// One butterfly: it flies up and over to its spot, slows and sinks as it comes near, rests a few seconds and then
/// waits for the flock to give it another spot.
class ButterflyController : public Component {
public:
    enum class State { FlyingToDestination = 0, Resting = 1, ReadyToGetDirection = 2 };

    static constexpr float SLOW_DOWN_DISTANCE = 0.5f;
    static constexpr float MIN_TIME_SITTING = 3;
    static constexpr float MAX_TIME_SITTING = 7;
    static constexpr float FLY_UP_HEIGHT = 0.6f;
    static constexpr float FLY_TO_THE_SPOT_SPEED = 0.4f;
    static constexpr float WALK_SPEED_FLYING = 0.9f;
    static constexpr float WALK_SPEED_SITTING = 0.25f;
    static constexpr float TURNING_SPEED = 100;

    /// Takes the spot and flies when ready for one; nothing otherwise.
    void takeDirection(SerObject* spot);
    State state() const { return _current_state; }
    SerObject* occupiedSpot() const { return _occupied_spot; }
    void setOccupiedSpot(SerObject* spot) { _occupied_spot = spot; }
    IsoTransform3D* isoTransform() const { return _iso_transform.get(); }
    /// The looks its wings may take, one drawn for each butterfly.
    std::vector<std::string> wingLooks;

    float targetHeight = 0;
    float restTime = 0;

protected:
    /// Attribute: `wings`, the pictures the wings may take.
    void configure(Attributes& attributes) override;
    void onCreate() override;
    void onStart() override;
    void onUpdate(float seconds) override;

private:
    void startFlying();
    void flyToTheSpot(float seconds);
    void startSitting();
    void setWalkSpeed(float value);

    SerObject* _occupied_spot = nullptr;
    Handle<IsoTransform3D> _iso_transform;
    Handle<Animator> _animator;
    State _current_state = State::ReadyToGetDirection;
    float _current_speed = 0;
};

/// The flock of one map: one to three butterflies on the bushes and flower beds in view.
class WorldButterflies {
public:
    static constexpr std::string_view BUTTERFLY_ID = "Butterfly";
    static constexpr int MAX_NUMBER_OF_BUTTERFLIES = 3;

    /// Draws the flock's size and gives directions once.
    explicit WorldButterflies(WorldHerosController& controller, int mustBe = 0);

    void giveDirectionsToButterflies();
    void destroyButterflies();
    std::vector<ButterflyController*> butterflies() const;
    int mustBeButterflies() const { return _must_be_butterflies; }

private:
    std::vector<SerObject*> freeSpots() const;
    void spawnButterfly(SerObject* spot);

    WorldHerosController& _world_heroes_controller;
    std::string _prefab;
    int _must_be_butterflies;
    std::vector<Handle<ButterflyController>> _butterflies;
};

} // namespace zovav
