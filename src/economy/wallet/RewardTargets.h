#pragma once

#include "shell/scenes/GameScene.h"

/// The buttons that rewards fly to. Only the hub has them; elsewhere, and without a scene, these give null.
namespace zovav::RewardTargets {

inline Node* coins(const GameScene* scene) {
    return scene ? scene->find("coinsButton") : nullptr;
}

inline Node* lives(const GameScene* scene) {
    return scene ? scene->find("livesButton") : nullptr;
}

/// Boosters are put to use through the play button.
inline Node* boosters(const GameScene* scene) {
    return scene ? scene->find("playButton") : nullptr;
}

} // namespace zovav::RewardTargets
