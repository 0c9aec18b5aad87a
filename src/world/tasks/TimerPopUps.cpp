/*
 * Runs two pop-ups tied to tasks: one counts down a task's timer and sells its remaining time, the
 * other shows a letter with coins that fly out when claimed. In the first, a tap on the button and
 * the end of the countdown both hand the task to TaskManager, and a shared flag keeps the
 * countdown from acting while a purchase is pending. In the second, the pictures read from the
 * attributes are chosen by number at opening, and the flight's callbacks lower the shown count and
 * finally close the pop-up.
 */
#include "world/tasks/TimerPopUps.h"

#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"
#include "platform/Log.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"
#include "world/map/config/MapConfig.h"

namespace zovav {
namespace {

struct ChestLetter {
    const char* text;
    const char* title; ///< Null keeps "Congratulations".
    // Null leaves the signature blank and moves the main text to the middle.
    const char* signature;
};

// The number is cast unchecked, so values without a case of their own, such as 1 (Chest) or 99,
// get the treasure letter. The texts come back untranslated; init() translates them.
ChestLetter letterOf(int textType) {
    switch (static_cast<ChestCoins_Text>(textType)) {
        case ChestCoins_Text::NeighbourPresent:
            return {TRANSLATABLE("It will help us in our florist business. If you will need some flowers bushes, you "
                                 "will be always welcome in your garden."),
                    TRANSLATABLE("Thanks for the present!"), TRANSLATABLE("Your neighbour,\nFred.")};
        case ChestCoins_Text::NeighbourReward:
            return {TRANSLATABLE("It helped us to open our own cafe. We are sending you the first proceeds to say "
                                 "thanks!"),
                    TRANSLATABLE("Thanks for the truck!"), TRANSLATABLE("Your neighbours,\nMiguel and Emily.")};
        case ChestCoins_Text::Shipment:
            return {TRANSLATABLE("Hi, my friend. Thanks for your shipment. It is your reward."), nullptr, nullptr};
        default:
            return {TRANSLATABLE("Hi, my friend! You have just found a treasure! There are a lot of coins for you!"),
                    nullptr, nullptr};
    }
}

} // namespace

// Speed-up

PopUpRequest<SpeedUpPopUp> SpeedUpPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<SpeedUpPopUp>(parent, "SpeedUpPopUp", params);
}

void SpeedUpPopUp::init(const Params& params) {
    args_ = params;
    setTitle(Translation::_("Speed Up"));
    const SerTask* task = args_.timerInfo.task;
    taskLabel_->setText(task && task->title ? Translation::_(*task->title) : "");
    // The listener is added before the timer starts, so a finish time that has already passed
    // cannot signal before anyone listens.
    timerLabel_->signalOnTimeUp.add(this, [this] { onTimeIsUp(); });
    timerLabel_->startTimer(args_.timerInfo.finishedAtTime);
    if (const MapConfig* config = MapConfig::Instance(); config && task) {
        taskHeroSprite_->setSprite(config->tasks.getValue(task->timerHeroIcon));
    }
    // The price shown when it opened holds while it is open.
    speedUpButton_->setCoinsQuantity(args_.timerInfo.coinsToFinish);
    onTap(*speedUpButton_, [this] { onSpeedButtonClick(); });
}

void SpeedUpPopUp::onSpeedButtonClick() {
    const SerTask* task = args_.timerInfo.task;
    // The exchange marks a purchase as pending and tells whether one already was, so a second tap
    // before the answer does nothing. With no task the test stops early and the flag stays unset.
    if (!task || std::exchange(spending_, true)) {
        return;
    }
    TaskManager::Instance().speedUpTask(*task, args_.timerInfo, owned(this, [this](bool spent) {
        // The flag has to be cleared first, because onTimeIsUp() returns at once while it is set
        // and the call below would be lost.
        spending_ = false;
        if (spent) {
            hide();
        } else if (args_.timerInfo.getTimeTillEnd() < 0) {
            onTimeIsUp(); // it was ignored while the shop was open
        }
    }));
}

void SpeedUpPopUp::onTimeIsUp() {
    const SerTask* task = args_.timerInfo.task;
    // A pop-up that is already closing must not continue the task's scene again, and during a
    // purchase the outcome decides: success hides the pop-up, while failure comes back here if the
    // time has run out.
    if (hideStarted() || spending_ || !task) {
        return;
    }
    TaskManager::Instance().continueTaskAnimation(
        *task, [](bool played) { Log::info("Task auto competition result{}", played ? "True" : "False"); });
    hide();
}

// Chest

PopUpRequest<ChestCoinsPopUp> ChestCoinsPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<ChestCoinsPopUp>(parent, "ChestCoinsPopUp", params);
}

void ChestCoinsPopUp::configure(Attributes& attributes) {
    PopUp::configure(attributes);
    std::vector<std::string> icons;
    attributes.read("icons", icons);
    for (const std::string& name : icons) {
        iconsList_.push_back(Atlas::Instance().get(name));
    }
}

void ChestCoinsPopUp::init(const Params& params) {
    myParams_ = params;
    coinsInChest_ = params.coins_quantity;
    setTitle(Translation::_("Congratulations"));
    const ChestLetter letter = letterOf(params.textType);
    mainText_->setText(Translation::_(letter.text));
    if (letter.title) {
        setTitle(Translation::_(letter.title));
    }
    signitureText_->setText(letter.signature ? Translation::_(letter.signature) : "");
    // Unsigned, the letter stands in the middle of the card rather than over an empty foot.
    if (!letter.signature) {
        mainText_->node().setPosition({mainText_->node().position().x, 0});
    }
    coinsLabel_->setText(NumbersFormat::formatLongNumber(params.coins_quantity));
    if (!iconsList_.empty()) {
        // With seven pictures, 6 picks the last one, while 7 or -1 falls back to the first. An
        // empty list leaves the picture as it was.
        const bool known = params.iconType >= 0 && params.iconType < static_cast<int>(iconsList_.size());
        mainIcon_->setSprite(iconsList_[known ? params.iconType : 0]);
    }
    onTap(*claimButton_, [this] { launchCoinsFlyAnimation(); });
}

void ChestCoinsPopUp::launchCoinsFlyAnimation() {
    // The button doubles as a one-time latch: the first tap switches it off, so a further tap
    // cannot launch the coins twice.
    if (!claimButton_->node().isActive()) {
        return;
    }
    claimButton_->node().setActive(false);
    coinsInChest_ = myParams_.coins_quantity;
    coinsFlyAnimation_->startFly({
        .scoreToAddDuringAnimation = myParams_.coins_quantity,
        .maxPos = glm::vec2(-450, 100),
        .shouldSubstractCount = false,
        .onAnimationEnd = [this] { hideInitiated(); },
        .onCoinsAdded =
            [this](int amount) {
                // Coins arrive in portions and the label follows what is left. Should 1000 coins
                // come as four portions of 300, it would show 700, 400, 100 and then 0 instead of
                // -200.
                coinsInChest_ = std::max(coinsInChest_ - amount, 0);
                coinsLabel_->setText(NumbersFormat::formatLongNumber(coinsInChest_));
            },
    });
}

} // namespace zovav
