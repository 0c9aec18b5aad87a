/*
 * Takes the player from a finished day to the next: a closing scene, a pop-up with the gift, a
 * pop-up naming the new day, then an opening scene. Each stage starts from the callback of the one
 * before, and those callbacks share ownership of the route, which keeps it alive in between.
 * TaskManager is told to finish the day between the two pop-ups, so a route that ends sooner
 * leaves the day open. The stages lead to end(), which brings back heroes and touch input before
 * it calls whoever waits.
 */
#include "world/tasks/TasksNewDayRoute.h"

#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/core/EachSecond.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"
#include "level/HubParams.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "world/map/IsoInput.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/WorldHerosController.h"

#include <fmt/format.h>

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr std::string_view kNewDaySound = "reward";

// Scaling to zero at once keeps the node unseen during its delay; the easing then overshoots full
// size a little and settles. In the gift pop-up, item1 waits 1.4 s and grows for 0.7 s, so it is
// done at 2.1 s, just as item2 begins.
void popIn(Node& node, float delay, float duration) {
    node.setScale(0);
    runTween(node, Tween::DelayTime(delay).then(Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(duration, 1))));
}

} // namespace

// The pop-ups

PopUpRequest<CompleteDayPopUp> CompleteDayPopUp::create(GameScene& parent, Params params) {
    return openPopUp<CompleteDayPopUp>(parent, "CompleteDayPopUp", std::move(params));
}

void CompleteDayPopUp::init(const Params& params) {
    popIn(*titleItem_, 0.1f, 1.4f);
    popIn(*item1_, 1.4f, 0.7f);
    popIn(*item2_, 2.1f, 0.7f);
    popIn(*item3_, 2.8f, 0.7f);

    coinsQuantity_->setText(NumbersFormat::formatLongNumber(params.gift.coins));
    const std::pair<SpriteWidget*, Label*> slots[] = {{booster1_.get(), booster1Quantity_.get()},
                                                      {booster2_.get(), booster2Quantity_.get()}};
    // One iterator walks the gift's boosters alongside the two slots. A gift with a single booster
    // fills the first slot and hides the second; boosters past the second get no slot.
    auto booster = params.gift.boosters.begin();
    for (const auto& [sprite, quantity] : slots) {
        const bool shown = booster != params.gift.boosters.end();
        sprite->node().setActive(shown);
        quantity->node().setActive(shown);
        if (shown) {
            sprite->setSprite(BoosterManager::getSpriteByBooster(booster->first));
            quantity->setText(fmt::format("x{}", booster->second));
            ++booster;
        }
    }
    // Continuing is the player's close, which the route waits for.
    onTap(*continueButton_, [this] { hideInitiated(); });
    SoundManager::playEffect(kNewDaySound);
}

PopUpRequest<NewDayPopUp> NewDayPopUp::create(GameScene& parent, int dayId) {
    return openPopUp<NewDayPopUp>(parent, "NewDayPopUp", dayId);
}

void NewDayPopUp::init(int dayId) {
    dayLabel_->setText(Translation::_("Day {day}", {{"day", std::to_string(dayId)}}));
    popIn(*titleItem_, 0.1f, 1.4f);
    // The title is at full size after 0.1 + 1.4 = 1.5 s, which leaves it standing for one second
    // before the pop-up closes.
    EachSecond::waitSecondsInObject(this, kShownSeconds, [this] { hideInitiated(); });
}

// The route

void TasksNewDayRoute::route(GameScene& scene, CallbackVoid callback) {
    NewDayInfo info = TaskManager::Instance().getNewDayInfo();
    if (!info.hasNewDay) {
        callIfSet(callback);
        return;
    }
    startNewDayRoute(scene, std::move(info), std::move(callback));
}

void TasksNewDayRoute::startNewDayRoute(GameScene& scene, NewDayInfo newDayInfo, CallbackVoid callback) {
    // The route must live in a shared pointer, because start() calls shared_from_this(). This
    // local pointer is gone on return; from then on the pending callbacks own the route.
    auto route = std::make_shared<TasksNewDayRoute>();
    route->dayInfo_ = std::move(newDayInfo);
    route->scene_ = &scene;
    route->callback_ = std::move(callback);
    route->start();
}

TasksNewDayRoute::~TasksNewDayRoute() {
    // Gone with its scene: the map must not stay deaf.
    if (!ended_) {
        IsoInput::setIgnoreInput(false);
    }
}

void TasksNewDayRoute::start() {
    TaskManager::Instance().startCustomTaskAnimation(END_DAY_END_TASK_ID,
                                                     [route = shared_from_this()](bool) { route->onEndSceneDone(); });
}

void TasksNewDayRoute::onEndSceneDone() {
    GameScene* scene = scene_.get();
    if (!scene || !dayInfo_.finishDayAction) {
        return end();
    }
    // Heroes and input stay off through both pop-ups and are given back in end().
    showHeroes(false);
    IsoInput::setIgnoreInput(true);
    CompleteDayPopUp::create(*scene, {dayInfo_.finishDayAction->gift})
        .onClose([route = shared_from_this()] { route->onCompleteDayClosing(); })
        .onDropped([route = shared_from_this()] { route->end(); });
}

void TasksNewDayRoute::onCompleteDayClosing() {
    // This comes before the scene check, so the day is closed even if the scene has gone by now.
    TaskManager::Instance().finishDay(dayInfo_);
    GameScene* scene = scene_.get();
    if (!scene) {
        return end();
    }
    NewDayPopUp::create(*scene, dayInfo_.newDay ? dayInfo_.newDay->dayId : 0)
        .onClose([route = shared_from_this()] {
            // The scene's result is ignored: played or not, the route has to end.
            TaskManager::Instance().startCustomTaskAnimation(END_DAY_START_TASK_ID, [route](bool) { route->end(); });
        })
        .onDropped([route = shared_from_this()] { route->end(); });
}

void TasksNewDayRoute::end() {
    // Several callbacks can lead here; the flag lets the first one through and turns later calls
    // into nothing.
    if (std::exchange(ended_, true)) {
        return;
    }
    // However the route ends, after its scenes or because a pop-up could not open, and whoever waits for it, the
    // heroes come back.
    if (heroesHidden_) {
        showHeroes(true);
    }
    IsoInput::setIgnoreInput(false);
    scene_.reset();
    takeAndCall(callback_);
}

// The flag changes even when there is no hub scene or heroes controller to act on, so end() may
// ask to show heroes that were not hidden here; the checks below then make the call do nothing.
void TasksNewDayRoute::showHeroes(bool shown) {
    heroesHidden_ = !shown;
    GameScene* scene = scene_.get();
    if (!scene || !dynamic_cast<IHubScene*>(scene)) {
        return;
    }
    WorldRenderer* renderer = scene->node().findFirst<WorldRenderer>();
    if (renderer && renderer->hasHeroesController()) {
        shown ? renderer->heroesController().showAllHeroes() : renderer->heroesController().hideAllHeroes();
    }
}

} // namespace zovav
