#pragma once

#include "framework/util/Random.h"
#include "match3/engine/AlgorithmExtension.h"
#include "match3/engine/AlgorithmHooks.h"
#include "match3/engine/level/LevelInfo.h"
#include "match3/engine/plan/TaskPlanner.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zovav {

class AnimationInterface;
class Feature;

/// What the steps and extensions of one game share: the level, its board, chance, the planner and the hooks.
class Algorithm {
public:
    LevelInfo levelInfo; ///< This game's own copy.
    Table& table;        ///< The level's board. A simulation swaps its contents, never the object.
    const LevelAssistanceType assistanceType;
    Random random; ///< All chance in the rules. Nothing else may draw from it.
    AlgorithmHooks hooks;
    TaskPlanner taskPlanner;

    Algorithm(LevelInfo level, LevelAssistanceType assistanceType, std::uint64_t seed);
    Algorithm(const Algorithm&) = delete;
    Algorithm& operator=(const Algorithm&) = delete;
    ~Algorithm();

    /// Makes and initialises the extensions of every feature that the level uses.
    void registerExtensions(VevidOrare3Core& core);

    /// The extension with the id if it is a `T`, else null.
    template <class T>
    T* getExtension(int id) const {
        return dynamic_cast<T*>(findExtension(id));
    }
    /// The features that take part, in registration order and the core first.
    const std::vector<const Feature*>& features() const { return features_; }

    /// A new piece with the game's next id.
    Fruit createFruit(int color, int type, int lineDirection = FruitLineDirection::None) {
        return {counters_.nextFruitId++, color, type, lineDirection};
    }
    int nextDetonationId() { return counters_.nextDetonationId++; }

    /// The presentation; a silent one until `setAnimation`.
    AnimationInterface& animation() const { return *animation_; }
    /// The presentation must outlive its use by the game.
    void setAnimation(AnimationInterface& animation);
    /// Runs the hooks that come before a plan is handed over.
    void prepareForAnimationStart();

private:
    friend class Core_Solver;

    struct Counters {
        int nextFruitId = 10000; ///< Above the ids of pieces from level data.
        int nextDetonationId = 1;
    };

    AlgorithmExtension* findExtension(int id) const;

    Counters counters_;
    std::unique_ptr<AnimationInterface> silentAnimation_;
    AnimationInterface* animation_;
    std::vector<const Feature*> features_;
    std::vector<std::unique_ptr<AlgorithmExtension>> extensions_;
};

} // namespace zovav
