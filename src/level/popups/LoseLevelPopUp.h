#pragma once

#include "economy/wallet/coins/DiscountManager.h"
#include "framework/core/Routine.h"
#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "match3/engine/level/AimList.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

class Tutorial;
class TutorialContent;

/// Offers more moves after a loss. It only reports the answer; `signalOnClose` is giving up.
class LoseLevelPopUp : public PopUp, public ILevelFeatureScene {
public:
    enum class LeftHero { Plus5LoseHero = 1, UnlimitedTimeLoseHero, DiscountLoseHero, NoTitleLoseHero };
    enum class SaleSticker { NoSale = 1, SpecialOffer };
    enum class LifeSticker { NoSticker = 1, LastLife, FreeSticker };
    enum class LoseButtons { Close = 1, PlayOnWithCoins, PlayOn, PlayOnWithWatchVideo };
    enum class Events { NoEvent = 1, BonusCollection, BirdEvent, HolidayEvent, MagicBallsEvent };
    /// What the five moves bring.
    enum class OfferText { MovesOnly = 1, MovesAndPieces };

    struct Params {
        LevelPtr level{};
        /// The aims as the game left them.
        AimList tasks{};
        InnerProduct movesProduct{};
        std::optional<Discount> discount{};
        std::optional<FruitsOffer> fruitsOffer{};
        /// The board has no move left, so more of them would not help.
        bool noAdditionalMoves = false;
        bool watchVideo = false;
        /// The moves that the video earns.
        int additionalMoves = 0;
    };

    static PopUpRequest<LoseLevelPopUp> createPopUp(GameScene& parent, Params params);
    void init(const Params& params);

    /// Takes an answer again, after the last one has come to nothing.
    void restart() { signalEmited_ = false; }

    void setStateLayoutEvent(Events event) {
        shownEvent_ = event;
        eventsStateLayout_->setState(event);
    }
    /// Whether the event's area stood in the pop-up as the player tried to close it: only one event's warning shows
    /// at a time, so a warning that another one covered has not been seen.
    bool wasShownAtClose(Events event) const { return shownAtClose_ == event; }
    /// From now on a tap round the pop-up counts as its close button, decorators' warnings included.
    void closeOnBlackOverlayClick();
    LevelFeatureComponentsHolder featureComponents() const override { return LevelFeatureComponentsHolder(*this); }

    Signal<Params> signalOnUseMoves;
    Signal<Params> signalOnUseFreeTutorialMoves;
    Signal<> signalOnWatchVideo;

private:
    void showMissingAims();
    void showFruitsOffer();
    void showStickers();
    void showButtons();
    void showFreeMovesGuide();
    void placeFreeMovesGuide(TutorialContent& content);
    Routine countDown();
    void onCloseClick();
    void onPlayOnClick();
    void onWatchVideoClick();

    /// False if an answer has been given already.
    bool markAnswer();

    Bound<GGButton> closePopUpButton_{this, "closePopUpButton"};
    Bound<CandyButton> buttonPlayOnFree_{this, "buttonPlayOnFree"};
    Bound<CandyButton> buttonPlayOn_{this, "buttonPlayOn"};
    Bound<CandyButton> buttonClose_{this, "buttonClose"};
    Bound<CandyButton> buttonWatchVideo_{this, "buttonWatchVideo"};
    Bound<StateLayout> leftHeroStateLayout_{this, "leftHero"};
    Bound<StateLayout> saleStickerStateLayout_{this, "saleSticker"};
    Bound<StateLayout> lifeStickerStateLayout_{this, "lifeSticker"};
    Bound<StateLayout> loseButtonsStateLayout_{this, "loseButtons"};
    Bound<StateLayout> eventsStateLayout_{this, "events"};
    Bound<Node> stopwatch_{this, "stopwatch"};
    Bound<SpriteWidget> timeLeft_{this, "timeLeft"};
    Bound<Node> aimsPanel_{this, "aimsPanel"};
    Bound<Node> bonusSpecialFruits_{this, "bonusSpecialFruits"};
    Bound<StateLayout> offerText_{this, "offerText"};

    Params params_;
    Decorators<ILoseLevelPopUpDecorator> decorators_;
    Handle<Tutorial> freeAddMovesTutorial_;
    /// A beginner's one gift of five moves.
    bool isFree_ = false;
    bool signalEmited_ = false;
    bool overlayCloses_ = false;
    Events shownEvent_ = Events::NoEvent;
    Events shownAtClose_ = Events::NoEvent;
};

} // namespace zovav
