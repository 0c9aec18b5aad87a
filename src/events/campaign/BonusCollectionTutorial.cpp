/*
 * Scrolls the campaign path from its end back to its start, showing prize widgets on the way, then
 * puts an arrow on the first level's button. The static `start` checks the scene, measures the
 * offsets and hands them to the animation component, whose routine runs frame by frame. The tour's
 * state lives in a shared object held by the finish callback, so the GUI block lasts as long as
 * that callback does.
 */
#include "events/campaign/BonusCollectionTutorial.h"

#include "events/campaign/BonusCollectionScene.h"
#include "framework/core/EachSecond.h"
#include "platform/Log.h"
#include "shell/tutorial/TutorialPieces.h"
#include "stage/templates/Templates.h"

namespace zovav {

void BonusCollectionTutorialScrollAnimation::start(BonusCollectionScene& scene, float from, float to,
                                                   std::vector<float> offsets, CallbackVoid onFinish) {
    scene_ = &scene;
    onFinish_ = std::move(onFinish);
    startRoutine(this, play(from, to, std::move(offsets)));
}

Routine BonusCollectionTutorialScrollAnimation::play(float from, float to, std::vector<float> offsets) {
    const auto showPrize = [this](int index) {
        if (scene_) {
            scene_->showPrizeInfoWidget(index);
        }
    };
    // Prizes are visited from last to first. The last one is shown before the view moves and held
    // for 1.5 seconds.
    int next = static_cast<int>(offsets.size()) - 1;
    if (next >= 0) {
        showPrize(next);
        --next;
        co_await seconds(FIRST_PRIZE_SECONDS);
    }
    if (scene_) {
        scene_->hideCurrentInfoWidgetIfNeed();
    }
    float t = 0;
    while (t < 1 && scene_) {
        co_await nextFrame();
        t = std::min(t + Time::deltaTime() / DURATION_SECONDS, 1.0f);
        // Eases in and out: a quarter of the time gives about 0.16 of the way, half the time gives
        // exactly half.
        const float eased = t * t * (3 - 2 * t);
        const float offset = from + (to - from) * eased;
        scene_->scrollView->scrollTo(offset);
        // The offset falls during the journey, so a prize is reached once the view is at or below
        // its offset. This relies on offsets that grow with the prize index, and at most one prize
        // is shown per frame.
        if (next >= 0 && offset <= offsets[static_cast<size_t>(next)]) {
            showPrize(next);
            --next;
        }
    }
    if (scene_) {
        scene_->hideCurrentInfoWidgetIfNeed();
    }
    takeAndCall(onFinish_);
}

void BonusCollectionTutorial::start(GameScene& parentScene, CallbackVoid callback) {
    auto* scene = dynamic_cast<BonusCollectionScene*>(&parentScene);
    auto* animation = scene ? scene->node().findFirst<BonusCollectionTutorialScrollAnimation>() : nullptr;
    // The level list must not be empty, since both the target offset and the arrow use its first
    // button.
    if (!animation || scene->levelButtons().empty()) {
        Log::error("The campaign's tour has no scene to play on");
        takeAndCall(callback);
        return;
    }
    auto tour = std::make_shared<BonusCollectionTutorial>();
    tour->blockGUI_ = std::make_unique<BlockGUI>(scene->node());
    tour->parent_ = scene;
    tour->callbackOnFinish_ = std::move(callback);

    ScrollView& view = *scene->scrollView;
    const float end = view.range();
    const float start = scene->offsetCentring(*scene->levelButtons().front()->heroPosition);
    std::vector<float> offsets;
    for (const BonusEventPrize* prize : scene->prizes()) {
        offsets.push_back(scene->offsetCentring(prize->node()));
    }
    // The view must already stand at the end, because the routine shows the last prize there
    // before its first scroll.
    view.scrollTo(end);
    animation->start(*scene, end, start, std::move(offsets), [tour] {
        BonusCollectionScene* parent = tour->parent_.get();
        if (!parent) {
            return;
        }
        BonusLevelButton& first = *parent->levelButtons().front();
        if (auto* arrow = Templates::Instance().create<TutorialArrow>("tutorial-arrow", *parent->tutorialArrowPlace)) {
            arrow->setAngle(0);
            arrow->node().setWorldPosition(first.button->node().worldPosition() + glm::vec2(0, 130));
            // The click may come after the arrow has gone, so the handler keeps a handle and tests
            // it.
            Handle<TutorialArrow> shown = arrow;
            first.button->signalOnClick.add(arrow, [shown] {
                if (shown) {
                    shown->node().destroy();
                }
            });
        }
        tour->blockGUI_->unblockGUI();
        takeAndCall(tour->callbackOnFinish_);
    });
}

} // namespace zovav
