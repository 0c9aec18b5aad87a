/*
 * Builds the campaign's level path, walks Grandpa along it, pays out the prize that is due and
 * leads on to the next level. `init` fills the buttons and prizes from the campaign manager, and
 * the start hooks place Grandpa, set the scroll and then run the launch steps one after another.
 * Each step gets a continuation and has to call it, or the chain stops there. Two run objects at
 * the end handle opening a level and running out of lives; they keep themselves alive through the
 * callbacks they hand out. Prize ids count from 0 on the scene, while gift ids count from 1, with
 * 0 for none.
 */
#include "events/campaign/BonusCollectionScene.h"

#include "events/OpenGiftPopUp.h"

#include "backend/client/Api.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "events/campaign/BonusCollectionLevel.h"
#include "events/campaign/BonusCollectionPopUps.h"
#include "framework/loading/LoadingTaskList.h"
#include "level/LevelLinks.h"
#include "level/LevelManager.h"
#include "level/scene/LevelScene.h"
#include "platform/Log.h"
#include "shell/resources/SoundManager.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

BonusCollectionManager& campaign() {
    return BonusCollectionManager::Instance();
}

const PurchaseReferer kSceneReferer{RefererCategory::BonusCollectionScene, ""};

/// A node's x in the space of `space`.
float xIn(const Node& node, const Node& space) {
    return space.toLocal(node.worldPosition()).x;
}

} // namespace

// The widgets

void BonusLevelButton::init(BonusLevelState state, int someLevel) {
    // The layout is optional in the scene's data, so a button without one still gets its labels
    // and number.
    if (!bonusLevelStateLayout_) {
        Log::error("State layout in bonus level button is missing");
    } else {
        bonusLevelStateLayout_->setState(state);
    }
    labelGrayStroke_->setVisible(state == BonusLevelState::Closed);
    labelBlueStroke_->setVisible(state != BonusLevelState::Closed);
    // Both labels get the number although one shows at a time, so the visible one is right in
    // either state.
    labelGrayStroke_->setNumber(someLevel);
    labelBlueStroke_->setNumber(someLevel);
    level = someLevel;
}

void BonusEventPrize::configure(Attributes& attributes) {
    attributes.read("prizeId", id);
    openAnimation_ = SkeletalClip::read(attributes, "openClip");
    attributes.read("animationWidth", animationWidth_);
    attributes.read("animationHeight", animationHeight_);
}

void BonusEventPrize::onCreate() {
    // The tap is passed on with the prize's id, which the scene uses as an index into its sorted
    // prizes.
    icon->signalOnClick.add(this, [this] { signalOnClick.raise(id); });
}

void BonusEventPrize::showPrizeOpenAnimation(CallbackVoid callback) {
    // Without a clip that plays, the prize step must not wait for an end that never comes.
    if (isClicked_ || !openAnimation_.isValid() || openAnimation_.getDuration() <= 0) {
        if (!isClicked_) {
            Log::warning("The campaign's prize {} has no opening clip", id);
        }
        callback();
        return;
    }
    // Set before the clip starts, so a call made while it plays takes the early way out above.
    isClicked_ = true;
    icon->setVisible(false);
    Node& place = animationPlace_->addChild("openAnimation");
    place.setSize({animationWidth_, animationHeight_});
    // One above the icon's depth, so the clip is drawn in the chest's place and over it.
    place.setDepth(icon->node().depth() + 1);
    auto& skeletal = static_cast<UISkeletal&>(place.addComponent(std::make_unique<UISkeletal>()));
    // The callback comes last, after the chest is hidden: what follows, such as the gift pop-up,
    // opens over a path without it.
    skeletal.lazyPlay(openAnimation_, owned(this, [this, callback = std::move(callback)] {
                          setVisible(false);
                          callback();
                      }));
}

