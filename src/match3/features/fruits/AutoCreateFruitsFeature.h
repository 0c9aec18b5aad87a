#pragma once

#include <vector>

#include "match3/features/fruits/CustomFruitFeature.h"

namespace zovav {

/// A piece that falls in among the fruits by chance, and that one hit removes.
class AutoCreateFruitsFeature final : public CustomFruitFeature {
public:
    /// Where the piece leaves a layer of its `product` when it goes.
    enum class Spread { None, OwnCell, Surroundings };

    /// What tells one aim for the piece from another.
    enum class TaskTag { None, Color, LineDirection };

    /// One form in which the piece appears.
    struct Template {
        int color = 0;
        int lineDirection = 0;
    };

    struct Config {
        std::string_view featureName{};
        std::string_view levelInfoField{};
        std::string_view aim{};
        std::string_view product{};
        Spread spread = Spread::None;
        bool removeBottomLayers = true;
        bool joinsGroups = false; ///< If a level gives the piece a colour.
        bool allowDetonation = true;
        bool detonateAsNeigboor = true;
        bool allowAutoReplacement = false; ///< A large group may leave its special fruit in the piece's cell.
        TaskTag taskTag = TaskTag::None;
        std::vector<Template>
            fruitTemplateMultiple{}; ///< Each new piece copies one at random; without any it is plain.
    };

    /// What a level says of the kind.
    struct Settings {
        float probability = 0.0f;
        bool onStart = false;
    };

    const Config config;

    explicit AutoCreateFruitsFeature(const Config& kindConfig);

    void init() override;

    Settings getSettings(const LevelInfo& level) const;

private:
    bool readLevelInfo(LevelInfo& level) const override;
    std::unique_ptr<AlgorithmExtension> createRules() const override;
};

} // namespace zovav
