#pragma once

#include "framework/core/Callbacks.h"

namespace zovav {

class WorldRenderer;
struct SerTaskAction;

/// The steps of a scene that make a map hero act, shared by the task scenes and the phrases of story dialogs.
namespace TaskHeroSteps {

/// Runs the hero action `actionId` of `heroId`, with the object `isoId` when the map has it; `next` runs when it
/// ends with any result, or at once for a parallel action or a missing hero.
void heroAction(WorldRenderer& worldRenderer, const SerTaskAction& action, CallbackVoid next);
/// Turns `heroId` towards the object `isoId`; `next` runs at once.
void rotateTo(WorldRenderer& worldRenderer, const SerTaskAction& action, CallbackVoid next);

} // namespace TaskHeroSteps

} // namespace zovav
