#pragma once

#include "backend/rewards/PaymentParams.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Object.h"

namespace zovav {

class GameScene;

/// A flow of pop-ups that belongs to a scene, runs one errand at a time and answers each start exactly once.
class WalletRoute : public Object {
public:
    explicit WalletRoute(GameScene& scene) : scene_(scene) {}

    bool isRunning() const { return isRunning_; }

protected:
    /// False, with `callback` answered, while the route is still on an earlier errand.
    bool begin(CallbackSuccess callback) {
        if (std::exchange(isRunning_, true)) {
            callIfSet(callback, false);
            return false;
        }
        lastCallback_ = std::move(callback);
        return true;
    }

    void end(bool success) {
        isRunning_ = false;
        takeAndCall(lastCallback_, success);
    }

    GameScene& scene() const { return scene_; }

private:
    GameScene& scene_;
    CallbackSuccess lastCallback_;
    bool isRunning_ = false;
};

} // namespace zovav
