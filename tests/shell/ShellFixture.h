#pragma once

#include "shell/ShellClasses.h"
#include "shell/scenes/GameScene.h"
#include "stage/StageFixture.h"

namespace zovav {

/// A scene with one button, which records what happens to it.
class SampleScene : public GameScene {
public:
    bool canBakeAllPopUps() const override { return bakes; }

    bool bakes = false;
    std::vector<std::string> events;

protected:
    void onAwake() override { events.emplace_back("awake"); }
    void onStartBeforeVisible() override { events.emplace_back("before visible"); }
    void onStartFullyVisible() override { events.emplace_back("fully visible"); }
    void onBack() override { events.emplace_back("back"); }
};

/// A stage with the shell's classes and the game's own templates.
class ShellFixture : public StageFixture {
protected:
    ShellFixture() {
        registerShellClasses();
        Templates::Instance().registerClass<SampleScene>("SampleScene");
        Templates::Instance().define("SampleScene", R"(<scene class="SampleScene"><button-green id="play"/></scene>)");
    }

    static LoadingTaskPtr sampleTask() { return GameScene::getOpenSceneLoadingTask<SampleScene>("SampleScene"); }

    /// Runs a task to its end.
    void finish(const LoadingTaskPtr& task) {
        bool done = false;
        LoadingTaskExecutor::execute(task, [&done] { done = true; });
        ASSERT_TRUE(runUntil([&done] { return done; }));
    }

    SampleScene& openScene() {
        finish(sampleTask());
        return dynamic_cast<SampleScene&>(*GameScene::activeScene());
    }
};

} // namespace zovav
