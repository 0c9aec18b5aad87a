#pragma once

#include "framework/core/Singleton.h"
#include "framework/json/Json.h"
#include "framework/util/OrderedMap.h"

namespace zovav {

/// Reports one test to the attribution service, under that service's names for it.
struct AbTestAdjustReporting {
    struct VariantsName {
        std::string groupId;
        std::string groupName;
    };

    /// The test's start, or with `stepId` a step of it.
    void report(const std::string& variantId, const std::optional<std::string>& stepId = std::nullopt) const;

    std::string reportEvent = "Adjust:AB_Test";
    std::string testName;
    OrderedMap<std::string, VariantsName> variantNames;
};

/// The variant drawn for each running test, and each test's own bookkeeping. They belong to the install, not to the
/// player, and every change is stored.
class AbTestsManager : public Singleton<AbTestsManager> {
public:
    /// Reads the stored tests, then lets `AbTestRunner` start and stop them.
    void init();

    bool isTestActive(const std::string& testId) const { return record_.activeTests.contains(testId); }
    std::optional<std::string> getTestVariant(const std::string& testId) const;

    /// A copy; empty for a test that has saved none.
    JSONObject getTestArguments(const std::string& testId) const;
    void saveTestArguments(const std::string& testId, const JSONObject& arguments);

    /// Draws and reports a variant, unless the test has one already.
    std::string startTest(const std::string& testId, const std::vector<std::string>& variants,
                          const std::optional<AbTestAdjustReporting>& adjustReporting = std::nullopt);
    void saveTestConversion(const std::string& testId) const { logTestEvent("AB Test Conversion", testId); }
    void stopTest(const std::string& testId);

private:
    struct ActiveTestHolder {
        JSONObject toJSON() const;
        void fromJSON(const JSONObject& json);

        OrderedMap<std::string, std::string> activeTests;
        OrderedMap<std::string, JSONObject> testArguments;
    };

    void logTestEvent(const std::string& name, const std::string& testId) const;
    void saveActiveTests() const;

    ActiveTestHolder record_;
};

} // namespace zovav
