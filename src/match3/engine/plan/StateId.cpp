/*
 * Hands out feature zones in call order, starting just above DefaultFruitStates::Zone.
 */
#include "match3/engine/plan/StateId.h"

#include "match3/engine/plan/CoreStates.h"

namespace zovav {

StateId StateId::create() {
    static int nextZone = DefaultFruitStates::Zone + 1;
    return StateId(nextZone++);
}

} // namespace zovav
