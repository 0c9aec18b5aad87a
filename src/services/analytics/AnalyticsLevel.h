#pragma once

#include "backend/records/JsonRecord.h"
#include "match3/engine/level/LevelAssistanceType.h"

namespace zovav {

/// One version of one level, as its data names it.
struct LevelVariantId : JsonRecord<LevelVariantId> {
    int levelId = 0;
    std::optional<std::string> version;

    void describe(JsonFields& json) {
        json("level", levelId);
        json("version", version);
    }
};

/// What analytics needs to know of a level that is prepared for play.
struct AnalyticsLevel {
    int displayedLevelId = 0;
    LevelVariantId variant;
    LevelAssistanceType assistanceType = LevelAssistanceType::None;
    AssistanceLevel assistanceLevel = AssistanceLevel::Normal;
    bool isMainLevel = true; ///< Other levels are neither reported nor counted.
};

} // namespace zovav
