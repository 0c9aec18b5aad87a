#pragma once

#include "match3/engine/AnimationInterface.h"

namespace zovav {

/// A presentation that shows nothing and ends every plan at once.
class ConsoleAnimation : public AnimationInterface {
public:
    /// The sum of all figure scores, without the cap of a level's score.
    int score() const { return score_; }

    void setAnimationEndCallback(std::function<void()> callback) override { onEnd_ = std::move(callback); }
    void addScoreSolver(int scoreDiff) override { score_ += scoreDiff; }
    void startAnimation() override { onEnd_(); }

private:
    int score_ = 0;
    std::function<void()> onEnd_;
};

} // namespace zovav
