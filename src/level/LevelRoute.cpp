#include "level/LevelRoute.h"

namespace zovav {

bool LevelRoute::openLevelPopUp(GameScene& scene, LevelPopUp::Params args, GenericCallback<LevelPopUp&> callback) {
    if (std::exchange(isOpen_, true)) {
        return false;
    }
    // `whenGone` also hears of a request that was dropped, which would otherwise block the route for good.
    return !LevelPopUp::createPopUp(scene, std::move(args))
                .then(std::move(callback))
                .whenGone(owned(this, [this] { isOpen_ = false; }))
                .isDropped();
}

} // namespace zovav
