/*
 * Opens the pop-up on stars and plays its entrance, in which each picture and arrow grows from
 * nothing at its turn in a fixed timetable.
 */
#include "hub/prompts/StarsPopUp.h"

#include "shell/tween/UTweenManager.h"

#include <array>

namespace zovav {
namespace {

struct PopIn {
    std::string_view id;
    float delay;
    float duration;
};

// Each delay is the delay plus the duration of the row above: 1.0 + 0.7 gives 1.7 for `arrow2`.
// Changing one duration means moving all later rows.
constexpr std::array<PopIn, 6> kPopIns{{
    {"item1", 0, 0.1f},
    {"arrow1", 0.1f, 0.9f},
    {"item2", 1.0f, 0.7f},
    {"arrow2", 1.7f, 0.9f},
    {"item3", 2.6f, 0.7f},
    {"arrow3", 3.3f, 0.9f},
}};

} // namespace

PopUpRequest<MessagePopUp> StarsPopUp::create(GameScene& parent, const CallbackVoid& onClose) {
    return MessagePopUp::createPopUp(parent, "StarsPopUp", {.onClose = onClose, .onButtonClick = onClose});
}

void StarsPopUp::onStart() {
    using Tween = UTweenAction;
    for (const auto& [id, delay, duration] : kPopIns) {
        Node& part = get<Node>(id);
        part.setScale(0);
        runTween(part, Tween::DelayTime(delay).then(Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(duration, 1))));
    }
}

} // namespace zovav
