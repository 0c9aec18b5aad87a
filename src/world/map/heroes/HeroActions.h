#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Object.h"
#include "world/map/walking/WalkController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace zovav {

class Hero3D;
class IsoTransform;
class SerObject;

/// One small act of a character: started once, it reports exactly one result.
class IHeroAction : public std::enable_shared_from_this<IHeroAction> {
public:
    enum class Result { Success = 0, Failed = 1, Canceled = 2 };
    using Callback = std::function<void(Result)>;

    virtual ~IHeroAction() = default;

    /// Nothing without a callback.
    void start(Callback callback);
    /// Ignored once finished.
    void cancel();
    bool isFinished() const { return is_finished; }
    virtual void setTargetHero(Hero3D* hero) { targetHero = hero; }

protected:
    virtual void onActionStart() = 0;
    /// Stops the work and reports.
    virtual void onActionCancel() = 0;
    /// Only the first call reaches the callback.
    void finish(Result result);
    /// Calls `finish` later, if the action is still there then.
    std::function<void(Result)> finishLater();

    Handle<Hero3D> targetHero;

private:
    Callback _callback;
    bool is_finished = false;
};

using HeroActionPtr = std::shared_ptr<IHeroAction>;

/// The map object an action is about, or none.
struct HeroActionParameter {
    SerObject* interactionWith = nullptr;
};

using HeroActionCreator = std::function<HeroActionPtr(const HeroActionParameter&)>;

class HeroAction_Wait : public IHeroAction {
public:
    explicit HeroAction_Wait(float seconds) : seconds(seconds) {}
    float seconds;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

/// An empty name resets the character to idle.
class HeroAction_PlayAnimation : public IHeroAction {
public:
    HeroAction_PlayAnimation(std::string animationName, float transitionTime, bool isInfinite)
        : animationName(std::move(animationName)), transitionTime(transitionTime), isInfinite(isInfinite) {}
    std::string animationName;
    float transitionTime;
    bool isInfinite;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

/// The prop is the name of a template, made in the character's hand.
class HeroAction_PlayAnimationWithObject : public HeroAction_PlayAnimation {
public:
    HeroAction_PlayAnimationWithObject(std::string animationName, std::string objectPrefab, float transitionTime,
                                       bool isInfinite)
        : HeroAction_PlayAnimation(std::move(animationName), transitionTime, isInfinite),
          objectPrefab(std::move(objectPrefab)) {}
    std::string objectPrefab;

protected:
    void onActionStart() override;
};

/// Runs its children in turn; the first that does not succeed ends it with its result.
class HeroAction_List : public IHeroAction {
public:
    explicit HeroAction_List(std::vector<HeroActionPtr> actions) : actions(std::move(actions)) {}
    std::vector<HeroActionPtr> actions;
    std::size_t next_action = 0;

    void setTargetHero(Hero3D* hero) override;

protected:
    void onActionStart() override;
    void onActionCancel() override;

private:
    void runNext();
};

/// Says one line of a phrase list in a bubble; a list that does not exist says nothing and succeeds.
class HeroAction_DialogBatch : public IHeroAction {
public:
    explicit HeroAction_DialogBatch(std::string dialogs) : dialogs(std::move(dialogs)) {}
    std::string dialogs;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

/// Walks to the nearest point of the graph.
class HeroAction_ReturnToTrack : public IHeroAction {
protected:
    void onActionStart() override;
    void onActionCancel() override;
};

/// A pose that lasts through walking, at its own pace; with `planWalking` the planner walks the character at once.
class HeroAction_CustomWalkAnimation : public IHeroAction {
public:
    float speed = -1;
    bool planWalking = false;
    std::string animationName;
    std::string objectPrefab;

protected:
    void onActionStart() override;
    void onActionCancel() override;
};

class HeroAction_ImmediateAction : public IHeroAction {
public:
    explicit HeroAction_ImmediateAction(CallbackVoid actionFn) : actionFn(std::move(actionFn)) {}
    CallbackVoid actionFn;

protected:
    void onActionStart() override;
    void onActionCancel() override { finish(Result::Canceled); }
};

/// Walks to an object or to a point off the graph, or, not animated, stands at the object at once.
class HeroAction_MoveTo : public IHeroAction {
public:
    HeroAction_MoveTo(IsoTransform* target, WalkTargetAction how, bool animated);
    HeroAction_MoveTo(glm::vec3 strict_point, WalkTargetAction how, bool animated);

    /// Where the character is put on arrival.
    void setFinalPosition(glm::vec3 position) {
        finalPosition = position;
        adjustPositionInTheEnd = true;
    }

    Handle<IsoTransform> target;
    bool animated;
    WalkTargetAction action;
    glm::vec3 point{0, 0, 0};
    float distanceToPoint = 0;
    glm::vec3 finalPosition{0, 0, 0};
    bool adjustPositionInTheEnd = false;

protected:
    void onActionStart() override;
    void onActionCancel() override;

private:
    bool hasTarget_;
};

class HeroAction_RotateTo : public IHeroAction {
public:
    explicit HeroAction_RotateTo(glm::vec3 rotateTo) : rotateTo(rotateTo) {}
    glm::vec3 rotateTo;

protected:
    void onActionStart() override;
    void onActionCancel() override { finish(Result::Canceled); }
};

class HeroAction_RotateToCamera : public IHeroAction {
protected:
    void onActionStart() override;
    void onActionCancel() override { finish(Result::Canceled); }
};

/// The usual endings of a character's acts.
class HeroAction {
public:
    /// [action, wait, what follows if given, back to idle].
    static HeroActionPtr appendWaitTime(HeroActionPtr action, float time, HeroActionPtr actionAfterWaitTime = {});
    /// [action, a line of the list, wait, what follows if given, back to idle].
    static HeroActionPtr appendDialog(HeroActionPtr action, const std::string& dialogId, float timeAfterDialog,
                                      HeroActionPtr actionAfterDialog = {});
    /// The line with the given chance, else the wait.
    static HeroActionPtr appendDialogOrWaitTime(HeroActionPtr action, float time, const std::string& dialogId,
                                                float dialogProbability, float dialogTime,
                                                HeroActionPtr actionAfterDialog = {});
    static HeroActionPtr appendReturnToTrack(HeroActionPtr action);
    /// Resets the character and succeeds at once.
    static HeroActionPtr backToIdle();
};

} // namespace zovav
