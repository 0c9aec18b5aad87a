/*
 * Keeps a small flock moving between the spots of a map. WorldButterflies picks the template and
 * the flock's size, makes butterflies on free spots and hands further free spots to those that are
 * ready; each ButterflyController then flies, rests and becomes ready again by its own updates.
 * The two meet in the occupied spot: a butterfly holds it while flying, resting and waiting, and
 * the flock leaves held spots out when it looks for free ones. A ready butterfly stays where it is
 * until giveDirectionsToButterflies is called again.
 */
#include "world/map/heroes/Butterflies.h"

#include "framework/util/Random.h"
#include "platform/Log.h"
#include "shell/skeletal/Animator.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"
#include "world/map/IsoTransform3D.h"
#include "world/map/SerWorld.h"
#include "world/map/WorldRenderer.h"
#include "world/map/config/MapConfig.h"
#include "world/map/heroes/HeroAnimatorStates.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/map/walking/WalkController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace zovav {
namespace {

// At rotation 0 a butterfly looks along +z; the facing vector in flyToTheSpot relies on the same
// convention.
constexpr glm::vec3 kInitialFaceDirection{0, 0, 1};
constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kLandingDistance = 0.05f;
/// The part of the puppet that wears the drawn wings.
constexpr std::string_view kWingPart = "wing";

} // namespace

void ButterflyController::configure(Attributes& attributes) {
    attributes.read("wings", wingLooks);
}

void ButterflyController::onCreate() {
    Node& own = node();
    _iso_transform = own.component<IsoTransform3D>();
    // A transform brought by the template is kept; one is added only when there is none.
    if (!_iso_transform) {
        _iso_transform = &own.add<IsoTransform3D>();
    }
    _animator = own.findFirst<Animator>();
    if (Animator* puppet = _animator.get()) {
        _iso_transform->rotateTransform = puppet;
        puppet->setStates(heroAnimatorStates());
    }
}

void ButterflyController::onStart() {
    // Without any looks listed, the wings stay as the puppet draws them.
    if (Animator* puppet = _animator.get(); puppet && !wingLooks.empty()) {
        puppet->setLook(std::string(kWingPart),
                        {{std::string(kWingPart), {URandom::getArrayRandomElement(wingLooks)}}});
    }
}

void ButterflyController::takeDirection(SerObject* spot) {
    // Taking the new spot overwrites the old one, which thereby becomes free for the others.
    if (spot && _current_state == State::ReadyToGetDirection) {
        _occupied_spot = spot;
        startFlying();
    }
}

void ButterflyController::setWalkSpeed(float value) {
    if (Animator* puppet = _animator.get()) {
        puppet->setFloat(Animator::WalkSpeed, value);
    }
}

void ButterflyController::startFlying() {
    _current_state = State::FlyingToDestination;
    setWalkSpeed(WALK_SPEED_FLYING);
    _current_speed = FLY_TO_THE_SPOT_SPEED;
    // The climb is measured from the height at take-off, not from the spot: leaving from height
    // 0.2, it rises to about 0.8.
    targetHeight = (_iso_transform ? _iso_transform->Position().y : 0) + FLY_UP_HEIGHT;
}

void ButterflyController::startSitting() {
    _current_state = State::Resting;
    setWalkSpeed(WALK_SPEED_SITTING);
    restTime = URandom::generator().range(MIN_TIME_SITTING, MAX_TIME_SITTING);
}

void ButterflyController::onUpdate(float seconds) {
    switch (_current_state) {
        case State::FlyingToDestination: flyToTheSpot(seconds); break;
        case State::Resting:
            restTime -= seconds;
            if (restTime < 0) {
                _current_state = State::ReadyToGetDirection;
            }
            break;
        case State::ReadyToGetDirection: break;
    }
}

void ButterflyController::flyToTheSpot(float seconds) {
    IsoTransform3D* iso = _iso_transform.get();
    // With no spot to fly to, it goes back to waiting instead of being stuck in flight.
    if (!iso || !_occupied_spot) {
        _current_state = State::ReadyToGetDirection;
        return;
    }
    const glm::vec3 position = iso->Position();
    const glm::vec3 toSpot = _occupied_spot->position - position;
    const float away = glm::length(toSpot);
    // Standing exactly on the spot there is no direction, and the division below would be by zero.
    if (away > 0) {
        const float target = WalkController::AngleSigned(kInitialFaceDirection, toSpot / away, kUp);
        // Brings the difference into -180 to 180 so that it turns the short way: from 170 to -170
        // the raw difference is -340, which becomes 20.
        const float difference = std::remainder(target - iso->Rotation(), 360.0f);
        // Turns at most 100 degrees a second, so 5 degrees in a step of 0.05 s, and never past the
        // target angle.
        const float turn = std::min(std::abs(difference), TURNING_SPEED * seconds);
        iso->setRotation(iso->Rotation() + std::copysign(turn, difference));
    }
    const float radians = iso->Rotation() * std::numbers::pi_v<float> / 180;
    // Movement follows the facing rather than the line to the spot, so the path curves while the
    // butterfly is still turning.
    const glm::vec3 facing{std::sin(radians), 0, std::cos(radians)};
    const float ground = glm::length(glm::vec2(toSpot.x, toSpot.z));
    float forward = 1;
    float vertical = 0;
    if (ground < SLOW_DOWN_DISTANCE) {
        // Falls from 1 at the edge of the slow zone to 0.1 / 0.6, about 0.17, right over the spot.
        // The added 0.1 keeps the speed from reaching zero before it lands, and on both sides of
        // the fraction it keeps the edge free of a jump.
        forward = (ground + 0.1f) / (SLOW_DOWN_DISTANCE + 0.1f);
        vertical = position.y > _occupied_spot->position.y ? -1.0f : 0.0f;
    } else {
        vertical = position.y < targetHeight ? 1.0f : 0.0f;
    }
    iso->setPosition(position + (facing * forward + kUp * vertical) * _current_speed * seconds);
    // The distance was taken before this step's move and includes height, so being right above the
    // spot is not enough to land.
    if (away < kLandingDistance) {
        startSitting();
    }
}

