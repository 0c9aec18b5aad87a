#pragma once

#include "framework/core/Signal.h"
#include "framework/util/Point.h"
#include "match3/engine/board/GameMove.h"
#include "match3/engine/plan/DetonationRecords.h"
#include "match3/engine/plan/StateChange.h"

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

namespace zovav {

class Feature;
class GameStatus;
class LevelInfo;
class Table;

/// All that the rules know of the presentation. This base shows nothing and never ends a plan.
class AnimationInterface {
public:
    Signal<> signalAnimationStarted;  ///< Raised by the rules just before a plan plays.
    Signal<> signalAnimationFinished; ///< Raised by the rules after it, unless the bonus or a dead board ended play.

    virtual ~AnimationInterface() = default;

    /// From the level scene, before it attaches the presentation.
    virtual void setContentSize(Size /*size*/) {}

    // Called in this order when the presentation is attached.

    /// The features that take part in the level, in registration order and the core first.
    virtual void registerExtensions(std::span<const Feature* const> /*features*/) {}
    virtual void setTable(const Table& /*table*/, const LevelInfo& /*level*/) {}
    /// The callback for when the plan's end marker is reached.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overriders keep it
    virtual void setAnimationEndCallback(std::function<void()> /*callback*/) {}
    virtual void setGameStatus(GameStatus& /*status*/) {}

    /// The board is filled and its opening plan has been handed over.
    virtual void init() {}

    // NOLINTNEXTLINE(performance-unnecessary-value-param): overriders keep it
    virtual void addStateChange(StateChange /*change*/) {}
    /// The plan is complete: play it.
    virtual void startAnimation() {}
    /// Every score as it is calculated, without the cap.
    virtual void addScoreSolver(int /*score*/) {}

    virtual void setHintInfo(const std::optional<GameMove>& /*move*/) {}
    virtual void showHint() {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overriders keep it
    virtual void setCombosInfo(std::vector<HighlightFigureInfo> /*figures*/) {}
    virtual void showCombos() {}
    virtual void showBlockedCell(const ShowBlockedCellInfo& /*info*/) {}

    /// The cell under a position in the board's own pixels.
    virtual Point getTouchPoint(glm::vec2 /*position*/) const { return {0, 0}; }
};

} // namespace zovav
