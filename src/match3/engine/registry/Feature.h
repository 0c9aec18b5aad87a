#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zovav {

class AlgorithmExtension;
class JSONObject;
class LevelInfo;

/// Names that level files may use, with their ids.
using NameMap = std::vector<std::pair<std::string, int>>;
/// Reads a feature's own keys of a level.
using LevelReader = std::function<void(LevelInfo& level, const JSONObject& json)>;
using AlgorithmExtensions = std::vector<std::unique_ptr<AlgorithmExtension>>;

/// One thing that a level can contain. Registered once, never changed afterwards, and shared by all games.
class Feature {
public:
    virtual ~Feature() = default;

    /// Takes the feature's ids. Called once, at registration.
    virtual void init() {}

    virtual NameMap getColorsMap() const { return {}; }
    virtual NameMap getFruitTypeMap() const { return {}; }
    virtual NameMap getFruitLineDirectionMap() const { return {}; }
    virtual NameMap getAimTaskTagsMap() const { return {}; }
    virtual std::vector<LevelReader> getLevelReaders() const { return {}; }

    /// The rules for one game of the level; none if the level does not use the feature.
    virtual AlgorithmExtensions getAlgorithmExtensions(const LevelInfo& level) const;

    /// The name by which other features, the solver and the presentation find this one.
    virtual std::optional<std::string> getId() const { return std::nullopt; }
    /// Makes the feature take part in a level that has none of its keys.
    virtual void enableFeature(LevelInfo& /*level*/) const {}
};

} // namespace zovav
