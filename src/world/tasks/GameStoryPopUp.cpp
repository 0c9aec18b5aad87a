/*
 * Plays a story of numbered parts on a timer that the player can hurry with taps. `init` collects
 * the hidden parts, then `showNextIntro` reveals one and plans the next until none is left and the
 * pop-up closes. Timers and taps share `revealed_`, and a timer acts only if the part it was
 * planned for is still the next.
 */
#include "world/tasks/GameStoryPopUp.h"

#include "framework/core/EachSecond.h"
#include "shell/tween/UTweenManager.h"
#include "shell/widgets/Buttons.h"
#include "stage/widgets/Label.h"

#include <algorithm>
#include <limits>

namespace zovav {

using Tween = UTweenAction;

PopUpRequest<GameStoryPopUp> GameStoryPopUp::create(GameScene& parent) {
    return openPopUp<GameStoryPopUp>(parent, "GameStoryPopUp");
}

void GameStoryPopUp::init() {
    introParts_.clear();
    // Parts are numbered from 1 without gaps: with part1, part2 and part4, only the first two are
    // found.
    for (int i = 1;; ++i) {
        Node* part = find("part" + std::to_string(i));
        if (!part) {
            break;
        }
        part->setAlpha(0);
        introParts_.emplace_back(part);
    }
    // Every page's line takes the size of the one that shrinks most, so that no page's type stands out.
    std::vector<Label*> lines;
    float size = std::numeric_limits<float>::max();
    for (const Handle<Node>& part : introParts_) {
        if (auto* line = part->find<Label>("line")) {
            lines.push_back(line);
            size = std::min(size, line->fittedFontSize());
        }
    }
    for (Label* line : lines) {
        line->setFontSize(size);
    }
    revealed_.assign(introParts_.size(), false);
    if (auto* button = find<GGButton>("introButton")) {
        button->signalOnClick.add(this, [this] { onTapAnywhere(); });
    }
    if (auto* skip = find<GGButton>("skipButton")) {
        skip->signalOnClick.add(this, [this] { closeSelf(); });
        skip->node().setScale({0.02f, 0.02f});
        runTween(skip->node(), Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.7f, 1)));
    }
}

// `init` must come first: with no parts collected, `getIndex` gives -1 and the first step would
// plan the closing.
void GameStoryPopUp::onStart() {
    PopUp::onStart();
    init();
    showNextIntro(STARTING_DELAY);
}

int GameStoryPopUp::getIndex() const {
    for (size_t i = 0; i < revealed_.size(); ++i) {
        if (!revealed_[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// If the timer waits for index 1 and a tap reveals that part, `getIndex` gives 2 and the old timer
// does nothing.
void GameStoryPopUp::showNextIntro(float delay) {
    const int index = getIndex();
    EachSecond::waitSecondsInObject(this, delay, [this, index] {
        if (hideStarted() || getIndex() != index) {
            return; // a tap has moved the story on and planned its own step
        }
        if (index < 0) {
            // After a last part that fades in, the pop-up closes 0.3 + 1.2 + 2.4 = 3.9 seconds
            // from the start of the fade.
            EachSecond::waitSecondsInObject(this, CLOSING_DELAY, [this] { closeSelf(); });
            return;
        }
        revealed_[static_cast<size_t>(index)] = true;
        if (Node* part = introParts_[static_cast<size_t>(index)].get()) {
            runTween(*part, Tween::FadeToWidget(ONE_DURATION, 1));
        }
        showNextIntro(ONE_DURATION + ONE_DELAY);
    });
}

void GameStoryPopUp::onTapAnywhere() {
    const int index = getIndex();
    if (index < 0) {
        return closeSelf();
    }
    revealed_[static_cast<size_t>(index)] = true;
    if (Node* part = introParts_[static_cast<size_t>(index)].get()) {
        stopTweens(*part);
        part->setAlpha(1);
    }
    showNextIntro(ONE_DELAY);
}

void GameStoryPopUp::closeSelf() {
    // The skip button, a tap and the timer may each get here, but hiding must start only once.
    if (!hideStarted()) {
        hideInitiated();
    }
}

} // namespace zovav
