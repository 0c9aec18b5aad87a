#pragma once

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "framework/json/Json.h"
#include "hub/scene/ChooseLevelScene.h"
#include "shell/scenes/GameScene.h"
#include "support/SourceDir.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/tasks/TaskManager.h"

#include <gmock/gmock.h>

namespace zovav {

/// Plays every scene at once and keeps what it was asked; or refuses, or stays busy, as a test sets it.
struct FakeScenePlayer : Object, TaskScenePlayer {
    void showTaskActions(const SerTask& task, CallbackSuccess done) override { play("show", task.taskId, done); }
    void showCustomTaskActions(const SerCustomTask& task, CallbackSuccess done) override {
        played.push_back("custom " + task.taskId.value_or(""));
        callIfSet(done, true);
    }
    void continueTaskActionAfterTimer(const SerTask& task, CallbackSuccess done) override {
        play("continue", task.taskId, done);
    }
    bool isPlaying() const override { return busy; }

    void play(const std::string& what, int taskId, const CallbackSuccess& done) {
        played.push_back(what + " " + std::to_string(taskId));
        callIfSet(done, true);
    }

    std::vector<std::string> played;
    bool busy = false;
};

/// The whole game on a virtual clock, with a small task book of its own in place of the shipped one.
class TasksFixture : public testing::Test {
protected:
    void SetUp() override { run("profile regular"); }
    void TearDown() override { driver.finish(); }

    void run(std::string_view script) { driver.run(script); }
    GameScene& scene() { return driver.scene(); }
    /// The hub's map, where the hub is the scene.
    WorldRenderer& map() { return *dynamic_cast<ChooseLevelScene&>(scene()).worldRenderer; }
    static Player& player() { return Api::Instance().currentPlayer(); }
    static TaskManager& manager() { return TaskManager::Instance(); }

    /// Replaces the ordinary book; the manager follows at the next player update.
    static void useBook(std::string_view json) {
        auto book = std::make_unique<SerAllTasks>();
        book->fromJSON(JSONObject(json));
        WorldHolder::Instance().tasks = std::move(book);
        updated();
    }

    /// As if the record had come so from the backend.
    static void updated() { Api::Instance().signalPlayerUpdated.raise(player()); }
    static void setProgress(int levelsWon, std::vector<CompletedTask> tasks) {
        player().level.assign(levelsWon, 100);
        player().completedTasks = std::move(tasks);
        updated();
    }

    static std::string lastAction() {
        const PendingActionList actions = ApiPendingActions::Instance().getPendingActions();
        return actions.empty() ? "" : actions.back()->toJSON().ToString();
    }
    static size_t actionCount() { return ApiPendingActions::Instance().getPendingActions().size(); }

    CallbackSuccess collect() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::vector<bool> answers;
    Camera camera;
    Driver driver{{.profileDir = sourceDir() / "tests/game/profiles"}, camera};
};

} // namespace zovav
