#pragma once

#include "stage/Component.h"

namespace zovav {

/// The hub's way to the friends pop-up: `<friends-button/>`.
class FriendsButton : public Component {
protected:
    void onStart() override;
};

/// The hub's offer of coins for a log-in, hidden while they cannot be earned: `<log-in-coins-button/>`.
class LogInCoinsButton : public Component {
protected:
    void onStart() override;
};

} // namespace zovav