// Fills the item slots in a fixed order: boosters first, then coins, then unlimited lives.
// Boosters must all fit or none is shown, while coins and lives are added only if a slot is left.
// With 4 slots and 3 boosters, a big gift shows its coins and drops the lives.
void BonusGiftInfoWidget::init(const Params& args) {
    std::vector<PopUpPurchaseItem*> items = node().findAll<PopUpPurchaseItem>();
    // Only the items filled in show, so a message below leaves the widget partly filled but never with blanks.
    for (PopUpPurchaseItem* item : items) {
        item->setVisible(false);
    }
    if (!args.bonusGift) {
        Log::error("BonusGift in BonusGiftInfoWidget is missing");
        return;
    }
    const BonusGift& gift = *args.bonusGift;
    // The number is held to the three layouts, so 0 shows as Small and 5 as Big. The test for Big
    // further down uses the number as given, not the clamped one.
    giftInfoTypeStateLayout_->setState(static_cast<GiftInfoTypeStates>(std::clamp(args.giftId, 1, 3)));
    if (gift.boosters.empty()) {
        Log::error("Boosters in giftBoosters are missing");
        return;
    }
    if (items.size() < gift.boosters.size()) {
        Log::error("Items in BonusGiftInfoWidget is less than boosters");
        return;
    }
    size_t i = 0;
    // Shows the next free slot and moves on by one. It has no bounds check of its own, so each
    // caller must make sure that `i` is below the number of slots.
    const auto fill = [&](const PopUpPurchaseItem::Item& item) {
        items[i]->setVisible(true);
        items[i++]->init(item);
    };
    for (const auto& [booster, count] : gift.boosters) {
        fill({.state = PopUpPurchaseItem::PurchaseModeState::Booster, .quantity = count, .boosterId = booster});
    }
    // Small and medium gifts list their boosters only, even if the gift also carries coins or
    // lives.
    if (args.giftId != static_cast<int>(GiftInfoTypeStates::Big)) {
        return;
    }
    if (i < items.size() && gift.coins > 0) {
        fill({.state = PopUpPurchaseItem::PurchaseModeState::Coins, .quantity = gift.coins});
    }
    if (i < items.size() && gift.unlimitedLivesTime > 0) {
        fill({.state = PopUpPurchaseItem::PurchaseModeState::Lives, .quantity = gift.unlimitedLivesTime});
    }
}

void BonusGiftInfoWidget::show(float x, float y) {
    node().setPosition({x, y});
    setVisible(true);
}

void BonusGiftInfoWidget::hide() {
    // The widget is gone after this call and can't be shown again; a caller has to drop its
    // pointer, as the scene does.
    node().destroy();
}

void BonusEventLivesAutoupdate::onStart() {
    // Shows the count at the start; later changes arrive through the signal, which is listened to
    // only while the component is enabled.
    updateCount(campaign().getRemainingLives());
}

void BonusEventLivesAutoupdate::onEnable() {
    campaign().signalOnLivesUpdated.add(this, [this](int lives) { updateCount(lives); });
}

void BonusEventLivesAutoupdate::onDisable() {
    campaign().signalOnLivesUpdated.remove(this);
}

void BonusEventLivesAutoupdate::updateCount(int count) {
    // The layout has states for 0 to 3 lives, so a count of 5 shows as ThreeLives and a negative
    // one as NoLives.
    bonusLivesStateLayout_->setState(static_cast<BonusLivesState>(std::clamp(count, 0, 3)));
}

// The scene

LoadingTaskPtr BonusCollectionScene::getLoadingTask(Params args) {
    // `init` is run by the loading task on the new scene, and the start hooks below rely on the
    // lists it fills.
    return getOpenSceneLoadingTask<BonusCollectionScene>("BonusCollectionScene",
                                                         [args](BonusCollectionScene& scene) { scene.init(args); });
}

std::vector<MiniRoute> BonusCollectionScene::Launch_Routes_Order() {
    return {BonusSceneOpenAnimation::miniRoute, BonusSceneOpenGift::miniRoute};
}

void BonusCollectionScene::configure(Attributes& attributes) {
    GameScene::configure(attributes);
    attributes.read("prizeInfoTemplate", prizeInfoTemplate_);
    attributes.read("music", music_);
}

