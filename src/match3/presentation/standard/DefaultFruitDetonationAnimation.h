#pragma once

#include "match3/presentation/standard/FruitEffects.h"

namespace zovav {

struct Default_DetonateInfo;

/// Plays what the standard rules plan: pops, rockets, bombs, super fruits, their combinations and the two boosters.
class DefaultFruitDetonationAnimation : public FruitEffects {
public:
    void registerStateListeners(StateRouter& router) override;

private:
    void onDetonate(const StateChange& change);

    void detonateNormal(const StateChange& change);
    void playNormalFruitDetonateSound(const TableSprite& sprite, const Default_DetonateInfo& info);
    void playNormalFruitDetonateAnimation(const TableSprite& sprite, Point point);
    void runDetonateFly(const StateChange& change);
    void changeFruitLineDirection(const StateChange& change);

    void detonateLine(const StateChange& change);
    void stretchLineFruit(int fruitId, int direction);
    void showBombCenterDetonationState(const StateChange& change);
    void detonateBombLine(const StateChange& change);
    void moveSpriteToPoint(const StateChange& change);

    void moveSuperOnReplace(const StateChange& change);
    void detonateSuperCenter(const StateChange& change);
    void runSuperFruitRayAnimation(const StateChange& change);
    void runPulsatingNormalFromSuperFruitAnimation(const StateChange& change);
    void runDisappearNormalFromSuperFruitAnimation(TableSprite& sprite, Point point);
    void detonateSuperReplace(const StateChange& change);
    void detonateSuperSuperCenter(const StateChange& change);

    void showShowelBooster(const StateChange& change);
    void runLineBoosterAnimation(const StateChange& change);
    void showLineBooster(Point from, Point to);

    /// Releases the sprite of a fruit that leaves the board, and returns it. Null for the id 0.
    TableSprite* takeSprite(int fruitId);
    /// The same for a fruit that is to be moved above all others.
    TableSprite* liftSprite(int fruitId);
    void removeAfter(TableSprite& sprite, float delay);
    void shakeAfter(float delay);
    /// Plays a clip in front of every row, for effects that reach far from their cell.
    TableSprite& showWideBlink(const SkeletalClip& clip, Point point, bool accelerated = false);
    void showBlast(Point point, bool accelerated);

    /// The tractors have set off, and the sweep that the rules plan with them is still to come.
    bool isTractorSweepDue_ = false;
    std::vector<Handle<TableSprite>> playingBlasts_;
};

} // namespace zovav
