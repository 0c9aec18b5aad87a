#pragma once

#include <string>
#include <vector>

namespace zovav {

struct InAppProduct;

/// Reports how far the player has come in one running test: the step taken with its offer and the tier of the level,
/// each time one of them rises above what was last reported, and every purchase that the test counts.
class CorvaneLevelBasedTest {
public:
    struct Scales {
        /// The report text of each step; steps count from 1.
        std::vector<std::string> conversionStates;
        std::vector<int> levelTiers;
        /// Empty if the test does not report videos.
        std::vector<int> rewardedVideoTiers{};
    };

    CorvaneLevelBasedTest(std::string testName, std::string groupName, Scales scales);

    const std::string& groupName() const { return groupName_; }

    void onTestStart() { reportIfRequired(nullptr); }
    void setNewState(int step);
    void logNewPurchase(int step, const InAppProduct& product);
    void logLevelPassed(int level);

private:
    void reportIfRequired(const InAppProduct* product) const;
    void report(const InAppProduct* product) const;

    std::string testName_;
    std::string groupName_;
    Scales scales_;
    int currentState_ = 1;
    int currentLevel_ = 0;
};

} // namespace zovav
