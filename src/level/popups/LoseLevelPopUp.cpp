/*
 * Runs the offer of more moves after a loss. init first settles whether the moves are free, then
 * fills the aims, the extra pieces, the stickers and the buttons, and starts the free moves' guide
 * or the countdown where one applies. Play-on, video and close all go through markAnswer, which
 * lets one answer pass until restart is called. Closing asks the decorators beforehand, and they
 * can refuse it.
 */
#include "level/popups/LoseLevelPopUp.h"

#include "economy/store/payments/PaymentsManager.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/text/Translation.h"
#include "level/popups/AimIcons.h"
#include "shell/scenes/GameScene.h"
#include "shell/tutorial/Tutorial.h"
#include "stage/Stage.h"
#include "stage/draw/Rect.h"
#include "tracking/Statistics2.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zovav {
namespace {

constexpr int kCountdownFrom = 15;
constexpr const char* kTutorialFlow = "LoseLevelPopUp-Tutorial";

/// The free moves' guide stands in a column right of the window, over the pointer, which stays off the window's rim.
/// The window steps left to make room, but keeps this far from the screen's edge: 60 pixels on a 4:3 screen.
constexpr float kWindowMargin = 84;
constexpr float kGuideGap = 16;
constexpr float kArrowSize = 200;

Rect unitedRects(std::initializer_list<const Node*> nodes) {
    // Starts inside out, so the first union takes over that node's rectangle whole. If no node
    // counts, the width stays negative, which placeFreeMovesGuide checks for.
    Rect all{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const Node* node : nodes) {
        if (node && node->isActive()) {
            all = all.united(node->worldRect());
        }
    }
    return all;
}

} // namespace

PopUpRequest<LoseLevelPopUp> LoseLevelPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<LoseLevelPopUp>(parent, "LoseLevelPopUp", std::move(params));
}

void LoseLevelPopUp::init(const Params& params) {
    params_ = params;
    decorators_ = params.level->getLoseLevelPopUpDecorators();
    // Settled before the show methods, which read it, and kept, because showButtons records the
    // tutorial as shown while the pop-up is still open.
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

    // Reset before the decorators run, so that an event area chosen by one of them stays.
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
    offerText_->setState(OfferText::MovesOnly);
    // The extra pieces go only with a paid offer. In the other cases the hook is not called
    // either.
    if (!params_.fruitsOffer || params_.watchVideo || params_.noAdditionalMoves || isFree_) {
        return;
    }
    const std::vector<OfferFruitType>& fruits = params_.fruitsOffer->offerFruitTypes;
    const std::vector<StateLayout*> slots = bonusSpecialFruits_->findAll<StateLayout>();
    // The shorter list sets the limit: 3 fruits and 2 slots show 2. With no fruits the text stays
    // at moves only, yet the hook below still runs.
    for (std::size_t i = 0; i < std::min(fruits.size(), slots.size()); ++i) {
        slots[i]->setVisible(true);
        slots[i]->setState(fruits[i]);
        offerText_->setState(OfferText::MovesAndPieces);
    }
    callIfSet(params_.fruitsOffer->hookOnOfferPresented);
}

void LoseLevelPopUp::showStickers() {
    LeftHero hero = LeftHero::Plus5LoseHero;
    SaleSticker sale = SaleSticker::NoSale;
    LifeSticker life = isFree_ ? LifeSticker::FreeSticker : LifeSticker::NoSticker;
    // The order is the priority: a board without moves outranks a discount, and a discount
    // outranks unlimited lives.
    if (params_.noAdditionalMoves) {
        hero = LeftHero::NoTitleLoseHero;
    } else if (params_.discount) {
        hero = LeftHero::DiscountLoseHero;
        sale = SaleSticker::SpecialOffer;
        // The free sticker is kept even when the discount is for the last life.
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
    // Every button is connected whatever the offer; the layout state chosen below decides which
    // set the player gets.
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
        // Recorded when the gift is shown, not when it is taken, so a player who closes the pop-up
        // counts as well.
        PaymentsManager::savePlayerPlus5MovesTutorial();
        Statistics2::logFlowPoint(kTutorialFlow, "Start");
    } else if (params_.watchVideo) {
        loseButtonsStateLayout_->setState(LoseButtons::PlayOnWithWatchVideo);
    } else {
        loseButtonsStateLayout_->setState(LoseButtons::PlayOnWithCoins);
    }
}

void LoseLevelPopUp::showFreeMovesGuide() {
    const TutorialConfig config{.hintPosition = TutorialHintPosition::Center,
                                .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                                .tutorialArrow = TutorialArrowConfig{.arrowSize = kArrowSize},
                                .showSkip = false};
    // It belongs to the pop-up, so it cannot outstay it however the player answers.
    freeAddMovesTutorial_ = Tutorial::createWithConfig(*this, "free-moves-guide", config);
    // Without a guide the free offer still works, as its button is already connected.
    if (freeAddMovesTutorial_) {
        freeAddMovesTutorial_->setTutorialText(Translation::_("Click the button to get +5 Free moves"));
        placeFreeMovesGuide(*freeAddMovesTutorial_->content);
    }
}

