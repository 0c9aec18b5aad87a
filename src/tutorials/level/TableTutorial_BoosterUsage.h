#pragma once

#include "framework/core/Callbacks.h"
#include "framework/util/Point.h"
#include "match3/engine/Booster.h"
#include "stage/draw/Rect.h"
#include "stage/input/Collider.h"

namespace zovav {

class BoosterPanel;
class LevelScene;
class Tutorial;

/// Explains the booster that was just armed, with all but the board shaded. It is the shade's collider: a tap on the
/// shade puts the booster back, and one on an open cell goes through to the board.
class TableTutorial_BoosterUsage : public Collider {
public:
    /// Returns the call that ends it, which is empty if it could not be shown.
    static CallbackVoid showUsageTutorial(LevelScene& scene, BoosterPanel& panel, Booster booster);

    TableTutorial_BoosterUsage(LevelScene& scene, Tutorial& overlay) : scene_(scene), overlay_(overlay) {}

    bool contains(glm::vec2 local) const override;
    /// The open cells and the booster's button, on the screen.
    std::vector<Rect> litAreas() const;

protected:
    void onUpdate(float /*seconds*/) override { placeSpotlight(); }

private:
    void start(BoosterPanel& panel, Booster booster);
    void placeSpotlight();
    void onEnd();

    LevelScene& scene_;
    Tutorial& overlay_;
    std::vector<Point> openCells_;
    Handle<Node> boosterButton_;
    Color disabledTint_;
};

} // namespace zovav
