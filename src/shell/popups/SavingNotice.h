#pragma once

#include "framework/core/Singleton.h"

namespace zovav {

/// Tells the player that the progress cannot be saved: once, over the first scene that is free of other screens, and
/// again only when saving has worked in between. Play goes on under it.
class SavingNotice : public Singleton<SavingNotice> {
public:
    SavingNotice();

    /// Whether the game's changes reach the disk.
    void onSavingChanged(bool works);

private:
    void showWhenFree();

    /// Saving fails, and the player has not been told since it last worked.
    bool isOwed_ = false;
    bool isOnScreen_ = false;
};

} // namespace zovav
