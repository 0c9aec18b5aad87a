#include "level/popups/LoseLevelPopUp.h"

#include "economy/store/payments/PaymentsManager.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/text/Translation.h"
#include "level/popups/AimIcons.h"
#include "shell/scenes/GameScene.h"
#include "shell/tutorial/Tutorial.h"
#include "tracking/Statistics2.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr int kCountdownFrom = 15;
constexpr const char* kTutorialFlow = "LoseLevelPopUp-Tutorial";

/// The window steps aside by this much, so that the guide fits beside it even on a narrow screen.
constexpr float kRoomForGuide = 200;

} // namespace

PopUpRequest<LoseLevelPopUp> LoseLevelPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<LoseLevelPopUp>(parent, "LoseLevelPopUp", std::move(params));
}

void LoseLevelPopUp::init(const Params& params) {
    params_ = params;
    decorators_ = params.level->getLoseLevelPopUpDecorators();
    isFree_ = !params.noAdditionalMoves && PaymentsManager::canShowPlus5MovesTutorial();

    showMissingAims();
    showFruitsOffer();
    showStickers();
    showButtons();
    if (isFree_) {
        showFreeMovesGuide();
    } else if (!params.noAdditionalMoves) {
        startRoutine(this, countDown());
    }

    setStateLayoutEvent(Events::NoEvent);
    featureComponents().onRegisteredOnScene();
    for (const auto& decorator : decorators_) {
        decorator->initLoseLevelPopUp(*this);
    }
}

void LoseLevelPopUp::showMissingAims() {
    // By kind, colour included: fruits of three colours are three icons, or only one of them would seem missing.
    std::vector<AimPart> missing;
    for (int partId : params_.tasks.activeAims()) {
        missing.push_back(params_.tasks.getAim(partId));
    }
    showAimIcons(*aimsPanel_, aimKinds(missing));
}

void LoseLevelPopUp::showFruitsOffer() {
    if (!params_.fruitsOffer || params_.watchVideo || params_.noAdditionalMoves || isFree_) {
        return;
    }
    const std::vector<OfferFruitType>& fruits = params_.fruitsOffer->offerFruitTypes;
    const std::vector<StateLayout*> slots = bonusSpecialFruits_->findAll<StateLayout>();
    for (std::size_t i = 0; i < std::min(fruits.size(), slots.size()); ++i) {
        slots[i]->setVisible(true);
        slots[i]->setState(fruits[i]);
    }
    callIfSet(params_.fruitsOffer->hookOnOfferPresented);
}

void LoseLevelPopUp::showStickers() {
    LeftHero hero = LeftHero::Plus5LoseHero;
    SaleSticker sale = SaleSticker::NoSale;
    LifeSticker life = isFree_ ? LifeSticker::FreeSticker : LifeSticker::NoSticker;
    if (params_.noAdditionalMoves) {
        hero = LeftHero::NoTitleLoseHero;
    } else if (params_.discount) {
        hero = LeftHero::DiscountLoseHero;
        sale = SaleSticker::SpecialOffer;
        if (!isFree_ && params_.discount->type == AdditionalMovesDiscount::LastLifeDiscount) {
            life = LifeSticker::LastLife;
        }
    } else if (LifeManager::Instance().isUnlimitedLives()) {
        hero = LeftHero::UnlimitedTimeLoseHero;
    }
    leftHeroStateLayout_->setState(hero);
    saleStickerStateLayout_->setState(sale);
    lifeStickerStateLayout_->setState(life);
}

void LoseLevelPopUp::showButtons() {
    onTap(*closePopUpButton_, [this] { onCloseClick(); });
    onTap(*buttonClose_, [this] { onCloseClick(); });
    onTap(*buttonPlayOnFree_, [this] { onPlayOnClick(); });
    onTap(*buttonPlayOn_, [this] { onPlayOnClick(); });
    onTap(*buttonWatchVideo_, [this] { onWatchVideoClick(); });
    buttonPlayOn_->setCoinsQuantity(params_.movesProduct.coinsPrice);
    buttonWatchVideo_->setButtonText(fmt::format("+{}", params_.additionalMoves));

    if (params_.noAdditionalMoves) {
        loseButtonsStateLayout_->setState(LoseButtons::Close);
    } else if (isFree_) {
        loseButtonsStateLayout_->setState(LoseButtons::PlayOn);
        PaymentsManager::savePlayerPlus5MovesTutorial();
        Statistics2::logFlowPoint(kTutorialFlow, "Start");
    } else if (params_.watchVideo) {
        loseButtonsStateLayout_->setState(LoseButtons::PlayOnWithWatchVideo);
    } else {
        loseButtonsStateLayout_->setState(LoseButtons::PlayOnWithCoins);
    }
}

void LoseLevelPopUp::showFreeMovesGuide() {
    popUpHolder->node().setX(-kRoomForGuide);
    const glm::vec2 besideButton = buttonPlayOnFree_->node().worldPosition() + glm::vec2(360, 0);
    const TutorialConfig config{.hintPosition = TutorialHintPosition::Center,
                                .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                                .tutorialArrow = TutorialArrowConfig{.arrowSize = 200, .arrowPosition = besideButton},
                                .showSkip = false};
    // It belongs to the pop-up, so it cannot outstay it however the player answers.
    freeAddMovesTutorial_ = Tutorial::createWithConfig(*this, "free-moves-guide", config);
    if (freeAddMovesTutorial_) {
        freeAddMovesTutorial_->setTutorialText(Translation::_("Click the button to get +5 Free moves"));
    }
}

Routine LoseLevelPopUp::countDown() {
    stopwatch_->setActive(true);
    for (int count = kCountdownFrom; count >= 0; --count) {
        setTitle(std::to_string(count));
        timeLeft_->setFillAmount(static_cast<float>(count) / kCountdownFrom);
        co_await seconds(1);
    }
    stopwatch_->setActive(false);
    setTitle(Translation::_("So close!"));
}

bool LoseLevelPopUp::markAnswer() {
    if (std::exchange(signalEmited_, true)) {
        return false;
    }
    if (freeAddMovesTutorial_) {
        freeAddMovesTutorial_->hide();
    }
    return true;
}

void LoseLevelPopUp::closeOnBlackOverlayClick() {
    // Once however many features ask, or one tap would pass a feature's warning at once.
    hideOnBlackOverlayClick = false;
    if (blackOverlay && !std::exchange(overlayCloses_, true)) {
        blackOverlay->signalOnClick.add(this, [this] { onCloseClick(); });
    }
}

void LoseLevelPopUp::onCloseClick() {
    bool mayClose = true;
    for (const auto& decorator : decorators_) {
        mayClose &= decorator->onCloseClick(*this);
    }
    if (mayClose && markAnswer()) {
        hideInitiated();
    }
}

void LoseLevelPopUp::onPlayOnClick() {
    // Marked first: a purchase that fails at once calls `restart` from inside the signal.
    if (!markAnswer()) {
        return;
    }
    if (isFree_) {
        Statistics2::logFlowPoint(kTutorialFlow, "Use Free");
        signalOnUseFreeTutorialMoves.raise(params_);
    } else {
        signalOnUseMoves.raise(params_);
    }
}

void LoseLevelPopUp::onWatchVideoClick() {
    if (markAnswer()) {
        signalOnWatchVideo.raise();
    }
}

} // namespace zovav
