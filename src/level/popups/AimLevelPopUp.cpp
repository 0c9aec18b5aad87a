/*
 * Opens a banner whose layout follows the mode, and which lists the aims only at a level's start.
 */
#include "level/popups/AimLevelPopUp.h"

#include "framework/core/EachSecond.h"
#include "level/popups/AimIcons.h"
#include "match3/engine/level/LevelInfo.h"

namespace zovav {
namespace {

constexpr float kShownSeconds = 2.2f;

} // namespace

PopUpRequest<AimLevelPopUp> AimLevelPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<AimLevelPopUp>(parent, "AimLevelPopUp", std::move(params));
}

void AimLevelPopUp::init(const Params& params) {
    stateLayout_->setState(params.status);
    if (params.status == Mode::OpenLevel) {
        showAims(*params.level->levelInfo());
    }
    // Started in every mode, so the banner needs no tap to go away.
    EachSecond::waitSecondsInObject(this, kShownSeconds, [this] { hideInitiated(); });
}

void AimLevelPopUp::showAims(const LevelInfo& level) {
    const std::span<const AimPart> aims = level.tasks->getAllAims();
    // `first` must not be asked for more than the span holds, hence the minimum: with 2 aims and
    // room for 4, it takes 2.
    showAimIcons(*grid_, aims.first(std::min<std::size_t>(aims.size(), level.tasks->getMaxActiveAims())));
}

} // namespace zovav
