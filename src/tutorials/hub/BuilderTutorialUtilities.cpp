/*
 * Puts the hub into a fixed state for a tutorial and back again. The prepare and release calls
 * mirror each other and are meant as a pair: a change made in one needs its counterpart in the
 * other. Both reach the map through `onMap`.
 */
#include "tutorials/hub/BuilderTutorialUtilities.h"

#include "shell/scenes/GameScene.h"
#include "tutorials/hub/TutorialHub.h"
#include "world/map/IsoInput.h"
#include "world/map/heroes/WorldHerosController.h"

namespace zovav {
namespace {

// Runs the action only if the hub has both a renderer and an input. Otherwise the map is left
// alone, though the callers have already switched the buttons.
template <class Action>
void onMap(ITutorialHub& scene, Action action) {
    Node& hub = scene.hubScene().node();
    WorldRenderer* renderer = hub.findFirst<WorldRenderer>();
    IsoInput* input = hub.findFirst<IsoInput>();
    if (renderer && input) {
        action(*renderer, *input);
    }
}

} // namespace

glm::vec2 BuilderTutorialUtilities::convertMapToScreenCoordinates(const IsoTransform& buildingTransform,
                                                                  const Node& target) {
    return IsoInput::convertMapToScreenCoordinates(buildingTransform, target);
}

void BuilderTutorialUtilities::prepareSceneForTutorialStart(ITutorialHub& scene, float zoomLevel) {
    scene.setButtonsAlwaysHidden(true);
    onMap(scene, [zoomLevel](WorldRenderer& renderer, IsoInput& input) {
        // The heroes controller is optional, so it is checked before it is fetched.
        if (renderer.hasHeroesController()) {
            renderer.heroesController().hideAllHeroes();
        }
        input.setTemporaryZoomLevel(zoomLevel);
        // With drag and zoom ignored, the player cannot move the map away from the view the
        // tutorial has set.
        input.ignoreDrag = true;
        input.ignoreZoom = true;
    });
}

void BuilderTutorialUtilities::releaseSceneAfterTutorialEnd(ITutorialHub& scene) {
    scene.setButtonsAlwaysHidden(false);
    onMap(scene, [](WorldRenderer& renderer, IsoInput& input) {
        if (renderer.hasHeroesController()) {
            renderer.heroesController().showAllHeroes();
        }
        input.removeTemporaryZoomLevel();
        input.ignoreDrag = false;
        input.ignoreZoom = false;
        // Prepare does not set this one; clearing it here keeps a click filter set during the
        // tutorial from outliving it.
        input.tutorialAllowClick = nullptr;
    });
}

} // namespace zovav
