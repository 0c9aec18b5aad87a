#include <benchmark/benchmark.h>

#include "FrameMeter.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "level/LevelManager.h"
#include "shell/scenes/GameScene.h"
#include "stage/Stage.h"
#include "stage/draw/DrawList.h"
#include "world/map/ClickAction.h"
#include "world/map/IsoInput.h"
#include "world/map/SerWorld.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/map/config/MapConfig.h"
#include "world/map/heroes/Butterflies.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/map/walking/WalkController.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace zovav {
namespace {

constexpr int kRounds = 4;

/// A quick swipe that is let go while it moves, so that the map flies on.
void fling(Driver& driver, glm::vec2 travel) {
    constexpr int kSteps = 6;
    const glm::vec2 start = -travel / 2.0f;
    driver.sendPointer(PointerInput::Phase::Down, start);
    for (int step = 1; step <= kSteps; ++step) {
        driver.sendPointer(PointerInput::Phase::Move, start + travel * (static_cast<float>(step) / kSteps));
    }
    driver.sendPointer(PointerInput::Phase::Up, start + travel);
}

/// The hub's map drawn again as the whole task book leaves it, on the book's last day, when the most is built and
/// the most characters stand about.
void drawTheLastDay() {
    const WorldHolder& holder = WorldHolder::Instance();
    if (!holder.world || !holder.tasks || holder.tasks->days.empty()) {
        throw std::runtime_error("The hub has no world or no task book");
    }
    // What each task's scene records: the look it sets, the last variant of a choice, a timer's own state, and the
    // done mark.
    std::vector<CompletedTask> done;
    for (const SerTaskDay& day : holder.tasks->days) {
        for (const SerTask& task : day.tasks) {
            int recorded = 10;
            for (const SerTaskAction& step : task.actions) {
                switch (step.actionType()) {
                    case TaskActionType::ChangeState: recorded = step.serverId1(); break;
                    case TaskActionType::ChangeStateChoose: recorded = step.serverId3(); break;
                    case TaskActionType::ChangeStateWithTimer: recorded = 1; break;
                    default: break;
                }
            }
            done.push_back({task.taskId, recorded});
        }
    }
    const WorldRenderer::StateTable states = holder.getOrdinaryWorldState(done);
    for (WorldRenderer* renderer : Stage::Instance().root().findAll<WorldRenderer>()) {
        renderer->drawWorld(holder.world->clone(), states, holder.tasks->days.back().dayId);
    }
}

/// Every character of the map's configuration on the hub's map, each at a named point of its own track, where the
/// planner keeps it walking and acting; those that the player's days have placed stay where they are.
void placeTheFamily() {
    const MapConfig* config = MapConfig::Instance();
    for (WorldRenderer* renderer : Stage::Instance().root().findAll<WorldRenderer>()) {
        if (!config || !renderer->world() || !renderer->world()->graph) {
            continue;
        }
        WorldHerosController& heroes = renderer->heroesController();
        for (const auto& [id, name] : config->heroes.dic) {
            if (id == "Butterfly" || heroes.heroes().contains(id)) {
                continue;
            }
            Hero3D* hero = heroes.getHero(id);
            WalkController* walker = hero ? hero->walkContorller.get() : nullptr;
            for (const auto& [track, vertex] : renderer->world()->graph->trackIds()) {
                if (walker && vertex->heroId == static_cast<int>(walker->heroTrack)) {
                    walker->appearAtThePosition(*vertex, WalkTargetAction::RotateToCamera);
                    break;
                }
            }
        }
    }
}

/// Puts the camera, at its farthest zoom, over the view that holds the most flower beds and bushes, since a flock
/// of N comes out only where more than 2N of them are in view at once. Each view is tried on the camera itself,
/// which keeps to the day's borders.
void frameTheMostButterflySpots(Driver& driver) {
    driver.run("wheel map -12\nwait 1");
    for (WorldRenderer* renderer : Stage::Instance().root().findAll<WorldRenderer>()) {
        IsoInput* camera = renderer->input();
        SerWorld* world = renderer->world();
        if (!camera || !world || !world->root) {
            continue;
        }
        WorldHerosController& heroes = renderer->heroesController();
        std::vector<glm::vec2> spots;
        for (const SerObject* object : world->root->clickActionObjects) {
            const ClickActionCategory kind =
                object && object->clickAction ? object->clickAction->category() : ClickActionCategory::None;
            if ((kind == ClickActionCategory::Bush || kind == ClickActionCategory::Flowers) &&
                heroes.canUseObjectForActions(object)) {
                spots.emplace_back(object->screenPosition());
            }
        }
        const float depth = camera->getCameraPosition().z;
        const glm::vec2 half = heroes.getCameraSizeForActions().size() / 2.0f - 0.01f;
        // The views worth trying have a spot near one corner and another near the opposite side.
        std::size_t most = 0;
        glm::vec2 best{camera->getCameraPosition()};
        for (const glm::vec2 one : spots) {
            for (const glm::vec2 other : spots) {
                for (const glm::vec2 corner :
                     {glm::vec2{1, 1}, glm::vec2{1, -1}, glm::vec2{-1, 1}, glm::vec2{-1, -1}}) {
                    camera->setCameraPosition({one.x + corner.x * half.x, other.y + corner.y * half.y, depth}, false);
                    if (const std::size_t held = heroes.getButterfliesActionObjects().size(); held > most) {
                        most = held;
                        best = glm::vec2(camera->getCameraPosition());
                    }
                }
            }
        }
        camera->setCameraPosition({best, depth}, false);
    }
    driver.run("wait 3");
}

/// Fails unless every character of the configuration is on a drawn map and its butterflies are as many as it wants;
/// counts them for the figures.
void expectEveryoneAbout(benchmark::State& state) {
    const MapConfig* config = MapConfig::Instance();
    if (!config) {
        throw std::runtime_error("There is no map configuration");
    }
    int characters = 0;
    int butterflies = 0;
    for (WorldRenderer* renderer : Stage::Instance().root().findAll<WorldRenderer>()) {
        WorldHerosController& heroes = renderer->heroesController();
        for (const auto& [id, name] : config->heroes.dic) {
            if (id == "Butterfly") {
                continue;
            }
            const auto found = heroes.heroes().find(id);
            if (found == heroes.heroes().end() || !found->second.hero || !found->second.hero->node().isActiveInTree()) {
                throw std::runtime_error("The map lacks its character " + id);
            }
            ++characters;
        }
        if (const WorldButterflies* flying = heroes.butterflies()) {
            butterflies += static_cast<int>(flying->butterflies().size());
            if (static_cast<int>(flying->butterflies().size()) < flying->mustBeButterflies()) {
                throw std::runtime_error(fmt::format("The map has {} of its {} butterflies, with {} spots in view",
                                                     flying->butterflies().size(), flying->mustBeButterflies(),
                                                     heroes.getButterfliesActionObjects().size()));
            }
        }
    }
    if (characters == 0 || butterflies == 0) {
        throw std::runtime_error("The map has no characters or no butterflies");
    }
    state.counters["map_characters"] = characters;
    state.counters["map_butterflies"] = butterflies;
}

/// The whole hub, the map drawn on its last day with every character and butterfly about, while the camera pans,
/// flies and zooms across it.
void mapFrames(benchmark::State& state) {
    FrameMeter meter;
    Camera camera;
    Driver driver({.profileDir = ZOVAV_PROFILE_DIR}, camera);
    driver.run("profile regular\nwait-loaded");
    drawTheLastDay();
    placeTheFamily();
    frameTheMostButterflySpots(driver);
    expectEveryoneAbout(state);
    driver.run("wheel map 6\ndrag map 900 300\nwait 1");
    driver.signalBeforeFrame.add(&driver, [&] { meter.beginFrame(); });
    driver.signalAfterFrame.add(&driver, [&] { meter.endFrame(driver.game().draw()); });
    meter.restart();
    for ([[maybe_unused]] auto iteration : state) {
        for (int round = 0; round < kRounds; ++round) {
            driver.run("drag map 700 250\nwheel map -3\nwait 0.5\ndrag map -900 -300\nwheel map 4\nwait 0.5");
            fling(driver, {900, 0});
            driver.runSeconds(1);
            driver.run("pinch map 500\nwait 0.5\npinch map -600\nwait 0.5");
            fling(driver, {-600, -400});
            driver.runSeconds(1);
        }
    }
    meter.report(state, "map_");
}

/// The hub's frames while a pop-up stands over its map, which is still then.
void mapUnderPopUp(benchmark::State& state) {
    FrameMeter meter;
    Camera camera;
    Driver driver({.profileDir = ZOVAV_PROFILE_DIR}, camera);
    driver.run("profile regular\nwait-loaded");
    placeTheFamily();
    driver.run("wait 2\ntap settingsButton\nexpect-screen SettingsPopUp\nwait 1");
    driver.signalBeforeFrame.add(&driver, [&] { meter.beginFrame(); });
    driver.signalAfterFrame.add(&driver, [&] { meter.endFrame(driver.game().draw()); });
    meter.restart();
    for ([[maybe_unused]] auto iteration : state) {
        driver.runSeconds(8);
    }
    meter.report(state, "map_popup_");
}

/// The longest frame while the hub draws its map, which runs beside the loading bar.
void mapLoading(benchmark::State& state) {
    Camera camera;
    Driver driver({.profileDir = ZOVAV_PROFILE_DIR}, camera);
    driver.run("profile regular\nwait-loaded");
    double longest = 0;
    int drawnFrames = 0;
    std::chrono::steady_clock::time_point start;
    // The new hub draws its map before it is the active scene.
    const auto isDrawing = [] {
        return std::ranges::any_of(Stage::Instance().root().findAll<WorldRenderer>(),
                                   [](const WorldRenderer* renderer) { return !renderer->drawn(); });
    };
    // A frame counts when the map was being drawn as it began: the one that finishes the drawing among them.
    bool wasDrawing = false;
    driver.signalBeforeFrame.add(&driver, [&] {
        wasDrawing = isDrawing();
        start = std::chrono::steady_clock::now();
    });
    driver.signalAfterFrame.add(&driver, [&] {
        driver.game().draw();
        if (wasDrawing || isDrawing()) {
            ++drawnFrames;
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    });
    for ([[maybe_unused]] auto iteration : state) {
        // The hub, and its map, made anew.
        const GameScene* former = GameScene::activeScene();
        LevelManager::openChooseLevelScene();
        driver.waitUntil("a new hub", [former] { return GameScene::activeScene() != former; });
        driver.run("wait-loaded");
        if (drawnFrames == 0) {
            throw std::runtime_error("The hub drew its map at once");
        }
    }
    state.counters["map_loading_frame_ms_max"] = longest;
}

BENCHMARK(mapFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(mapUnderPopUp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(mapLoading)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zovav