void BonusCollectionScene::init(Params args) {
    params_ = args;
    levelButtons_ = scrollViewPanel->findAll<BonusLevelButton>();
    prizes_ = scrollViewPanel->findAll<BonusEventPrize>();
    // Prizes are later looked up by position with their id, so after this sort the ids must run 0,
    // 1, 2 without gaps or repeats.
    std::ranges::sort(prizes_, {}, &BonusEventPrize::id);

    coinsButton_->signalOnClick.add(this, [this] { BuyCoinsRoute::of(*this).startBuyCoinsRoute(kSceneReferer); });
    const auto showInfo = [this] {
        // Its Play offers the next level, as the active level's button does; without that it would do nothing.
        BonusLevelInfoPopUp::createPopUp(*this, {.onPlayClickAction = owned(this, [this] {
                                                     // Must be set before the route starts: the route
                                                     // copies `params_`, and with lives left it opens the
                                                     // level pop-up only if this flag is on.
                                                     params_.openNextScene = true;
                                                     openNextLevelRoute();
                                                 })});
    };
    timerButton_->signalOnClick.add(this, showInfo);
    infoButton_->signalOnClick.add(this, showInfo);
    exitButton_->signalOnClick.add(this, [this] { loadChooseLevelScene(); });
    livesButton_->signalOnClick.add(
        this, [this] { BonusCollectionLivesRoute::startBonusCollectionLivesRoute(*this, params_, [] {}); });
    // Prize information belongs to the bare scene, so a pop-up that opens over it closes it.
    signalOnPopUpOpened.add(this, [this] { hideCurrentInfoWidgetIfNeed(); });

    // Both gift numbers are read once here and kept for the life of the scene.
    currentGiftId_ = campaign().getCurrentGiftId();
    nextGiftId_ = campaign().getNextAvailableGiftId();

    // Chests below the current gift number are taken off the path. With a current gift of 2,
    // prizes 0 and 1 are hidden and prize 2 stays. Taps are wired from one id lower, here from
    // prize 1 on; the `max` keeps that bound from going below 0.
    for (BonusEventPrize* prize : prizes_) {
        if (prize->id < currentGiftId_) {
            prize->setVisible(false);
        }
        if (prize->id >= std::max(currentGiftId_ - 1, 0)) {
            prize->signalOnClick.add(this, [this](int id) { onPrizeClick(id); });
        }
    }

    const int n = campaign().getNextLevelId();
    nextLevelId_ = n;
    const int buttons = static_cast<int>(levelButtons_.size());
    // One button fewer than the next level is fine, since that is how a finished path looks: with
    // 8 buttons and next level 9, all are Done and none is Active.
    if (buttons < n - 1) {
        Log::error("Level buttons on scene are less than current player level");
    } else {
        using State = BonusLevelButton::BonusLevelState;
        // Levels count from 1 and the vector from 0. With next level 3, buttons 1 and 2 are Done,
        // 3 is Active and the rest are Closed. Only the active button gets a tap listener, so the
        // others do nothing.
        for (int i = 1; i <= buttons; ++i) {
            BonusLevelButton& button = *levelButtons_[static_cast<size_t>(i - 1)];
            if (i < n) {
                button.init(State::Done, i);
            } else if (i == n) {
                button.init(State::Active, i);
                button.button->signalOnClick.add(this, [this] {
                    params_.openNextScene = true;
                    openNextLevelRoute();
                });
            } else {
                button.init(State::Closed, i);
            }
        }
    }

    backwardTimer_->signalOnTimeUp.add(this, [this] { backwardTimer_->setVisible(false); });
    backwardTimer_->startTimer(campaign().getEndTime());
}

void BonusCollectionScene::onStartBeforeVisible() {
    // The path lies above the scene and the controls above the path, so chests and buttons scroll
    // beneath the controls.
    scrollViewPanel->setDepth(node().depth() + 1);
    guiPanel->setDepth(node().depth() + 2);
    // Has to run before Grandpa is placed and before the scroll, as both use `lastLevelId_` as an
    // index.
    initLevelIds();
    if (!levelButtons_.empty()) {
        const Node& spot = *levelButtons_[static_cast<size_t>(lastLevelId_)]->heroPosition;
        // Grandpa starts at the level he last stood at, not the current one; the launch step walks
        // him on from here. Only x is set, so his height stays as laid out.
        grandpaHeroTransform->setX(xIn(spot, *scrollViewPanel));
    }
    if (campaign().shouldShowTutorial()) {
        campaign().startTutorial(*this);
    } else {
        scrollToGrandpa();
    }
}

