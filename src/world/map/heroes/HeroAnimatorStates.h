#pragma once

#include "shell/skeletal/Animator.h"

namespace zovav {

/// The animator states of the map's characters, each bound to one of the puppets' motions: "idle" and "walk" (the
/// default state mixes them), "talk", "think", "cheer", "wave", "sad", "work_high", "work_low", "hold", "read",
/// "phone", "sit", "lie", "jump" and "dance".
const AnimatorStateTable& heroAnimatorStates();

} // namespace zovav
