#pragma once

#include <array>
#include <string_view>

namespace zovav {

/// The timing of a prompt that keeps coming back, more rarely the more often the game has been launched.
struct RecurringPrompt {
    /// How many launches pass without the prompt, for a player who has not done what it asks and for one who has.
    struct Pause {
        int fromLaunch;
        int notAccepted;
        int accepted;
    };

    void markShown() const;
    /// The launch at which it last showed; 0 for never.
    int getLastShownLaunch() const;
    bool isDue(bool wasAccepted) const;

    /// The preference that holds that launch.
    std::string_view shownKey;
    /// By rising launch, the first from 0.
    std::array<Pause, 4> pauses;
};

} // namespace zovav