// A positive mustBe fixes the flock's size; zero or less has it drawn at random. A heroTemplate on
// the controller goes before the map's configuration. Directions come last because spawning needs
// the template found here.
WorldButterflies::WorldButterflies(WorldHerosController& controller, int mustBe)
    : _world_heroes_controller(controller),
      _must_be_butterflies(mustBe > 0 ? mustBe : URandom::generator().range(1, MAX_NUMBER_OF_BUTTERFLIES + 1)) {
    const std::string id(BUTTERFLY_ID);
    // A map without characters at all has no butterflies either; one with characters but none is a fault.
    bool hasCharacters = false;
    if (controller.heroTemplate) {
        _prefab = controller.heroTemplate(id);
        hasCharacters = true;
    } else if (MapConfig* config = MapConfig::Instance()) {
        _prefab = config->heroes.getValue(id);
        hasCharacters = !config->heroes.dic.empty();
    }
    if (_prefab.empty() && hasCharacters) {
        Log::error("Butterfly id is wrong");
    }
    giveDirectionsToButterflies();
}

std::vector<ButterflyController*> WorldButterflies::butterflies() const {
    std::vector<ButterflyController*> alive;
    // Handles whose butterfly is gone are skipped but stay in the list, so its size may exceed the
    // number alive.
    for (const auto& butterfly : _butterflies) {
        if (butterfly) {
            alive.push_back(butterfly.get());
        }
    }
    return alive;
}

std::vector<SerObject*> WorldButterflies::freeSpots() const {
    std::vector<SerObject*> spots = _world_heroes_controller.getButterfliesActionObjects();
    const std::vector<ButterflyController*> flock = butterflies();
    // Spots of waiting butterflies are left out as well, so none is sent to the spot it already
    // holds.
    std::erase_if(spots, [&flock](SerObject* spot) {
        return std::ranges::any_of(flock, [spot](ButterflyController* b) { return b->occupiedSpot() == spot; });
    });
    URandom::shuffleArray(spots);
    return spots;
}

void WorldButterflies::giveDirectionsToButterflies() {
    std::vector<SerObject*> spots = freeSpots();
    const auto enough = [&] {
        const int count = static_cast<int>(butterflies().size());
        // The half is a whole number. With three wanted and none alive, 7 free spots give 3 and
        // nothing is made; 8 give 4, and butterflies are made until there are three.
        return _must_be_butterflies - count >= static_cast<int>(spots.size()) / 2 || count == _must_be_butterflies;
    };
    if (!enough()) {
        for (SerObject* spot : spots) {
            if (enough()) {
                break;
            }
            const std::size_t before = _butterflies.size();
            spawnButterfly(spot);
            // Nothing was added, so the template or the renderer is lacking and the other spots
            // would fare no better.
            if (_butterflies.size() == before) {
                break;
            }
        }
        // The new butterflies now hold spots of their own, so the list is taken again before any
        // are given out.
        spots = freeSpots();
    }
    std::size_t next = 0;
    for (ButterflyController* butterfly : butterflies()) {
        if (next >= spots.size()) {
            break;
        }
        // A spot is used up for each butterfly passed, ready or not; one paired with a busy
        // butterfly stays free until a later call.
        SerObject* spot = spots[next++];
        if (butterfly->state() == ButterflyController::State::ReadyToGetDirection) {
            butterfly->takeDirection(spot);
        }
    }
}

void WorldButterflies::spawnButterfly(SerObject* spot) {
    WorldRenderer* renderer = _world_heroes_controller.getWorldRenderer();
    if (_prefab.empty() || !renderer) {
        return;
    }
    Node* made = Templates::Instance().instantiate(_prefab, renderer->node());
    ButterflyController* butterfly = made ? made->findFirst<ButterflyController>() : nullptr;
    if (!butterfly) {
        if (made) {
            made->destroy();
        }
        return;
    }
    _butterflies.emplace_back(butterfly);
    if (IsoTransform3D* iso = butterfly->isoTransform()) {
        iso->setPosition(spot->position);
    }
    // Only marks the spot as held. The state stays ReadyToGetDirection, so the same round of
    // directions may already send the newcomer elsewhere.
    butterfly->setOccupiedSpot(spot);
    if (Animator* puppet = butterfly->node().findFirst<Animator>()) {
        // Out of step with the rest of the flock.
        puppet->play(puppet->defaultState(), URandom::generator().value());
    }
}

void WorldButterflies::destroyButterflies() {
    for (ButterflyController* butterfly : butterflies()) {
        // Its spot belongs to the world going with it, and its node lasts to the end of the frame.
        butterfly->setOccupiedSpot(nullptr);
        butterfly->setEnabled(false);
        butterfly->node().destroy();
    }
    _butterflies.clear();
}

} // namespace zovav