void LoseLevelPopUp::placeFreeMovesGuide(TutorialContent& content) {
    TutorialGirl* guide = content.girl();
    if (!guide || !popUpHolder) {
        return;
    }
    const Rect guideBox = unitedRects({guide->node().findNode("figure"), guide->node().findNode("plate")});
    // Written as a negation so that NaN is turned away too. It also keeps the later division by
    // this width from dividing by zero.
    if (!(guideBox.width() > 0)) {
        return;
    }
    const Rect screen = Stage::Instance().root().worldRect();
    const float margin = TutorialContent::EDGE_MARGIN;
    Node& window = popUpHolder->node();
    Node& place = *content.girlPlace;

    // Centred where the screen leaves the column room enough, otherwise as far left as it may go.
    const float halfWindow = window.width() / 2;
    const float column = std::max(guideBox.width(), kArrowSize);
    // Say the screen spans -500 to 500, the margin is 20, the column 200 and half the window 300.
    // The furthest right the window's centre may go is 500 - 20 - 200 - 16 - 300 = -36, and the
    // furthest left is -500 + 84 + 300 = -116. The window is centred at -36, and the column runs
    // from 280 to 480.
    const float wanted = screen.max.x - margin - column - kGuideGap - halfWindow;
    const float lowest = screen.min.x + kWindowMargin + halfWindow;
    const float windowX = std::min(screen.center().x, std::max(wanted, lowest));
    // windowX is a world coordinate and setX takes a local one, so only the difference is added.
    // The window moves before the button's position is read, because the arrow has to point at
    // where the button ends up.
    window.setX(window.position().x + windowX - window.worldPosition().x);

    const float columnLeft = windowX + halfWindow + kGuideGap;
    const float columnRight = screen.max.x - margin;
    // Pointing left at the button, from beyond the window's rim.
    const glm::vec2 button = buttonPlayOnFree_->node().worldPosition();
    content.positionTutorialArrow(columnLeft + kArrowSize / 2, button.y, 0, kArrowSize);

    // On a narrow screen she shrinks to the column, about the place's origin.
    const float shrink = std::min(1.0f, (columnRight - columnLeft) / guideBox.width());
    // Works out where the guide will be once scaled, before the scale is set: an edge 40 from the
    // origin ends up 20 from it at a shrink of 0.5.
    const glm::vec2 origin = place.worldPosition();
    const Rect shrunk{origin + (guideBox.min - origin) * shrink, origin + (guideBox.max - origin) * shrink};
    glm::vec2 offset{(columnLeft + columnRight) / 2 - shrunk.center().x, 0};
    const float arrowTop = button.y + kArrowSize / 2 + kGuideGap;
    // She is only raised here, never lowered. With the arrow's top at 116 and her lower edge at 50
    // she goes up by 66; an edge already above 116 stays.
    offset.y = std::max(0.0f, arrowTop - shrunk.min.y);
    // Applied last, so staying below the screen's top margin wins over clearing the arrow.
    offset.y = std::min(offset.y, screen.max.y - margin - shrunk.max.y);
    place.setScale(place.scale() * shrink);
    place.setPosition(place.position() + offset);
}

Routine LoseLevelPopUp::countDown() {
    stopwatch_->setActive(true);
    // Shows 15 down to 0, which is 16 steps of a second each. The cast keeps the fill a fraction:
    // 3 of 15 gives 0.2, where integer division would give 0. Running out closes nothing; only the
    // title changes and the offer stands.
    for (int count = kCountdownFrom; count >= 0; --count) {
        setTitle(std::to_string(count));
        timeLeft_->setFillAmount(static_cast<float>(count) / kCountdownFrom);
        co_await seconds(1);
    }
    stopwatch_->setActive(false);
    setTitle(Translation::_("So close!"));
}

bool LoseLevelPopUp::markAnswer() {
    // `exchange` returns the old value: false for the first answer, which passes, and true for
    // later ones, which are refused until restart clears the flag.
    if (std::exchange(signalEmited_, true)) {
        return false;
    }
    // Hidden with the first accepted answer; restart does not bring the guide back.
    if (freeAddMovesTutorial_) {
        freeAddMovesTutorial_->hide();
    }
    return true;
}

// Switches off the pop-up's own closing on such a tap, which would go round the decorators, and
// sends the tap through onCloseClick instead.
void LoseLevelPopUp::closeOnBlackOverlayClick() {
    // Once however many features ask, or one tap would pass a feature's warning at once.
    hideOnBlackOverlayClick = false;
    if (blackOverlay && !std::exchange(overlayCloses_, true)) {
        blackOverlay->signalOnClick.add(this, [this] { onCloseClick(); });
    }
}

void LoseLevelPopUp::onCloseClick() {
    // Taken before the loop, since a decorator may switch the event area while it answers, and the
    // next one would then take its warning for already seen.
    shownAtClose_ = shownEvent_;
    bool mayClose = true;
    for (const auto& decorator : decorators_) {
        // `&=` does not short-circuit, so every decorator is asked even after a refusal. Answers
        // of true, false and true leave the pop-up open and unanswered.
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
    // Free and paid moves leave by different signals with the same params, so the opener can tell
    // them apart without asking.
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