// Works out two button indexes: where Grandpa should end up and where he starts. With 8 buttons
// and next level 4, the target is index 3. If the stored level is 3, he has already walked there
// and starts at 3. If it is 2 or less, he starts at 2, so he walks a single step however many
// levels were passed since.
void BonusCollectionScene::initLevelIds() {
    const int last = std::max(static_cast<int>(levelButtons_.size()) - 1, 0);
    const int n = campaign().getNextLevelId();
    currentLevelId_ = std::min(std::max(n - 1, 0), last);
    const int stored = BonusCollectionManager::getLastPassedLevelId();
    lastLevelId_ = stored >= currentLevelId_ ? stored : currentLevelId_ - 1;
    // Keeps the index inside the path. At next level 1 with a stored level of -1, the line above
    // gives -1, which becomes 0. After the last of 8 levels, a stored 8 becomes 7.
    lastLevelId_ = std::clamp(lastLevelId_, 0, last);
}

float BonusCollectionScene::offsetCentring(const Node& target) const {
    // The scroll view is moved for the measurement and then put back, so the caller sees no change
    // although the method is const.
    const float kept = scrollView->offset();
    scrollView->centerOn(target);
    const float offset = scrollView->offset();
    scrollView->scrollTo(kept);
    return offset;
}

void BonusCollectionScene::scrollToGrandpa() {
    if (levelButtons_.empty()) {
        return;
    }
    float offset = offsetCentring(*levelButtons_[static_cast<size_t>(lastLevelId_)]->heroPosition);
    // The view has to be at this offset before the chests are measured below, because their
    // rectangles are taken relative to the window.
    scrollView->scrollTo(offset);
    // A chest cut by the edge of the screen looks broken. The one ahead comes in whole, with a margin, and one
    // cut behind goes out of view; with none ahead, the one behind comes in.
    const Node& view = scrollView->node();
    const Rect window = view.rect();
    float ahead = 0;
    float behindOut = 0;
    float behindIn = 0;
    for (const BonusEventPrize* prize : prizes_) {
        const Rect world = prize->node().worldRect();
        const Rect chest{view.toLocal(world.min), view.toLocal(world.max)};
        // A chest counts as cut if it is inside the window but closer to the edge than a quarter
        // of its width.
        const float margin = chest.width() * 0.25f;
        if (chest.min.x < window.max.x && chest.max.x + margin > window.max.x) {
            // In a window from 0 to 1000, a chest from 900 to 1100 has a margin of 50, so the view
            // must move on by 1100 + 50 - 1000 = 150.
            ahead = chest.max.x + margin - window.max.x;
        } else if (chest.max.x > window.min.x && chest.min.x - margin < window.min.x) {
            // For a chest from -100 to 100 in the same window, moving on by 100 puts it out of
            // view, and moving back by 150 brings it in with its margin.
            behindOut = chest.max.x - window.min.x;
            behindIn = window.min.x - (chest.min.x - margin);
        }
    }
    // With a chest ahead, the larger move wins, so the one ahead is whole and the one behind is
    // gone: 150 against 100 gives 150. With none cut on either side, the offset stays as it was.
    offset += ahead > 0 ? std::max(ahead, behindOut) : -behindIn;
    scrollView->scrollTo(offset);
}

void BonusCollectionScene::onStartFullyVisible() {
    SoundManager::playBackgroundMusic(music_);
    // The active button stays off until the launch steps are over, so a tap can't open a level
    // during the walk or the prize. A step that never calls back would leave the buttons off.
    setLevelButtonsEnabled(false);
    MiniRouteRunner::startMiniRoute(*this, {}, Launch_Routes_Order(), owned(this, [this] {
        setLevelButtonsEnabled(true);
        openNextLevelRoute();
    }));
}

void BonusCollectionScene::setLevelButtonsEnabled(bool enabled) {
    for (BonusLevelButton* button : levelButtons_) {
        button->button->setEnabled(enabled);
    }
}

