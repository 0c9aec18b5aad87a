#pragma once

#include "level/popups/LevelPopUp.h"

namespace zovav {

/// Opens the pre-level pop-up, and sees to it that its scene never has two. Each such scene owns one.
class LevelRoute : public Object {
public:
    /// While one is open or on its way, a request is ignored: the answer is false and `callback` is not called.
    bool openLevelPopUp(GameScene& scene, LevelPopUp::Params args, GenericCallback<LevelPopUp&> callback = {});

    /// Whether a pop-up is open or on its way, so that a request would be ignored.
    bool isOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

} // namespace zovav
