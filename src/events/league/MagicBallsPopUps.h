#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "economy/store/widgets/ItemFlyAnimation.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"
#include "social/avatars/PlayerAvatarViewer.h"
#include "stage/widgets/ScrollView.h"

namespace zovav {

/// One row of a league list: `<league-row/>`.
class HumanOneItem : public Component {
public:
    enum class PrizeType { Top, Middle1, Middle2, Low };
    enum class PlayerType { Simple, Highlighted };

    /// `photo` is shown only for avatar 0, as for the local player.
    void init(int rate, int playerAvatar, const std::string& photo, const std::string& plName, int level, int items,
              PrizeType prizeType, PlayerType playerType);

    /// The badge of a place from 1; place 0, the player missing from the table, has the last.
    static PrizeType prizeTypeOf(int place);

private:
    Bound<Label> rateNumber_{this, "rateNumber"};
    Bound<PlayerAvatarViewer> avatar_{this, "avatar"};
    Bound<Label> playerName_{this, "playerName"};
    Bound<Label> playerLevel_{this, "playerLevel"};
    Bound<Label> itemsCollected_{this, "itemsCollected"};
    Bound<StateLayout> prizeTypeLayout_{this, "prizeTypeLayout"};
    Bound<StateLayout> playerTypeLayout_{this, "playerTypeLayout"};
};

/// The league table, with the time left and the rules behind its info button.
class CollectMagicBallsPopUp : public PopUp {
public:
    static PopUpRequest<CollectMagicBallsPopUp> createPopUp(GameScene& parent, CallbackVoid callback);

    void init(CallbackVoid callback);

    SignalVoid onInfoClicked;

private:
    void fillGrid();

    Bound<Node> decorGrid_{this, "decorGrid"};
    Bound<ScrollView> scrollView_{this, "scrollView"};
    Bound<BackwardTimer> timer_{this, "timer"};
    Bound<GGButton> infoButton_{this, "infoButton"};
};

/// The league's result: the player's place and balls, and the prize of that place.
class EndMagicBallsPopUp : public PopUp {
public:
    static constexpr const char* SCENE_NAME = "EndMagicBallsPopUp";

    enum class EndMagicBallsPopUpState { Normal, Perfect };

    struct Params {
        int avatar = 0;
        std::string photo;
        std::string name;
        int levelsCount = 0;
        int ballsCount = 0;
    };

    static PopUpRequest<EndMagicBallsPopUp> createPopUp(GameScene& scene, Params popUpParams);

    void init(const Params& params);
    /// Flies the prize to its counters, then calls back once.
    void startFlyAnim(const CallbackVoid& animCallback);

    SignalVoid signalOnCollect;

private:
    Bound<HumanOneItem> playerItem_{this, "playerItem"};
    Bound<CandyButton> collectButton_{this, "collectButton"};
    Bound<StateLayout> eventEndState_{this, "eventEndState"};
    Bound<StateLayout> podium_{this, "podium"};
    Bound<SaleItemsView> saleItemsView_{this, "itemsView"};
    Bound<ItemsViewFlyAnimation> flyAnimation_{this, "flyAnimation"};
    Bound<Label> message_{this, "message"};
    Params popUpParams_;
};

/// How the league works, with a play button.
class MagicBallsTutorialPopUp : public PopUp {
public:
    static PopUpRequest<MagicBallsTutorialPopUp> createPopUp(GameScene& parent);

    void init();

    SignalVoid onPlayClick;

private:
    Bound<CandyButton> playButton_{this, "playButton"};
};

/// The league's button on the hub, with its countdown; hidden while the league does not run for the player.
class CollectMagicBallsIcon : public Component {
public:
    void init();
    void show();
    void hide();
    void openCollectMagicBallsPopUp();

protected:
    void onStart() override;

private:
    Bound<GGButton> magicBallsButton_{this, "magicBallsButton"};
    Bound<BackwardTimer> magicBallsTimer_{this, "magicBallsTimer"};
};

} // namespace zovav
