/*
 * Spaces out a prompt by comparing the player's launch count with the one saved by markShown.
 */
#include "backend/progress/RecurringPrompt.h"

#include "backend/client/Api.h"
#include "framework/storage/KeyValue.h"

#include <algorithm>

namespace zovav {
namespace {

int launchCount() {
    return std::max(Api::Instance().currentPlayer().launch, 0);
}

} // namespace

void RecurringPrompt::markShown() const {
    // Never saves 0, which isDue takes as not shown yet.
    KeyValue::writeInt(shownKey, std::max(launchCount(), 1));
}

int RecurringPrompt::getLastShownLaunch() const {
    return KeyValue::readInt(shownKey);
}

bool RecurringPrompt::isDue(bool wasAccepted) const {
    const int lastShown = getLastShownLaunch();
    if (lastShown <= 0) {
        return true;
    }
    const int launch = launchCount();
    // The last pause that starts at or before this launch. A first entry from 0 and a count never
    // below 0 ensure there is one.
    const Pause& pause = *std::prev(std::ranges::upper_bound(pauses, launch, {}, &Pause::fromLaunch));
    // With a pause of 3, a prompt shown at launch 10 is due again at 14.
    return launch - lastShown > (wasAccepted ? pause.accepted : pause.notAccepted);
}

} // namespace zovav
