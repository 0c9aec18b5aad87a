#pragma once

#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"
#include "services/analytics/AnalyticsLevel.h"

namespace zovav {

struct InAppPrice;

enum class LevelAnalyticsEvent { LevelOpen = 1, LevelWin, LevelLose, LevelAdditionalMoves, Payment };

/// Reports every attempt at a main level to our level-analytics server, for `AnalyticsManager`. A report that cannot
/// be sent is lost.
class LevelAnalyticsManager : public Singleton<LevelAnalyticsManager> {
public:
    Routine init();

    /// An open, a win or a loss.
    void reportSimpleEvent(LevelAnalyticsEvent event, const AnalyticsLevel& level);

    /// These two count against the level that was reported last.
    void logRealMoneyPayment(const InAppPrice& price);
    void logAdditionalMoves();

    /// The assistance last reported; before that, the player's current one.
    AssistanceLevel getPlayerAssist() const;

private:
    JSONObject createDefaultData() const;
    void reportEvent(LevelAnalyticsEvent event, const LevelVariantId& level, AssistanceLevel assistance,
                     const JSONObject& data);
    void updateLastReportedLevel(const LevelVariantId& level);

    LevelVariantId lastReportedLevel_;
    std::optional<AssistanceLevel> lastReportedAssist_;
};

} // namespace zovav
