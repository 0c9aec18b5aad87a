#pragma once

#include "stage/Component.h"
#include "world/map/SerWorld.h"
#include "world/map/heroes/HeroActions.h"

#include <map>
#include <string>
#include <vector>

namespace zovav {

class Animator;
class WalkController;
class WorldHerosController;
class WorldRenderer;
struct SerDialog;

/// The planner's walking policy for a character.
enum class WalkMode { WhenNotBusy = 0, WalkAllTheTime = 1 };

/// Whether an action needs a map object to act on.
enum class HeroActionType { WorldObjectRequired = 0, NoRequirements = 1 };

/// The base of every character on the map: its catalogue of named actions, the reactions it may show to each kind of
/// map object and the acts it does on its own. It runs one action at a time, plays and resets its animations, holds
/// a prop in its hand, hides and shows itself and speaks in a bubble. The concrete characters fill the catalogue.
class Hero3D : public Component {
public:
    static constexpr float TRANSITION_TIME_TO_DEFAULT_STATE = 0.1f;
    static constexpr std::string_view Action_Reset = "Reset";
    static constexpr std::string_view Action_ReturnToTrack = "ReturnToTrack";

    struct SupportedAction {
        HeroActionCreator actionCreator;
        HeroActionType type = HeroActionType::NoRequirements;
    };

    Handle<WalkController> walkContorller;
    Handle<Animator> animator;
    Handle<WorldRenderer> parent;
    /// The planner that made the character, which also gives it a voice.
    Handle<WorldHerosController> controller;
    bool resetActionsOnWalkStart = true;
    WalkMode whenToWalk = WalkMode::WhenNotBusy;

    virtual void init(const std::string& newId);
    const std::string& id() const { return id_; }

    void runHeroActionByName(std::string_view actionId, const HeroActionParameter& parameter,
                             IHeroAction::Callback callback, bool debug = false);
    /// Cancels the active action first, which reports before this one starts.
    void runHeroAction(HeroActionPtr action, IHeroAction::Callback callback);
    /// A reaction to a map object of a kind; true exactly when it succeeded.
    void onWorldObjectClick(SerObject* obj, ClickActionCategory objectType, CallbackSuccess callback);
    void onSelfAction(std::string_view action, CallbackSuccess callback);
    /// Ends the walk with false, then cancels the active action.
    void cancelActiveAction();
    /// Back to idle with empty hands; the active action and a walk go on.
    void resetActions();

    /// Not idle, or an action is active.
    bool isBusy() const;
    bool isWalking() const;
    bool isStateActive(int state_id) const;
    bool isShouldBeIdle() const { return shouldBeIdle_; }
    bool isTemporaryHidden() const { return isTemporaryHidden_; }
    bool canReactToAction(ClickActionCategory action);
    std::vector<std::string> getSelfPerformingActions();
    /// The reactions to that kind of object that can be done now: those needing nothing first, then those needing
    /// an object the character can walk up to.
    std::vector<std::string> getReactionsAbleToPerform(SerObject* obj, ClickActionCategory objectType);
    const IHeroAction* activeAction() const { return active_action.get(); }
    bool hasAction(std::string_view actionId);
    std::vector<std::string> actionIds();

    void setShouldBeIdle(bool value);
    /// Ends a walk in progress, resets the character and hides it.
    void hideTemporary();
    void cancelTemporaryHidden();
    void setTemporarySpeed(float tempSpeed);
    void removeTemporarySpeed() { setTemporarySpeed(-1); }
    void showOneDialogNearMe(const SerDialog* dialog, CallbackSuccess callback);
    void showDialogNearMe(const std::string& dialog_id, CallbackSuccess callback);
    void centerCameraOnMe();
    void rotateToFaceCamera();
    void startPlaying(const std::string& state);
    /// The phrase list for a kind of object, or null.
    const std::string* getDialogBatch(ClickActionCategory type) const;
    Node* heldObject() const { return activeObjectInHook.get(); }

protected:
    friend class HeroAction_PlayAnimation;
    friend class HeroAction_PlayAnimationWithObject;
    friend class HeroAction_CustomWalkAnimation;

    void onCreate() override;
    void onUpdate(float seconds) override;
    void onDestroy() override;

    virtual void initSupportedActions() {}
    /// An empty name resets the character; a time of 0 starts the state once no cross-fade runs.
    virtual void playAnimation(const std::string& animationName, float transitionTime);
    /// 0.3 s after `init`.
    virtual void onAppear() {}
    virtual void onResetActions() {}

    void action(const std::string& actionId, HeroActionCreator fn, HeroActionType actionType);
    void reaction(ClickActionCategory type, const std::string& actionId);
    void selfPerforming(const std::string& actionId);
    void dialogBatch(ClickActionCategory type, const std::string& dialogBatchId);
    static ClickActionCategory getClickActionType(const SerObject* mapObject);
    /// A template's name, or empty to empty the hand. The prop already held is kept.
    Node* addObjectToHook(const std::string& objectPrefab);

private:
    void loadSupportedActions();
    void onWalkStart();

    HeroActionPtr active_action;
    Handle<Node> activeObjectInHook;
    std::string activeObjectInHookSource;
    bool areSupportedActionsLoaded = false;
    bool shouldBeIdle_ = false;
    bool isTemporaryHidden_ = false;
    std::string id_;
    std::map<std::string, SupportedAction, std::less<>> supportedActions;
    std::map<ClickActionCategory, std::vector<std::string>> supportedReactions;
    std::map<ClickActionCategory, std::string> dialogBatchByReaction;
    std::vector<std::string> selfPerformingAction;
    bool hasPendingAnimation = false;
    std::string nextAnimation;
};

/// A character with no acts of its own.
class GenericHero3D : public Hero3D {};

} // namespace zovav
