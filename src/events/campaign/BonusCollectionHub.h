#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "shell/routes/Route.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

/// The hub's step that starts a campaign: Grandma's little scene on the map, then what the campaign is.
struct BonusEventStartRoute {
    static constexpr const char* BONUS_TASK_NAME = "special-bonuscollection";

    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& callback);
    static void startRoute(GameScene& scene, const CallbackVoid& callback);
    static void showBonusLevelInfoPopUp(GameScene& scene, const CallbackVoid& callback);
};

/// The campaign's sticker on the hub, with its countdown: it opens the campaign, the first time through what the
/// campaign is.
class BonusEventSticker : public Component {
public:
    /// The last campaign whose scene the player has opened from the sticker.
    static constexpr const char* STORAGE_SHOWN = "bonuscollection.shown";

    void init();
    void show();
    void hide();
    void setTimer();
    void onBonusCollectionClick();
    void openBonusLevelInfoPopUp();
    void openBonusCollectionScene();

protected:
    void onCreate() override;

private:
    Bound<GGButton> bonusCollectionButton_{this, "bonusCollectionButton"};
    Bound<BackwardTimer> bonusCollectionTimer_{this, "bonusCollectionTimer"};
    int eventId_ = 0;
};

} // namespace zovav
