#pragma once

#include <vector>

#include "economy/store/widgets/BackwardTimer.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "events/campaign/BonusCollectionManager.h"
#include "level/LevelRoute.h"
#include "shell/routes/Route.h"
#include "shell/skeletal/SkeletalClip.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/ScrollView.h"

namespace zovav {

class BonusCollectionLivesPopUp;

/// One of the eight level buttons along the path, with the spot where Grandpa stands at it.
class BonusLevelButton : public Component {
public:
    enum class BonusLevelState { Active = 1, Closed, Done };

    void init(BonusLevelState state, int someLevel);

    Bound<Node> heroPosition{this, "heroPosition"};
    Bound<GGButton> button{this, "button"};
    int level = 0;

private:
    MaybeBound<StateLayout> bonusLevelStateLayout_{this, "bonusLevelStateLayout"};
    Bound<Label> labelGrayStroke_{this, "labelGrayStroke"};
    Bound<Label> labelBlueStroke_{this, "labelBlueStroke"};
};

/// A prize chest between the level buttons: a tap shows what is in it, and its clip opens it once it is due.
class BonusEventPrize : public Component {
public:
    /// Plays the opening once, and hides the chest at its end. Without a clip that plays, it goes on at once.
    void showPrizeOpenAnimation(CallbackVoid callback);

    int id = 0;
    SignalInt signalOnClick;
    Bound<Node> infoPosition{this, "infoPosition"};
    Bound<GGButton> icon{this, "icon"};

protected:
    /// Attributes: `prizeId`, `openClip`, `animationWidth`, `animationHeight`.
    void configure(Attributes& attributes) override;
    void onCreate() override;

private:
    Bound<Node> animationPlace_{this, "animationPlace"};
    SkeletalClip openAnimation_;
    float animationWidth_ = 0;
    float animationHeight_ = 0;
    bool isClicked_ = false;
};

/// What one prize holds, shown beside its chest.
class BonusGiftInfoWidget : public Component {
public:
    enum class GiftInfoTypeStates { Small = 1, Medium, Big };

    struct Params {
        int giftId = 0;
        std::optional<BonusGift> bonusGift;
    };

    void init(const Params& args);
    void show(float x, float y);
    /// Destroys it.
    void hide();

private:
    Bound<StateLayout> giftInfoTypeStateLayout_{this, "giftInfoTypeStateLayout"};
};

/// The campaign's lives in the scene's corner.
class BonusEventLivesAutoupdate : public Component {
public:
    enum class BonusLivesState { NoLives = 0, OneLive, TwoLives, ThreeLives };

    void updateCount(int count);

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    Bound<StateLayout> bonusLivesStateLayout_{this, "bonusLivesStateLayout"};
};

/// The campaign's own scene: a path of eight bonus levels with three prizes, along which Grandpa walks.
class BonusCollectionScene : public GameScene {
public:
    using Params = BonusCollectionManager::SceneParams;

    static constexpr float SCROLL_BACK_DISTANCE = 1000;
    static constexpr float GRANDPA_MOVE_DURATION = 2;

    static LoadingTaskPtr getLoadingTask(Params args);
    /// The scene's two steps on each opening: Grandpa's walk, then the prize that has come due.
    static std::vector<MiniRoute> Launch_Routes_Order();

    void init(Params args);

    void showOpenAnimation(CallbackVoid callback);
    void openPrize(int id, CallbackVoid callback);
    void showOpenGiftPopUp(CallbackVoid callback);
    void onPrizeClick(int listId);
    void showPrizeInfoWidget(int listId);
    void hideCurrentInfoWidgetIfNeed();
    void openNextLevelRoute();
    /// The pre-level pop-up of the next bonus level.
    void openLevelPopUp();

    Params& params() { return params_; }
    int nextGiftId() const { return nextGiftId_; }
    const std::vector<BonusLevelButton*>& levelButtons() const { return levelButtons_; }
    const std::vector<BonusEventPrize*>& prizes() const { return prizes_; }
    BonusGiftInfoWidget* currentInfoWidget() const { return currentInfoWidget_.get(); }
    /// Scrolls so that `target` is as near to the middle as the path allows.
    float offsetCentring(const Node& target) const;

    Bound<ScrollView> scrollView{this, "scrollView"};
    Bound<Node> scrollViewPanel{this, "scrollViewPanel"};
    Bound<Node> guiPanel{this, "guiPanel"};
    Bound<Node> grandpaHeroTransform{this, "grandpaHeroTransform"};
    Bound<Node> tutorialArrowPlace{this, "tutorialArrowPlace"};

protected:
    /// Attributes: `prizeInfoTemplate`, `music`.
    void configure(Attributes& attributes) override;
    void onStartBeforeVisible() override;
    void onStartFullyVisible() override;

private:
    void initLevelIds();
    void scrollToGrandpa();
    void setLevelButtonsEnabled(bool enabled);
    void loadChooseLevelScene();

    Bound<GGButton> coinsButton_{this, "coinsButton"};
    Bound<GGButton> timerButton_{this, "timerButton"};
    Bound<GGButton> infoButton_{this, "infoButton"};
    Bound<GGButton> exitButton_{this, "exitButton"};
    Bound<GGButton> livesButton_{this, "livesButton"};
    Bound<BackwardTimer> backwardTimer_{this, "backwardTimer"};

    std::string prizeInfoTemplate_;
    std::string music_;
    std::vector<BonusLevelButton*> levelButtons_;
    std::vector<BonusEventPrize*> prizes_;
    int lastLevelId_ = 0;
    int currentLevelId_ = 0;
    int nextLevelId_ = 0;
    int nextGiftId_ = 0;
    int currentGiftId_ = 0;
    bool isBackClicked_ = false;
    Params params_;
    Handle<BonusGiftInfoWidget> currentInfoWidget_;
    LevelRoute levelRoute_;
};

/// After the scene's steps: the next level's pre-level pop-up, or the lives when they are out.
struct BonusCollectionOpenLevelRoute {
    static void startBonusCollectionOpenLevelRoute(BonusCollectionScene& scene, BonusCollectionScene::Params args,
                                                   CallbackVoid callback);
};

/// The campaign's lives pop-up: wait, refill for coins, or play while there are lives.
struct BonusCollectionLivesRoute {
    static void startBonusCollectionLivesRoute(BonusCollectionScene& scene, BonusCollectionScene::Params args,
                                               CallbackVoid callback);
};

struct BonusSceneOpenAnimation {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
};

struct BonusSceneOpenGift {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
};

} // namespace zovav
