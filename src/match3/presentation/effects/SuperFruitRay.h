#pragma once

#include "framework/util/Point.h"

namespace zovav {

class BasicAnimation;

/// Shoots the ray of a super fruit, with its sound, at a place given in cells.
void showSuperFruitRay(BasicAnimation& animation, Point superFruitPoint, glm::vec2 target);

} // namespace zovav
