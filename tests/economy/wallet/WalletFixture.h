#pragma once

#include "backend/client/Api.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "shell/scenes/GameScene.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {

/// The whole game on a virtual clock, with a place to collect what routes answer.
class WalletFixture : public testing::Test {
protected:
    void TearDown() override { driver.finish(); }

    void run(std::string_view script) { driver.run(script); }
    GameScene& scene() { return driver.scene(); }
    static Player& player() { return Api::Instance().currentPlayer(); }

    CallbackSuccess collect() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::vector<bool> answers;
    Camera camera;
    Driver driver{{.profileDir = sourceDir() / "tests/game/profiles"}, camera};
};

} // namespace zovav
