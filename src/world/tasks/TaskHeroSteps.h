#pragma once

#include "framework/core/Callbacks.h"

#include <string>

namespace zovav {

class Hero3D;
class WorldRenderer;
struct SerTaskAction;

/// The steps of a scene that make a map hero act, shared by the task scenes and the phrases of story dialogs.
namespace TaskHeroSteps {

/// The hero that a step names, shown again if it was hidden for a while; null, which is logged, when the map has
/// none of that id.
Hero3D* sceneHero(WorldRenderer& worldRenderer, const std::string& id);

/// Runs the hero action `actionId` of `heroId`, with the object `isoId` when the map has it; `next` runs when it
/// ends with any result, or at once for a parallel action or a missing hero.
void heroAction(WorldRenderer& worldRenderer, const SerTaskAction& action, CallbackVoid next);
/// Turns `heroId` towards the object `isoId`; `next` runs at once.
void rotateTo(WorldRenderer& worldRenderer, const SerTaskAction& action, const CallbackVoid& next);

} // namespace TaskHeroSteps

} // namespace zovav
