#pragma once

#include "match3/engine/AlgorithmExtension.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/FeatureRecords.h"
#include "match3/engine/plan/FigureDetonation.h"
#include "match3/engine/standard/DefaultClickCombos.h"
#include "match3/features/Hit.h"
#include "match3/features/KindFeature.h"

namespace zovav {

/// The rules of one kind in one game, with the few moves that most kinds share.
class KindRules : public AlgorithmExtension {
public:
    explicit KindRules(const KindFeature& kind) : extensionId_(kind.extensionId), aim_(kind.aimInfo) {}

    int getId() const final { return extensionId_; }

protected:
    /// Pieces that come in colours come in these six, which are numbered from 1 like their layer counts.
    static bool isPieceColor(int color) {
        return color >= StandartFruitColor::Green && color <= StandartFruitColor::Blue;
    }

    /// The colour that a piece of unknown colour takes when it is hit.
    int revealColor(const FigureDetonation& info) const {
        const int color = info.figure.mainColor;
        return isPieceColor(color) ? color : random().pick(core().fruitSpawn.getFruitColorsInt());
    }

    /// A probability of 1 in a level file makes a piece as common as if it were one more colour.
    float toSpawnChance(float probability) const {
        return 1.0f / static_cast<float>(core().fruitSpawn.getColorsCount() + 1) * probability;
    }

    /// Counts one for the kind's aim, if it has one.
    void collectAim(int delay, FigureDetonation& info, Point point, int taskTag = 0) const {
        if (aim_) {
            core().aims.onAimIsCollected(delay, info, point, aim_->taskType, taskTag);
        }
    }

    /// The answer of a piece at `point` that takes a fruit which no aim wanted.
    static std::optional<AimTaskCollected> fruitFliesTo(Point point, int diff) {
        const AimInfo& fruits = TaskType::all()[TaskType::AimFruits - 1];
        return AimTaskCollected{.diff = diff, .isAnimated = true, .info = CustomAimProcessorInfo{point, &fruits}};
    }

    /// Runs `action(delay, info)` at the end of the plan of every player's move that detonated something.
    template <class Action>
    void afterEveryMove(AlgorithmHooks& hooks, Action action) {
        hooks.callbacksDetonationFinish.push_back([this, action](const SingleDetonation& detonation) {
            if (detonation.isUserInitiated() && detonation.hasSomethingDetonated()) {
                FigureDetonation info = FigureDetonation::createEmpty(algorithm());
                action(algorithm().taskPlanner.getLastTaskEndTime(), info);
                core().calculateDetonation.sendToAnimation(info);
            }
            return false;
        });
    }

    /// Makes `memory` last for one run, which also keeps a simulation from leaving anything in it.
    template <class T>
    static void clearBeforeEveryRun(AlgorithmHooks& hooks, T& memory) {
        hooks.callbacksDetonationStart.push_back([&memory](const SingleDetonation&) { memory = T(); });
    }

    /// Wraps `answer(hit)` as one of the engine's calculators.
    template <class Answer>
    static auto calculator(Answer answer) {
        return [answer](int delay, FigureDetonation& info, Point point, Cell& cell, bool isNeighbour) {
            return answer(Hit{delay, info, point, cell, isNeighbour});
        };
    }

    bool isSimulation() const { return core().solver.isSolverStatisticsMode(); }
    bool isMainLevelFinished() const { return core().gameRunner.mainLevelFinished(); }

private:
    int extensionId_;
    const AimInfo* aim_;
};

} // namespace zovav
