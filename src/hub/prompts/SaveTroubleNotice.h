#pragma once

#include "framework/core/Singleton.h"
#include "framework/storage/KeyValue.h"
#include "shell/popups/MessagePopUp.h"

#include <deque>

namespace zovav {

/// Says that a damaged save could not be read and that a copy of it is kept.
struct SaveDamagedPopUp {
    static PopUpRequest<MessagePopUp> create(GameScene& parent, const std::string& place);
};

/// Says that the save could not be opened, so that this game is not saved, and that the save is kept as it was.
struct SaveHeldBackPopUp {
    static PopUpRequest<MessagePopUp> create(GameScene& parent, const std::string& place);
};

/// Says that the save that could not be opened opens now, and that a new start goes on with it.
struct SaveOpensAgainPopUp {
    static PopUpRequest<MessagePopUp> create(GameScene& parent, const std::string& place);
};

/// Tells the player at the hub of each trouble with the save, and that a save held back opens again, one pop-up at a
/// time: a player who starts from a menu never sees the log.
class SaveTroubleNotice : public Singleton<SaveTroubleNotice> {
public:
    SaveTroubleNotice();

private:
    void showWhenFree();

    std::deque<KeyValue::SaveTrouble> owed_;
    bool isOnScreen_ = false;
};

} // namespace zovav