// Walks Grandpa to the current level's spot, then stores that level as passed. The store is part
// of `done`, so it comes before the continuation and only once the walk is over, and the ways out
// without a walk store it too.
void BonusCollectionScene::showOpenAnimation(CallbackVoid callback) {
    const int n = campaign().getNextLevelId();
    const auto done = [n, callback = std::move(callback)] {
        BonusCollectionManager::saveLastPassedLevelId(n - 1);
        callback();
    };
    if (levelButtons_.empty()) {
        done();
        return;
    }
    const float x = xIn(*levelButtons_[static_cast<size_t>(currentLevelId_)]->heroPosition, *scrollViewPanel);
    Node& grandpa = *grandpaHeroTransform;
    // He only walks forward. After the last level his start and target are the same button, so the
    // walk is skipped but the progress is still stored.
    if (x <= grandpa.position().x) {
        done();
        return;
    }
    runTween(grandpa, UTweenAction::MoveTo(GRANDPA_MOVE_DURATION, {x, grandpa.position().y})
                          .then(UTweenAction::CallFunc(owned(this, done))));
}

void BonusCollectionScene::openPrize(int id, CallbackVoid callback) {
    // The id is used as an index, so it is checked against the prizes found. An unknown one is
    // logged and the chain goes on.
    if (id < 0 || id >= static_cast<int>(prizes_.size())) {
        Log::warning("The campaign's scene has no prize {}", id);
        callback();
        return;
    }
    prizes_[static_cast<size_t>(id)]->showPrizeOpenAnimation(std::move(callback));
}

void BonusCollectionScene::showOpenGiftPopUp(CallbackVoid callback) {
    // Copied into a local, so the pop-up and `useGift` work with the same number whatever happens
    // to the scene's field.
    const int giftId = nextGiftId_;
    std::optional<BonusGift> gift = campaign().getGiftInfo(giftId);
    // A schedule with fewer prizes has nothing to show or pay here.
    if (!gift) {
        callback();
        return;
    }
    // The prize's number is the size of its box.
    OpenGiftPopUp::createPopUp(*this, {.giftId = giftId, .bonusGift = std::move(*gift)})
        .then([giftId](OpenGiftPopUp&) { campaign().useGift(giftId); })
        .whenGone(std::move(callback));
}

void BonusCollectionScene::onPrizeClick(int listId) {
    if (prizeInfoTemplate_.empty()) {
        Log::error("The campaign's scene has no template for the prize information");
        return;
    }
    // With information already on show, a tap on any chest only closes it; the next tap opens the
    // new one.
    if (!currentInfoWidget_) {
        showPrizeInfoWidget(listId);
    } else {
        hideCurrentInfoWidgetIfNeed();
    }
}

void BonusCollectionScene::showPrizeInfoWidget(int listId) {
    hideCurrentInfoWidgetIfNeed();
    if (listId < 0 || listId >= static_cast<int>(prizes_.size())) {
        Log::warning("The campaign's scene has no prize {}", listId);
        return;
    }
    auto* widget = Templates::Instance().create<BonusGiftInfoWidget>(prizeInfoTemplate_, *scrollViewPanel);
    if (!widget) {
        return;
    }
    widget->node().setDepth(2);
    // Gift ids are one above the chest's index: chest 0 shows gift 1, the small layout, and chest
    // 2 shows gift 3, the big one.
    widget->init({.giftId = listId + 1, .bonusGift = campaign().getGiftInfo(listId + 1)});
    // The widget is a child of the scrolled panel, so the spot is turned into the panel's space
    // and the widget moves along with the path.
    const glm::vec2 at = scrollViewPanel->toLocal(prizes_[static_cast<size_t>(listId)]->infoPosition->worldPosition());
    widget->show(at.x, at.y);
    currentInfoWidget_ = widget;
}

void BonusCollectionScene::hideCurrentInfoWidgetIfNeed() {
    if (currentInfoWidget_) {
        currentInfoWidget_->hide();
        // `hide` destroys the widget, so the handle is cleared and the next tap creates a new one.
        currentInfoWidget_ = nullptr;
    }
}

