/*
 * Keeps the variant drawn for each test, along with the test's saved arguments, in one record that
 * is stored under a single key. init() loads the record and then lets AbTestRunner start and stop
 * tests through startTest() and stopTest(). Changes are made in memory first and then the whole
 * record is queued for writing, so readers see them at once.
 */
#include "economy/store/experiments/AbTestsManager.h"

#include "economy/store/experiments/AbTests.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/Random.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/Statistics2_Adjust.h"

namespace zovav {
namespace {

constexpr const char* STORAGE_KEY = "AbTest::active";

} // namespace

void AbTestAdjustReporting::report(const std::string& variantId, const std::optional<std::string>& stepId) const {
    const VariantsName& variant = variantNames.at(variantId);
    // The test's name carries the group id. A step adds a second parameter whose key includes the
    // group: test "T" with group "g" gives "T_g_status". The variant must have an entry in
    // variantNames.
    StatisticsParameters parameters{{testName, variant.groupId}};
    if (stepId) {
        parameters.setString(testName + "_" + variant.groupName + "_status", *stepId);
    }
    Statistics2_Adjust::logDirectEvent(reportEvent, parameters);
}

// Variants become pairs under "at", such as ["Statue", "with"], and arguments become objects with
// "t" and "v" under "args". fromJSON() reads the same keys, so both must change together.
JSONObject AbTestsManager::ActiveTestHolder::toJSON() const {
    JSONArray variants;
    for (const auto& [testId, variant] : activeTests) {
        variants.Add(JSONArray().Add(testId).Add(variant));
    }
    JSONArray arguments;
    for (const auto& [testId, values] : testArguments) {
        arguments.Add(JSONObject().set("t", testId).set("v", values));
    }
    return JSONObject().set("at", variants).set("args", arguments);
}

void AbTestsManager::ActiveTestHolder::fromJSON(const JSONObject& json) {
    for (const JSONType& element : json.getArray("at").value_or(JSONArray())) {
        const std::vector<std::string> pair = JSONArray::readString(element.toArray());
        // A pair that is too short is skipped, and the rest still load. If an id occurs twice, the
        // later pair wins.
        if (pair.size() >= 2) {
            activeTests[pair[0]] = pair[1];
        }
    }
    for (const JSONType& element : json.getArray("args").value_or(JSONArray())) {
        const JSONObject entry = element.toObject().value_or(JSONObject());
        if (const std::string testId = entry.getString("t").value_or(""); !testId.empty()) {
            testArguments[testId] = entry.getObject("v").value_or(JSONObject());
        }
    }
}

void AbTestsManager::init() {
    record_ = SecuredKeyValue::read(STORAGE_KEY, record_);
    // Must follow the read: with an empty record every test would look undrawn, and players could
    // be given a new variant.
    AbTestRunner::onGameStart();
}

std::optional<std::string> AbTestsManager::getTestVariant(const std::string& testId) const {
    return isTestActive(testId) ? std::optional(record_.activeTests.at(testId)) : std::nullopt;
}

JSONObject AbTestsManager::getTestArguments(const std::string& testId) const {
    return record_.testArguments.contains(testId) ? record_.testArguments.at(testId).clone() : JSONObject();
}

void AbTestsManager::saveTestArguments(const std::string& testId, const JSONObject& arguments) {
    record_.testArguments[testId] = arguments.clone();
    saveActiveTests();
}

std::string AbTestsManager::startTest(const std::string& testId, const std::vector<std::string>& variants,
                                      const std::optional<AbTestAdjustReporting>& adjustReporting) {
    // A test already drawn keeps its variant, so repeated calls neither redraw nor log a second
    // start.
    if (const auto drawn = getTestVariant(testId)) {
        return *drawn;
    }
    std::string variant = URandom::getArrayRandomElement(variants);
    record_.activeTests[testId] = variant;
    saveActiveTests();
    // Has to come after the variant is put in the record, because logTestEvent() looks it up there
    // and logs nothing without it.
    logTestEvent("AB Test Start", testId);
    if (adjustReporting) {
        adjustReporting->report(variant);
    }
    return variant;
}

void AbTestsManager::stopTest(const std::string& testId) {
    // erase() returns 0 for a test that is not active, so stopping it again at each launch writes
    // nothing. The arguments go together with the variant.
    if (record_.activeTests.erase(testId) > 0) {
        record_.testArguments.erase(testId);
        saveActiveTests();
    }
}

void AbTestsManager::logTestEvent(const std::string& name, const std::string& testId) const {
    if (const auto variant = getTestVariant(testId)) {
        Statistics2::logEvent(name, StatisticsParameters{{"test", testId}, {"variant", *variant}});
    }
}

void AbTestsManager::saveActiveTests() const {
    SecuredKeyValue::writeAsyncLater(STORAGE_KEY, record_);
}

} // namespace zovav
