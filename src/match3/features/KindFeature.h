#pragma once

#include <string_view>

#include "match3/engine/registry/Feature.h"

namespace zovav {

struct AimInfo;

/// One kind of blocker or special piece. It takes part in the levels that hold a record of it.
class KindFeature : public Feature {
public:
    /// Also the name of the kind's presentation assets and, for a fruit kind, of its type in level files.
    const std::string_view featureName;
    /// What removing the kind counts for, or null.
    const AimInfo* const aimInfo;
    const int extensionId;

    std::optional<std::string> getId() const final { return std::string(featureName); }
    std::vector<LevelReader> getLevelReaders() const final;
    AlgorithmExtensions getAlgorithmExtensions(const LevelInfo& level) const final;
    void enableFeature(LevelInfo& level) const final;

protected:
    /// `aim` names a task type and `product` the kind that this one puts on the board; either may be empty.
    KindFeature(std::string_view name, std::string_view aim, std::string_view product = {});

    /// Reads the kind's keys, and returns whether the level uses it.
    virtual bool readLevelInfo(LevelInfo& level) const = 0;
    virtual std::unique_ptr<AlgorithmExtension> createRules() const = 0;

    static bool isPredefined(const LevelInfo& level, int fruitType);

    /// The slot in which a level keeps the kind's settings.
    const int settingsId_;

private:
    const int levelInfoId_;
    const std::string_view product_;
};

} // namespace zovav
