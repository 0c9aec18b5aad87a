/*
 * Runs the offer of extra moves after a loss. `showNoMovesPopUp` blocks the scene's controls,
 * counts the offer, fills in its terms and opens the pop-up; the answer returns through signals
 * and ends in added moves, a restarted pop-up or the give-up signal. The running count of offers
 * sets the price and helps decide whether a video is on offer. `init` must come first, since the
 * other steps reach the game through the scene it stores.
 */
#include "level/scene/LevelLoseLogic.h"

#include "backend/client/Api.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/wallet/achievements/AchievementsManager.h"
#include "economy/wallet/products/BuyInnerProductRoute.h"
#include "economy/wallet/products/ProductId_Inner.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedVideoViewer.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/popups/PopUps.h"

namespace zovav {
namespace {

constexpr int kBoughtMoves = 5;
constexpr int kVideoMoves = 3;
/// Videos are offered on the levels after this one.
constexpr int MIN_LEVEL_FOR_MOVES_VIDEO = 25;

} // namespace

void LevelLoseLogic::init(LevelScene& scene) {
    scene_ = &scene;
    // Read once for the attempt, so later offers do not ask for it again.
    discountAdditionalMoves_ = DiscountManager::getAdditionalMovesDiscountForLevel();
}

void LevelLoseLogic::showNoMovesPopUp(Mode mode) {
    scene_->blockUI();
    // Raised before the offer is built, because the price and the video check read it: the first
    // offer has number 1.
    ++additionalMovesId_;
    LoseLevelPopUp::Params offer = createOffer(mode);
    AnalyticsManager::Instance().logNoMoreMoves(offer.level->forAnalytics(), additionalMovesId_);
    startRoutine(this, openPopUp(std::move(offer)));
}

LoseLevelPopUp::Params LevelLoseLogic::createOffer(Mode mode) const {
    LoseLevelPopUp::Params offer{.level = scene_->currentLevel(),
                                 .tasks = scene_->manager().gameStatus.tasks,
                                 .movesProduct = getMovesProduct(),
                                 .noAdditionalMoves = mode == Mode::NoMovesOnTable};
    if (canEnableWatchVideo()) {
        offer.discount = discountAdditionalMoves_;
        offer.additionalMoves = kVideoMoves;
        offer.watchVideo = RewardedAds::canShowRewarded();
    }
    // The fruits offer stands in for the video, both when the player does not qualify for one and
    // when none can be shown at the moment.
    if (!offer.watchVideo) {
        offer.fruitsOffer = DiscountManager::getFruitsOffer(additionalMovesId_);
    }
    return offer;
}

InnerProduct LevelLoseLogic::getMovesProduct() const {
    // The first three offers have a product each, and only the first can be discounted. From the
    // fourth on the product stays the same, so a fifth loss asks for `AdditionalMoves4`.
    switch (additionalMovesId_) {
        case 1:
            return discountAdditionalMoves_ ? discountAdditionalMoves_->product : ProductId_Inner::AdditionalMoves();
        case 2: return ProductId_Inner::AdditionalMoves2();
        case 3: return ProductId_Inner::AdditionalMoves3();
        default: return ProductId_Inner::AdditionalMoves4();
    }
}

bool LevelLoseLogic::canEnableWatchVideo() const {
    // Level 25 gets no video, level 26 does. The flag is needed besides the number: a watched
    // video takes the number back from 1 to 0, so the next offer is number 1 again and would
    // otherwise bring a second video.
    return scene_->currentLevel()->levelInfo()->levelId > MIN_LEVEL_FOR_MOVES_VIDEO &&
           Api::Instance().currentPlayer().paymentHistory.empty() && !isVideoShown_ && additionalMovesId_ == 1;
}

Routine LevelLoseLogic::openPopUp(LoseLevelPopUp::Params offer) {
    // A dropped request would leave the player on a dead board.
    while (PopUps::Instance().isPending()) {
        co_await nextFrame();
    }
    // Closing the pop-up and losing the request share one callback, so the level can end even if
    // the pop-up never opens.
    const CallbackVoid giveUp = owned(this, [this] { signalOnGiveUp.raise(); });
    LoseLevelPopUp::createPopUp(*scene_, std::move(offer))
        .then(owned(this, [this](LoseLevelPopUp& popUp) { listenTo(popUp); }))
        .onClose(giveUp)
        .onDropped(giveUp);
}

void LevelLoseLogic::listenTo(LoseLevelPopUp& popUp) {
    loseLevelPopUp_ = &popUp;
    popUp.signalOnUseMoves.add(this, &LevelLoseLogic::onExtraMovesClick);
    popUp.signalOnUseFreeTutorialMoves.add(this, &LevelLoseLogic::applyPlus5Moves);
    popUp.signalOnWatchVideo.add(this, &LevelLoseLogic::onWatchVideoClick);
}

void LevelLoseLogic::onExtraMovesClick(const LoseLevelPopUp::Params& offer) {
    if (!scene_->isSceneActive()) {
        return;
    }
    // The offer is captured by value: the parameter is only a reference, and the purchase may
    // answer after this call has returned.
    auto onBought = [this, offer](bool success) {
        if (success) {
            applyPlus5Moves(offer);
        } else {
            restartPopUp();
        }
    };
    BuyInnerProductRoute::startBuyInnerProductRoute(offer.movesProduct,
                                                    {.referer = RefererCategory::AdditionalMovesPopUp,
                                                     .refererId = isVideoShown_ ? "after-video" : "before-video",
                                                     .immediateTransaction = true},
                                                    owned(this, onBought));
}

void LevelLoseLogic::onWatchVideoClick() {
    if (!scene_->isSceneActive()) {
        return;
    }
    auto onWatched = [this](bool success) {
        if (!success) {
            restartPopUp();
            return;
        }
        // A video does not count as an offer: the next loss asks the same price again.
        --additionalMovesId_;
        addMoves(kVideoMoves);
        isVideoShown_ = true;
        AnalyticsManager::Instance().logAdditionalMovesForVideoUsage(scene_->currentLevel()->forAnalytics());
    };
    RewardedVideoViewer::showVideoAndLoadNextRoute(RewardedVideoReferrer::AdditionalMoves, owned(this, onWatched));
}

void LevelLoseLogic::applyPlus5Moves(const LoseLevelPopUp::Params& offer) {
    addMoves(kBoughtMoves);
    PaymentsManager::savePlayerBoughtPlus5Moves();
    // The fruits come on top of the five moves, and only if this offer included them. Their hook
    // is optional.
    if (offer.fruitsOffer) {
        scene_->manager().boosters.applyFruitsOffer(offer.fruitsOffer->offerFruitTypes);
        callIfSet(offer.fruitsOffer->hookOnOfferUsed);
    }
}

void LevelLoseLogic::addMoves(int moves) {
    // A pop-up is not certain to be there when the answer arrives, so the handle is tested before
    // use.
    if (loseLevelPopUp_) {
        loseLevelPopUp_->hide();
    }
    // Gives back the block taken in `showNoMovesPopUp`. The booster buttons count their blocks, so
    // the two calls have to stay paired.
    scene_->unblockUI();
    scene_->manager().gameRunner.addAdditionalMoves(moves);
    AchievementsManager::onMovesAdded();
    signalMovesAdded.raise();
}

// A failed purchase or video returns to the same offer: its number and the block on the controls
// stay as they were.
void LevelLoseLogic::restartPopUp() {
    if (loseLevelPopUp_) {
        loseLevelPopUp_->restart();
    }
}

} // namespace zovav
