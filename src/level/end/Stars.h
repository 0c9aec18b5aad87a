#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "shell/skeletal/SkeletalClip.h"
#include "stage/widgets/Label.h"

namespace zovav {

class Player;

/// The player's stars: one for each level passed, less those spent on tasks.
class StarBalance : public Singleton<StarBalance> {
public:
    StarBalance();

    int stars() const { return stars_; }

    /// For whoever spends them: how many of a player's stars are spent. The balance never goes below 0.
    void setSpending(std::function<int(const Player&)> spending);

    Signal<int> signalStarsChanged;

private:
    void refresh();

    std::function<int(const Player&)> spending_;
    int stars_ = 0;
};

/// Keeps its label "value" at the star balance, except while an animation holds it: `<stars-counter/>`.
class StarsQuantityAutoupdate : public Component {
public:
    /// Holds are counted: the label catches up when the last one is released.
    void enableAnimationMode();
    void disableAnimationMode();

    /// These change only the number shown.
    void addCount(int count) { show(starsCount_ + count); }
    void substractCount(int count) { show(starsCount_ - count); }

    Bound<Node> icon{this, "icon"};

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void updateCount();
    void show(int count);

    Bound<Label> starsLabel_{this, "value"};
    int animationModeRequests_ = 0;
    int starsCount_ = 0;
};

/// Flies a star onto the star counter in a second, with a trail of sparkles from its lower edge, and adds it to the
/// count once that second is up. It flies inside this component's node.
class StarsFlyAnimation : public Component {
public:
    struct Params {
        /// How far the flight swings out.
        glm::vec2 starSize{100, 100};
        CallbackVoid onAnimationEnd{};
    };

    /// The star is used up.
    void startFly(Node& star, StarsQuantityAutoupdate& counter, Params params);

protected:
    /// Attributes: `starsClip`, `flySound`, `landSound`.
    void configure(Attributes& attributes) override;

private:
    Routine launchStarAnimation(Handle<Node> star, Handle<StarsQuantityAutoupdate> counter, Params params);
    Routine showStarWay(glm::vec2 start, glm::vec2 middle, glm::vec2 end, float size);

    SkeletalClip starsClip_;
    std::string soundFly_;
    std::string soundLand_;
};

} // namespace zovav
