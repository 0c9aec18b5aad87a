/*
 * Collects fruits into two-cell pieces and launches a piece when it is full. init makes a Filler
 * record for each piece, the aim hook passes fruits to fill, and showProgress moves the bars when
 * a detonation finishes. The twelfth fruit queues planTakeOff, which moves the bar a last time,
 * fires the line and removes the piece. The count lives in the piece, while the list of fruits not
 * yet shown lives in the record and is emptied by planProgressBarMove.
 */
#include "match3/features/layers/ColorFillerFeature.h"

#include "match3/engine/standard/Default_Lines.h"
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

using enum ColorFillerDirection;

struct ColorFillerMultiLayerInfo {
    int colorFilled = 0;
};

class ColorFiller_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    explicit ColorFiller_AlgorithmExtension(const ColorFillerFeature& kind)
        : Layers_AlgorithmExtension(kind), states_(kind) {}

    void init() override {
        table().forEach([this](const Cell& cell, Point) {
            MultiLayer* piece = getPiece(cell);
            if (piece && piece->layers > 0 && !piece->additionalInfo.has_value()) {
                piece->additionalInfo = ColorFillerMultiLayerInfo{};
                const ColorFillerDirection direction = ColorFillerFeature::getDirection(piece->layers);
                // Code 7 gives colour 2 and East, so the fruits fly to the second cell; North and
                // West use the first.
                const Point mainPoint = piece->points[direction == North || direction == West ? 0 : 1];
                fillers_.push_back({mainPoint, piece->points[1], ColorFillerFeature::getColor(piece->layers), {}});
            }
        });
    }

    void registerHooks(AlgorithmHooks& hooks) override {
        Layers_AlgorithmExtension::registerHooks(hooks);
        clearBeforeEveryRun(hooks, fruitsCollected_);
        hooks.customAimProcessors.push_back(
            [this](int diff, int, FigureDetonation&, Point point, int taskType, int taskTag, bool) {
                return taskType == TaskType::AimFruits ? fill(diff, point, taskTag) : std::nullopt;
            });
        hooks.callbacksDetonationFinish.push_back([this](const SingleDetonation&) {
            showProgress();
            return false;
        });
        hooks.hooksBeforeAnimationStart.push_back(
            [this](int) { core().solver.addSolverStats(ColorFillerStats{fruitsCollected_}, kind().featureName); });
    }

private:
    static constexpr int WAIT_BEFORE_TAKE_OFF = 510;

    struct Filler {
        Point mainPoint; ///< Where the fruits fly to.
        Point texturePoint;
        int color;
        PointList unshownFruits; ///< Where the fruits were that the progress bar does not show yet.
    };

    std::optional<AimTaskCollected> fill(int diff, Point fruitPoint, int color) {
        for (Filler& filler : fillers_) {
            // A record stays in the list after its piece has left the board, so the piece is
            // looked up anew each time.
            const Cell& cell = table().at(filler.mainPoint);
            MultiLayer* piece = getPiece(cell);
            if (filler.color != color || !piece || !cell.canDetonateCell()) {
                continue;
            }
            int& colorFilled = piece->info<ColorFillerMultiLayerInfo>()->colorFilled;
            // A full filler is only waiting for its take-off, so a thirteenth fruit goes to the
            // next filler of the colour or to none.
            if (colorFilled == ColorFillerFeature::MAX_AIM_NUMBER_TO_TAKE_OFF) {
                continue;
            }
            ++fruitsCollected_;
            // Without a recorded point showProgress has nothing to send, so a simulation plans no
            // bar move there.
            if (!isSimulation()) {
                filler.unshownFruits.push_back(fruitPoint);
            }
            // Together with the check above, the equality lets a filler queue its take-off once,
            // when the count goes from 11 to 12.
            if (++colorFilled == ColorFillerFeature::MAX_AIM_NUMBER_TO_TAKE_OFF) {
                // The action holds a reference into fillers_, so the vector must not grow before
                // it runs; only init adds to it.
                core().detonation.addDelayedAction([this, &filler] {
                    planTakeOff(filler);
                    return true;
                });
            }
            return fruitFliesTo(filler.mainPoint, diff);
        }
        return std::nullopt;
    }

    void showProgress() {
        for (Filler& filler : fillers_) {
            if (!filler.unshownFruits.empty()) {
                FigureDetonation info = FigureDetonation::createFromPoint(algorithm(), filler.mainPoint);
                planProgressBarMove(filler, info);
                core().calculateDetonation.sendToAnimation(info);
            }
        }
    }

    /// Returns the time at which the bar moves.
    int planProgressBarMove(Filler& filler, FigureDetonation& info) const {
        const int start = algorithm().taskPlanner.getMinDelayForPoints(filler.unshownFruits, 0);
        const int newFruits = static_cast<int>(filler.unshownFruits.size());
        info.plan(states_.stateMoveProgressBar, filler.texturePoint, 0, start, 0, newFruits, false);
        // Emptied once planned, so the same fruits do not move the bar again when the next
        // detonation finishes.
        filler.unshownFruits.clear();
        return start;
    }

    void planTakeOff(Filler& filler) {
        MultiLayer& piece = *getPiece(table().at(filler.mainPoint));
        // Copied because the report below needs the code after the piece is removed.
        const int code = piece.layers;
        const Point origin = piece.points.front();
        const ColorFillerDirection direction = ColorFillerFeature::getDirection(code);

        FigureDetonation info = FigureDetonation::createFromPoint(algorithm(), origin);
        // A bar that moves at 300 gives a take-off at 810, so the take-off follows the last bar
        // move.
        const int delay = planProgressBarMove(filler, info) + WAIT_BEFORE_TAKE_OFF;
        info.plan(states_.statePerformTakeOff, origin, 0, delay, 0, TakeOffParams{direction, filler.texturePoint},
                  false);

        LineDetonationInfo line;
        line.lineDirection = direction == East || direction == West ? StandartFruitLineDirection::Horizontal
                                                                    : StandartFruitLineDirection::Vertical;
        combos().lines().addLineSplashIfCan(delay, info, origin, line);

        // The code is passed as the number of layers to take, so the piece goes whole: code 7
        // takes 7 and reports -7.
        removeMultiLayerIternal(delay, info, origin, piece, code);
        reportLayerChange(-code);
        core().calculateDetonation.sendToAnimation(info);
    }

    const ColorFillerFeature& states_;
    std::vector<Filler> fillers_;
    int fruitsCollected_ = 0;
};

} // namespace

void ColorFillerFeature::init() {
    StandartLayers::init();
    stateTakeOffTag = stateId_.createTag();
    statePerformTakeOff = stateId_.createState(stateTakeOffTag);
    stateMoveProgressBar = stateId_.createState(stateTakeOffTag);
}

int ColorFillerFeature::getRotationByDirection(ColorFillerDirection direction) {
    switch (direction) {
        case West: return 90;
        case South: return 180;
        case East: return 270;
        // North needs no turn and is left to the default.
        default: return 0;
    }
}

std::unique_ptr<AlgorithmExtension> ColorFillerFeature::createRules() const {
    return std::make_unique<ColorFiller_AlgorithmExtension>(*this);
}

} // namespace zovav
