/*
 * Formats statistics calls as log lines under one common tag. Parameters go through
 * `parametersText`, which relies on `valueText` to show each value with its type, and the three
 * real payment calls share `logPayment`. Nothing is stored or filtered, so the log follows the
 * order of the calls.
 */
#include "tracking/providers/Statistics2_Log.h"

#include "platform/Log.h"

namespace zovav {

namespace {

// The prefix tells apart values that read the same: the number 5 prints as "(int)5" and the text
// "5" as "(string)5".
std::string valueText(const StatisticsParameters::Value& value) {
    return (std::holds_alternative<int>(value) ? "(int)" : "(string)") + StatisticsParameters::toText(value);
}

// A missing list and an empty one look different: the first gives "NO-PARAMETERS", the second an
// empty text.
std::string parametersText(const OptionalParameters& list) {
    if (!list) {
        return "NO-PARAMETERS";
    }
    // The sum comes first and ends in a tab, to set it off from the pairs. An accumulated 5 and a
    // pair coins=3 give "Sum: (int)5", a tab, then "coins=(int)3" and three spaces.
    std::string text = list->accumulatedValue ? "Sum: " + valueText(*list->accumulatedValue) + "\t" : "";
    for (const StatisticsParameters::Pair& pair : list->values()) {
        text += pair.key + "=" + valueText(pair.value) + "   ";
    }
    return text;
}

// `operation` is the name of the calling method, which is all that tells the three kinds of
// payment apart. The tag is repeated after the line break so that a search for it also finds the
// parameters. A payment without a price leaves that place blank.
void logPayment(std::string_view operation, const RealMoneyPayment& payment, const OptionalParameters& extra) {
    Log::info("[Statistics2] {} {} {} category={}\n[Statistics2] {}", operation, payment.productId,
              payment.price ? payment.price->toString() : "", payment.category, parametersText(extra));
}

} // namespace

void Statistics2_Log::setUserData(const StatisticsUserData& data) {
    // Prints level and launch only; the player id is left out of the line.
    Log::info("[Statistics2] setUserData *** lev={} launch={}", data.level, data.launch);
}

void Statistics2_Log::logLevelUp(int newLevel) {
    Log::info("[Statistics2] logLevelUp {}", newLevel);
}

void Statistics2_Log::logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    logPayment("logRealMoneyPaymentCancel", payment, extra);
}

void Statistics2_Log::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    logPayment("logRealMoneyPaymentInitiated", payment, extra);
}

void Statistics2_Log::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    logPayment("logRealMoneyPayment", payment, extra);
}

void Statistics2_Log::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) {
    // The price is a plain number in the named in-game currency, so it is printed directly, unlike
    // the optional price of a real payment.
    Log::info("[Statistics2] logInnerMoneyPayment {} {} currency={} category={}\n[Statistics2] {}", payment.productId,
              payment.price, payment.currency, payment.category, parametersText(extra));
}

void Statistics2_Log::logFlowPoint(const std::string& category, const std::string& name) {
    Log::info("[Statistics2] logFlowPoint {} {}", category, name);
}

void Statistics2_Log::logLevelWin(int level, const OptionalParameters& extra) {
    Log::info("[Statistics2] logLevelWin {}\t{}", level, parametersText(extra));
}

void Statistics2_Log::logLevelLose(int level, const OptionalParameters& extra) {
    Log::info("[Statistics2] logLevelLose {}\t{}", level, parametersText(extra));
}

void Statistics2_Log::logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) {
    // The duration is printed in full as a 64-bit number of milliseconds, so 1500 reads as
    // "1500ms".
    Log::info("[Statistics2] logFirstSessionStep \n[Statistics2] Step Id: {} \tStep Name: {} \tStep Duration: {}ms",
              stepId, stepName, durationMs);
}

void Statistics2_Log::logEvent(const std::string& name, const OptionalParameters& extra) {
    Log::info("[Statistics2] logEvent {}\t{}", name, parametersText(extra));
}

void Statistics2_Log::logFirstSessionFinish(FirstSessionFinishReason reason, int lastId, const std::string& lastTitle) {
    Log::info("[Statistics2] logFirstSessionFinish {}\n[Statistics2] Step Id: {} \tStep Name: {}",
              reason == FirstSessionFinishReason::Completed ? "Completed" : "Skipped", lastId, lastTitle);
}

void Statistics2_Log::logServiceEvent(const std::string& type) {
    Log::info("[Statistics2] logServiceEvent {}", type);
}

void Statistics2_Log::logAhaMoment() {
    Log::info("[Statistics2] logAhaMoment");
}

void Statistics2_Log::setCustomValue(const std::string& key, const StatisticsParameters::Value& value) {
    // A single value has no list around it, so it goes to `valueText` directly and keeps its type
    // prefix.
    Log::info("[Statistics2] setCustomValue {}\t{}", key, valueText(value));
}

} // namespace zovav