void BonusCollectionScene::openNextLevelRoute() {
    // Once the last level is passed there is no next one to offer, so the end of the launch steps
    // leads out of the scene by itself.
    if (nextLevelId_ <= BonusCollectionManager::BONUS_COLLECTION_LEVELS) {
        BonusCollectionOpenLevelRoute::startBonusCollectionOpenLevelRoute(*this, params_, [] {});
    } else {
        loadChooseLevelScene();
    }
}

void BonusCollectionScene::openLevelPopUp() {
    const int bonusLevel = campaign().getNextLevelId();
    // Two numbers are in play: the level's place in the campaign, from 1 on, and the id that the
    // campaign maps it to for the level manager.
    std::shared_ptr<const LevelInfo> level = LevelManager::Instance().getLevelById(campaign().getLevelId(bonusLevel));
    if (!level) {
        Log::error("No level");
        return;
    }
    LevelPopUp::Params popUp{.level = std::make_shared<BonusCollectionLevelInfoExtra>(bonusLevel, level)};
    levelRoute_.openLevelPopUp(*this, popUp, [this, bonusLevel, level](LevelPopUp& opened) {
        // The listener holds its own references to the level and takes the boosters from the
        // pop-up at the moment of the tap, so the last selection counts.
        opened.signalPlayClick.add(this, [bonusLevel, level, &opened] {
            // A life of the campaign, not a regular one, is at stake.
            LevelScene::openScene(
                {std::make_shared<BonusCollectionLevelInfoExtra>(bonusLevel, level), opened.selectedBoosters()});
        });
    });
}

void BonusCollectionScene::loadChooseLevelScene() {
    // A tap while the scene's own opening is still on its way would be refused, and would leave the way out closed.
    if (LoadingScene::IsInteractiveLoadingActive() || std::exchange(isBackClicked_, true)) {
        return;
    }
    const auto& hub = LevelLinks::Instance().getHubLoadingTask;
    if (!hub) {
        return;
    }
    LoadingScene::executeLoadingTaskInteractive("BonusCollectionScene::loadChooseLevelScene",
                                                LoadingStyle::LoadingLevel,
                                                LoadingTaskList::create({{hub(HubParams{}), 100}}));
}

// The routes

namespace {

/// One run of the open-level route; it ends once, calling its continuation.
class OpenLevelRun : public std::enable_shared_from_this<OpenLevelRun> {
public:
    OpenLevelRun(BonusCollectionScene& scene, BonusCollectionScene::Params args, CallbackVoid callback)
        : scene_(&scene), params_(args), callback_(std::move(callback)) {}

    void begin() {
        // Asked once and kept, because `hasLives` may itself carry out the free refill. With lives
        // but without `openNextScene`, the run ends and the player stays on the path.
        const bool lives = hasLives();
        if (lives && params_.openNextScene) {
            scene_->openLevelPopUp();
            end();
        } else if (!lives) {
            BonusCollectionLivesRoute::startBonusCollectionLivesRoute(*scene_, params_, [self = shared_from_this()] {
                // Checked again, since the lives pop-up may have been closed without a refill and
                // the scene may have gone meanwhile. Here the level opens without asking for
                // `openNextScene`.
                if (self->scene_ && hasLives()) {
                    self->scene_->openLevelPopUp();
                }
                self->end();
            });
        } else {
            end();
        }
    }

private:
    /// The free refill may have come due meanwhile.
    static bool hasLives() { return campaign().getRemainingLives() > 0 || campaign().refillIfCan(); }

    void end() {
        // Cleared before the continuation runs, so the run no longer points at a scene that the
        // continuation may replace.
        scene_ = nullptr;
        takeAndCall(callback_);
    }

    Handle<BonusCollectionScene> scene_;
    BonusCollectionScene::Params params_;
    CallbackVoid callback_;
};

/// One run of the lives route, kept by its pop-up's listeners and the coin shop's answer.
class LivesRun : public std::enable_shared_from_this<LivesRun> {
public:
    LivesRun(BonusCollectionScene& scene, BonusCollectionScene::Params args, CallbackVoid callback)
        : scene_(&scene), params_(args), callback_(std::move(callback)) {}

