/*
 * Runs one short dialog at a time in a bubble that follows a character on the map. startDialog
 * leads through a short delay to showNextPhrase, which a timer or a tap calls again until the
 * phrases run out; hideDialog then fades the bubble and finishHiding tells the caller. Delays and
 * fades outlive the dialog that began them, so each captures show_ and compares it before acting.
 * While a dialog is shown, updatePosition runs on each update: it picks a place leaning towards
 * the middle of the allowed zone, then moves it off the character and off the panels.
 */
#include "world/tasks/dialogs/FloatingDialogViewer.h"

#include "framework/core/EachSecond.h"
#include "shell/tween/UTweenManager.h"
#include "stage/input/Collider.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Layouts.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/ShortPhrasesHolder.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/dialogs/MDialogPhraseParser.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

namespace zovav {
namespace {

using Tween = UTweenAction;

/// Room round the text inside the bubble.
constexpr glm::vec2 kPadding{80, 60};
/// The closest the bubble comes to a character, at any zoom.
constexpr float kLeastZoomFactor = 0.3f;
/// Room between a bubble and the character it stands clear of.
constexpr float kFigureGap = 12;
/// Room between a bubble and a panel over the map.
constexpr float kPanelGap = 10;

} // namespace

void FloatingDialogViewer::onCreate() {
    panel_->setAlpha(0);
    if (!input) {
        input = node().findAbove<IsoInput>();
    }
    updatePosition();
    if (auto* skip = skipButton_->component<Collider>()) {
        skip->signalOnClick.add(this, [this] {
            // Taps count only while a dialog is up and not yet fading, so a tap during the fade
            // cannot start it over.
            if (isShown_ && !isHiding_) {
                showNextPhrase();
            }
        });
    }
}

void FloatingDialogViewer::setDepth(int depth) {
    panel_->setDepth(depth);
}

void FloatingDialogViewer::startDialog(SerDialog dialog, IsoTransform& follow, CallbackSuccess callback) {
    if (isHiding_) {
        // The stopped dialog is over as far as its caller goes; its fade must not end this one.
        finishHiding();
    } else if (activeDialog_) {
        activeDialog_.reset();
        // The callback is taken out of the field before it is called, so it cannot be called a
        // second time. This path raises no signalOnDialogFinished.
        if (CallbackSuccess interrupted = std::exchange(dialogCallback_, nullptr)) {
            interrupted(false);
        }
    }
    // From here on, delays and phrase timers of earlier dialogs no longer match and do nothing.
    ++show_;
    activePhrase_ = 0;
    activeDialog_ = std::move(dialog);
    dialogCallback_ = std::move(callback);
    followTransform_ = &follow;
    isShown_ = true;
    showDialog();
}

void FloatingDialogViewer::showDialog() {
    signalOnDialogStarted.raise();
    dialogTextLabel_->setText("");
    EachSecond::waitSecondsInObject(this, START_DELAY, [this, show = show_] {
        if (show != show_ || !isShown_ || isHiding_) {
            return;
        }
        showNextPhrase();
        // A dialog without phrases has already begun to hide inside showNextPhrase; fading in now
        // would work against that fade.
        if (!isHiding_) {
            fadeTo(1, SMOOTH_HIDING_DURATION, nullptr);
        }
        updatePosition();
    });
}

void FloatingDialogViewer::showNextPhrase() {
    if (activeDialog_ && activePhrase_ < static_cast<int>(activeDialog_->phrases.size())) {
        const SerDialogPhrase& phrase = activeDialog_->phrases[static_cast<std::size_t>(activePhrase_)];
        // Advanced before showPhrase, whose timer captures the value. activePhrase_ is therefore
        // the number of phrases shown so far, not the index of the current one.
        ++activePhrase_;
        showPhrase(phrase);
        updatePosition();
    } else {
        hideDialog(SMOOTH_HIDING_DURATION);
    }
}

// Sizes the bubble to the text, so a text of 200 by 40 gives a bubble of 280 by 100. A phrase of
// 30 letters stays for 3 seconds; if a tap moves on sooner, activePhrase_ has changed and the old
// timer does nothing.
void FloatingDialogViewer::showPhrase(const SerDialogPhrase& phrase) {
    const MDialogPhraseParser parsed(phrase, MDialogPhraseParser::Mode::Widgetry);
    dialogTextLabel_->setText(parsed.getFullPhrase());
    dialogBackground_->setSize(glm::round(dialogTextLabel_->textSize() + kPadding));
    // The phrase's own timer moves on only if nothing else has since.
    EachSecond::waitSecondsInObject(this, static_cast<float>(parsed.getLength()) * SECONDS_PER_LETTER,
                                    [this, show = show_, shown = activePhrase_] {
                                        if (show == show_ && shown == activePhrase_ && isShown_ && !isHiding_) {
                                            showNextPhrase();
                                        }
                                    });
}

void FloatingDialogViewer::stopDialogs(float hideDuration) {
    if (!isShown_) {
        return;
    }
    // With the dialog gone, no further phrase can be shown, but the callback stays in place until
    // finishHiding calls it with true.
    activeDialog_.reset();
    dialogTextLabel_->setText("");
    hideDialog(hideDuration);
}

void FloatingDialogViewer::hideDialog(float hideDuration) {
    // Both fields are set before fadeTo, because a duration of zero or less runs the closing
    // function at once, and that function checks them.
    isHiding_ = true;
    hidingShow_ = show_;
    fadeTo(0, hideDuration, [this, show = show_] {
        if (isHiding_ && hidingShow_ == show) {
            finishHiding();
        }
    });
}

// Ends the dialog in a fixed order. isShown_ is cleared before the callback, which may start
// another dialog and set it again; clearing it later would switch that dialog off. The last
// updatePosition then hides the panel, or places it for the new dialog.
void FloatingDialogViewer::finishHiding() {
    isHiding_ = false;
    signalOnDialogFinished.raise();
    isShown_ = false;
    callCallback(true);
    updatePosition();
}

void FloatingDialogViewer::callCallback(bool result) {
    // Reset before the call, so that a dialog started by the callback is not the one erased.
    activeDialog_.reset();
    if (CallbackSuccess callback = std::exchange(dialogCallback_, nullptr)) {
        callback(result);
    }
}

void FloatingDialogViewer::fadeTo(float alpha, float seconds, CallbackVoid done) {
    if (seconds <= 0) {
        // A fade still running would go on changing the alpha set on the next line.
        stopTweens(*panel_);
        panel_->setAlpha(alpha);
        callIfSet(done);
        return;
    }
    auto fade = Tween::FadeToWidget(seconds, alpha);
    restartTween(*panel_, done ? std::move(fade).then(Tween::CallFunc(std::move(done))) : std::move(fade));
}

void FloatingDialogViewer::onUpdate(float) {
    if (isShown_) {
        updatePosition();
    }
}

// Leans the bubble away from the character by an offset that shrinks as the zoom value grows: zoom
// 2 gives k = 0.5, and zoom 5 gives 0.2, raised to 0.3. A zoom of zero or less counts as 1. With k
// = 0.5, d = (0.71, 0.71) and a bubble of 280 by 100, the anchor is about s + (141, 135), and half
// the bubble's size along the same angle moves the centre to about s + (240, 171).
glm::vec2 FloatingDialogViewer::getDialogPosition(glm::vec2 s, glm::vec2 d, float zoom) const {
    const float k = std::max(kLeastZoomFactor, zoom > 0 ? 1 / zoom : 1);
    const glm::vec2 bubble = dialogBackground_->size();
    const glm::vec2 anchor = s + glm::vec2(0, k * 200) + glm::vec2(d.x * k * 400, d.y * k * 100);
    const float angle = std::atan2(d.y, d.x);
    return anchor + glm::vec2(std::cos(angle) * bubble.x * 0.5f, std::sin(angle) * bubble.y * 0.5f);
}

void FloatingDialogViewer::updatePosition() {
    if (!isShown_) {
        panel_->setActive(false);
        return;
    }
    IsoTransform* follow = followTransform_.get();
    if (!follow) {
        // The character has gone: one fade, and the dialog ends as if it had run out.
        if (!isHiding_) {
            hideDialog(SMOOTH_HIDING_DURATION);
        }
        return;
    }
    panel_->setActive(true);
    Node& zone = *dialogAllowedZone_;
    const Rect area = zone.rect();
    const glm::vec2 low = panel_->toLocal(zone.toWorld(area.min));
    const glm::vec2 high = panel_->toLocal(zone.toWorld(area.max));
    const glm::vec2 bubble = dialogBackground_->size();
    const glm::vec2 centre = (low + high) * 0.5f;
    const glm::vec2 s = IsoInput::convertMapToScreenCoordinates(*follow, *panel_);
    // Points from the character towards the middle of the zone: one standing right of the centre
    // gets a bubble leaning left.
    glm::vec2 d{s.x > centre.x ? -1 : 1, s.y > centre.y ? -1 : 1};
    d = glm::normalize(d);
    const IsoInput* map = input.get();
    const glm::vec2 candidate = getDialogPosition(s, d, map ? map->getCameraZoom() : 1);
    // Bounds for the bubble's centre, half its size inside the zone. If the bubble is larger than
    // the zone, most is raised to least so that the clamp keeps a valid range: a zone from 0 to
    // 200 and a width of 280 give 140 for both.
    const glm::vec2 least = low + bubble * 0.5f;
    const glm::vec2 most = glm::max(least, high - bubble * 0.5f);
    const glm::vec2 top = panel_->toLocal(follow->node().toWorld({0, FIGURE_HEIGHT}));
    const glm::vec2 side = panel_->toLocal(follow->node().toWorld({FIGURE_HALF_WIDTH, 0}));
    // The order matters: the figure test works on a place already inside the zone, and the panels
    // are tested last, so they have the final say.
    const glm::vec2 place =
        clearOfPanels(clearOfFigure(glm::clamp(candidate, least, most), {s, top, side}, d.x, least, most), least, most);
    dialogBackground_->setPosition(place);
    // The tail points back at the character from the bubble's nearer lower or upper corner.
    const bool towardsRight = s.x > place.x;
    // Compared with the middle of the figure's height. A bubble of 280 by 100 up and to the left
    // of the character gets its tail at (84, -60), mirrored sideways.
    const bool fromBelow = place.y > (s.y + top.y) * 0.5f;
    tail_->setScale(glm::vec2{towardsRight ? -1.0f : 1.0f, fromBelow ? 1.0f : -1.0f});
    tail_->setPosition(
        {(towardsRight ? 1.0f : -1.0f) * bubble.x * 0.3f, (fromBelow ? -1.0f : 1.0f) * (bubble.y * 0.5f + 10)});
}

glm::vec2 FloatingDialogViewer::clearOfFigure(glm::vec2 place, const Figure& figure, float lean, glm::vec2 least,
                                              glm::vec2 most) const {
    // Leaning from the feet, a bubble would cover a near or tall character's face: it goes above the head, or
    // beside it where the zone has no room above.
    const glm::vec2 half = dialogBackground_->size() * 0.5f;
    const float width = std::abs(figure.side.x - figure.feet.x);
    const float head = figure.head.y;
    // True when the bubble's box overlaps the box from feet to head and half-width to each side.
    const auto covers = [&](glm::vec2 at) {
        return at.y - half.y < head && at.y + half.y > figure.feet.y && std::abs(at.x - figure.feet.x) < half.x + width;
    };
    if (!covers(place)) {
        return place;
    }
    // Lies higher than place whenever the figure was covered, so only the upper bound needs a
    // test. With the head at 300 and a bubble 100 high, the centre goes to 362 and the lower edge
    // to 312.
    const glm::vec2 above{place.x, head + kFigureGap + half.y};
    if (above.y <= most.y) {
        return above;
    }
    // Half a bubble of 140, a figure half-width of 30 and the gap of 12 put the centre 182 from
    // the feet. The side of the lean is tried first; the final clamp keeps the other one in the
    // zone, even at the cost of some overlap.
    const float away = half.x + width + kFigureGap;
    const float first = figure.feet.x + (lean < 0 ? -away : away);
    const float second = figure.feet.x + (lean < 0 ? away : -away);
    const float x = first >= least.x && first <= most.x ? first : second;
    return glm::clamp(glm::vec2{x, place.y}, least, most);
}

glm::vec2 FloatingDialogViewer::clearOfPanels(glm::vec2 place, glm::vec2 least, glm::vec2 most) const {
    std::vector<Rect> covering;
    const auto add = [&](const Node& covered) {
        const Rect world = covered.worldRect();
        const glm::vec2 low = panel_->toLocal(world.min);
        const glm::vec2 high = panel_->toLocal(world.max);
        // The corners are sorted again after the conversion, so the rectangle stays well formed if
        // the panel's space flips an axis.
        covering.push_back(Rect{glm::min(low, high) - kPanelGap, glm::max(low, high) + kPanelGap});
    };
    for (const Handle<Node>& panel : keepClearOf) {
        if (!panel || !panel->isActiveInTree() || panel->effectiveAlpha() <= 0) {
            continue;
        }
        // A layout's own rectangle would also block the empty room beside its shorter items.
        if (panel->component<Layout>() == nullptr) {
            add(*panel);
            continue;
        }
        for (const Node* item : panel->children()) {
            if (item->isActiveInTree() && item->effectiveAlpha() > 0) {
                add(*item);
            }
        }
    }
    const glm::vec2 half = dialogBackground_->size() * 0.5f;
    const auto fits = [&](glm::vec2 at) {
        // A place clamped to a bound lies exactly on it, and rounding must not make it count as
        // outside.
        const float slack = 0.01f;
        if (glm::any(glm::lessThan(at, least - slack)) || glm::any(glm::greaterThan(at, most + slack))) {
            return false;
        }
        const Rect bubble{at - half, at + half};
        return std::ranges::none_of(covering, [&](const Rect& theirs) { return bubble.overlaps(theirs); });
    };
    if (fits(place)) {
        return place;
    }
    // Beside one panel may still be under the next, as below a column's short item and over a long one.
    std::vector<glm::vec2> candidates;
    // Each rectangle offers four places that just clear it, moving along one axis only. Every one
    // is still tested against all the rectangles and the bounds.
    for (const Rect& theirs : covering) {
        candidates.push_back({theirs.min.x - half.x, place.y});
        candidates.push_back({theirs.max.x + half.x, place.y});
        candidates.push_back({place.x, theirs.min.y - half.y});
        candidates.push_back({place.x, theirs.max.y + half.y});
    }
    // The nearest comes first; at equal distance the stable sort keeps the order of insertion, so
    // left goes before right.
    std::ranges::stable_sort(candidates, {}, [&](glm::vec2 candidate) { return glm::length(candidate - place); });
    const auto found = std::ranges::find_if(candidates, fits);
    return found == candidates.end() ? place : *found;
}

HeroSpeech FloatingDialogViewer::mapSpeech(WorldRenderer& renderer) {
    // The functions below may be called long after this one returns, so they hold a handle and
    // look the bubble up at each call instead of keeping a pointer to it.
    Handle<WorldRenderer> map = &renderer;
    const auto viewer = [map]() -> FloatingDialogViewer* {
        WorldRenderer* drawn = map.get();
        IsoInput* input = drawn ? drawn->input() : nullptr;
        return input ? input->node().findFirst<FloatingDialogViewer>() : nullptr;
    };
    HeroSpeech speech;
    speech.pickPhrase = [](const std::string& listId) -> std::optional<SerDialog> {
        const ShortPhraseList* list = ShortPhrasesHolder::Instance().getDialogs(listId);
        return list ? list->getDialog() : std::nullopt;
    };
    speech.showNear = [viewer](Hero3D& hero, const SerDialog& phrase, CallbackSuccess callback) {
        FloatingDialogViewer* bubble = viewer();
        IsoTransform* place = hero.node().component<IsoTransform>();
        if (!bubble || !place) {
            // Answered with false at once, so that a caller waiting for the end of the speech is
            // not left hanging.
            callIfSet(callback, false);
            return;
        }
        bubble->startDialog(phrase, *place, std::move(callback));
    };
    speech.stopAll = [viewer](float seconds) {
        if (FloatingDialogViewer* bubble = viewer()) {
            bubble->stopDialogs(seconds);
        }
    };
    return speech;
}

} // namespace zovav
