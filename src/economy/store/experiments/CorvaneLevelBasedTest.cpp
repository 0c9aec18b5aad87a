/*
 * Decides when the player's progress in one running test is worth a report, and sends it. The step
 * and the level tier are kept in memory even while the test is not active, and changes to them
 * lead to reportIfRequired. That method compares both with the highest values stored through
 * AbTestsManager, so old progress is not reported again after a restart. A purchase is reported
 * whatever that comparison says.
 */
#include "economy/store/experiments/CorvaneLevelBasedTest.h"

#include "backend/progress/PlayerProgress.h"
#include "economy/store/experiments/AbTestsManager.h"
#include "economy/store/payments/PaymentsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "tracking/providers/Statistics2_AppsFlyer.h"

namespace zovav {
namespace {

constexpr const char* KEY_CONVERSION = "conversion";
constexpr const char* KEY_LEVEL = "level";

/// The largest tier not above the value, or else the first.
int tierOf(int value, const std::vector<int>& tiers) {
    // The tiers must be sorted upwards and not empty. With tiers 1, 10, 20 a value of 15 finds 20
    // as the first one above it and steps back to 10; a value of 0 has nothing to step back to and
    // takes 1.
    const auto above = std::ranges::upper_bound(tiers, value);
    return above == tiers.begin() ? tiers.front() : *std::prev(above);
}

bool raiseStored(JSONObject& arguments, std::string_view key, int value) {
    if (arguments.hasKey(key) && arguments.getInt(key) >= value) {
        return false;
    }
    arguments.set(key, value);
    return true;
}

} // namespace

CorvaneLevelBasedTest::CorvaneLevelBasedTest(std::string testName, std::string groupName, Scales scales)
    : testName_(std::move(testName)), groupName_(std::move(groupName)), scales_(std::move(scales)),
      currentLevel_(tierOf(playerNextLevel() - 1, scales_.levelTiers)) {}

void CorvaneLevelBasedTest::setNewState(int step) {
    if (step > currentState_) {
        currentState_ = step;
        reportIfRequired(nullptr);
    }
}

void CorvaneLevelBasedTest::logNewPurchase(int step, const InAppProduct& product) {
    currentState_ = std::max(currentState_, step);
    reportIfRequired(&product);
}

void CorvaneLevelBasedTest::logLevelPassed(int level) {
    currentLevel_ = tierOf(level, scales_.levelTiers);
    reportIfRequired(nullptr);
}

void CorvaneLevelBasedTest::reportIfRequired(const InAppProduct* product) const {
    AbTestsManager& tests = AbTestsManager::Instance();
    if (!tests.isTestActive(testName_)) {
        return;
    }
    JSONObject arguments = tests.getTestArguments(testName_);
    // Both values are raised before the condition below, since joining the calls with || would
    // skip storing the level whenever the step had risen.
    const bool stepRose = raiseStored(arguments, KEY_CONVERSION, currentState_);
    const bool tierRose = raiseStored(arguments, KEY_LEVEL, currentLevel_);
    if (product || stepRose || tierRose) {
        tests.saveTestArguments(testName_, arguments);
        report(product);
    }
}

void CorvaneLevelBasedTest::report(const InAppProduct* product) const {
    // Steps count from 1, so with three texts step 3 reads index 2 and step 4 has none.
    if (currentState_ > std::ssize(scales_.conversionStates)) {
        Log::error("Test {}/ Missing conversion ID {}", testName_, currentState_);
        return;
    }
    StatisticsParameters parameters{{"TestName", testName_}, {"Group", groupName_}};
    // A purchase in hand makes the player a payer, whatever the payment history says.
    parameters.setBool("Payer", product || PaymentsManager::hasMadeRealPayments());
    parameters.setString("Conversion", scales_.conversionStates[currentState_ - 1]);
    parameters.setString("Conversion_Metrics", "lvl_" + std::to_string(currentLevel_));
    if (product) {
        parameters.setString("ProductID", product->storeId);
        parameters.setString("ProductValue", product->virtualPrice.amount.toString());
    }
    if (!scales_.rewardedVideoTiers.empty()) {
        const int watched = AnalyticsManager::Instance().getWatchedRewardedCount();
        parameters.setInt("Rv_view", tierOf(watched, scales_.rewardedVideoTiers));
    }
    Statistics2_AppsFlyer::logDirectEvent("SplitTest", parameters);
}

} // namespace zovav
