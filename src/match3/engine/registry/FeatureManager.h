#pragma once

#include "match3/engine/registry/Feature.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

struct AimInfo;

/// Names and their ids. A name keeps the id that it was given first.
class StringToInt {
public:
    void addDictionary(const NameMap& names);
    std::optional<int> getValue(std::string_view name) const;
    /// The first name given to the id.
    std::optional<std::string> invertValue(int id) const;

private:
    NameMap names_;
};

/// The registry of features. It is filled once, before any level is read; after that any thread may read it.
/// The order of registration is the order of level readers and of every hook list.
class FeatureManager {
public:
    StringToInt colorMapping;
    StringToInt fruitTypeMapping;
    StringToInt fruitLineDirectionMapping;
    StringToInt aimTaskTagMapping;

    /// The registry, which from the start holds the core and the standard rules.
    static FeatureManager& Instance();

    /// Calls the feature's `init`, then takes its names and readers.
    void addFeature(std::unique_ptr<Feature> feature);

    const std::vector<std::unique_ptr<Feature>>& features() const { return features_; }
    const std::vector<LevelReader>& getLevelReaders() const { return levelReaders_; }
    /// Null for an unknown id.
    const Feature* findFeature(std::string_view featureId) const;
    /// The id must be registered.
    void enableFeature(LevelInfo& level, std::string_view featureId) const;

    /// The layer kind that the feature registered in its `init`, or 0.
    int getLayerId(std::string_view featureId) const;
    /// The id of the feature that registered the layer kind.
    std::optional<std::string> getLayerName(int layerId) const;

    /// Null, with a logged error, for an unknown name.
    const AimInfo* getTaskTypeByName(std::string_view name) const;

private:
    FeatureManager();

    std::vector<std::unique_ptr<Feature>> features_;
    std::vector<LevelReader> levelReaders_;
    std::map<std::string, const Feature*, std::less<>> featuresIds_;
    StringToInt layerMapping_;
};

} // namespace zovav