    void begin() {
        BonusCollectionLivesPopUp::createPopUp(*scene_)
            .then([self = shared_from_this()](BonusCollectionLivesPopUp& popUp) {
                self->popUp_ = &popUp;
                popUp.signalOnClose.add(&popUp, [self] { self->end(); });
                popUp.signalOnRefill.add(&popUp, [self] { self->refill(); });
                popUp.signalOnPlay.add(&popUp, [self] { self->play(); });
            })
            .onDropped([self = shared_from_this()] { self->end(); });
    }

private:
    void refill() {
        EnsureEnoughCoinsRoute::ensureEnough(campaign().getRefillPrice(),
                                             {RefererCategory::BonusCollectionScene, "BonusCollection_RefillLives"},
                                             [self = shared_from_this()](bool enough) {
                                                 // Asked again after the shop, by when the campaign may have
                                                 // ended or its lives come back.
                                                 if (enough) {
                                                     campaign().refillForCoins();
                                                 }
                                                 self->end();
                                             });
    }

    void play() {
        if (!scene_) {
            end();
            return;
        }
        // Taken before `forget` clears the handle, as the new route still needs the scene.
        BonusCollectionScene& scene = *scene_;
        hidePopUp();
        // The continuation moves on to the open-level route, which now has to call it. This run is
        // left with an empty one, so a later `end` calls nothing.
        CallbackVoid callback = std::exchange(callback_, {});
        forget();
        BonusCollectionOpenLevelRoute::startBonusCollectionOpenLevelRoute(scene, params_, std::move(callback));
    }

    // Reached from the close, the shop's answer or a dropped pop-up, possibly more than once. The
    // exchange empties the field, so only the first call that takes the continuation runs it.
    void end() {
        hidePopUp();
        CallbackVoid callback = std::exchange(callback_, {});
        forget();
        if (callback) {
            callback();
        }
    }

    void hidePopUp() const {
        if (popUp_) {
            popUp_->hide();
        }
    }

    void forget() {
        scene_ = nullptr;
        popUp_ = nullptr;
    }

    Handle<BonusCollectionScene> scene_;
    Handle<BonusCollectionLivesPopUp> popUp_;
    BonusCollectionScene::Params params_;
    CallbackVoid callback_;
};

} // namespace

void BonusCollectionOpenLevelRoute::startBonusCollectionOpenLevelRoute(BonusCollectionScene& scene,
                                                                       BonusCollectionScene::Params args,
                                                                       CallbackVoid callback) {
    // The run has to be held by a shared pointer, as `begin` calls `shared_from_this`. This one
    // lasts only for the statement; after that, the callbacks holding `self` keep the run alive.
    std::make_shared<OpenLevelRun>(scene, args, std::move(callback))->begin();
}

void BonusCollectionLivesRoute::startBonusCollectionLivesRoute(BonusCollectionScene& scene,
                                                               BonusCollectionScene::Params args,
                                                               CallbackVoid callback) {
    std::make_shared<LivesRun>(scene, args, std::move(callback))->begin();
}

void BonusSceneOpenAnimation::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    auto* bonusScene = dynamic_cast<BonusCollectionScene*>(&scene);
    const int n = campaign().getNextLevelId();
    // With next level 4, the walk is due only while the stored level is below 3.
    if (!bonusScene || BonusCollectionManager::getLastPassedLevelId() >= n - 1) {
        callback();
        return;
    }
    bonusScene->showOpenAnimation(std::move(callback));
}

void BonusSceneOpenGift::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    auto* bonusScene = dynamic_cast<BonusCollectionScene*>(&scene);
    const int giftId = campaign().getNextAvailableGiftId();
    // A gift id of 0 means that no prize is due, so the step is passed over.
    if (giftId == 0 || !bonusScene) {
        callback();
        return;
    }
    Handle<BonusCollectionScene> handle = bonusScene;
    bonusScene->openPrize(giftId - 1, [handle, callback = std::move(callback)] {
        // The scene may be gone by the time the clip ends, hence the handle; the continuation is
        // called either way.
        if (handle) {
            handle->showOpenGiftPopUp(callback);
        } else {
            callback();
        }
    });
}

} // namespace zovav
