#pragma once

#include "stage/skeletal/Armature.h"
#include "stage/widgets/Widget.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

class Animator;
class SkeletalFile;

/// Told when a state of an animator is entered, on each frame while it runs, and when it is left.
class AnimatorBehaviour {
public:
    virtual ~AnimatorBehaviour() = default;

    virtual void onStateEnter(Animator& /*animator*/, std::string_view /*state*/) {}
    virtual void onStateUpdate(Animator& /*animator*/, std::string_view /*state*/, float /*seconds*/) {}
    virtual void onStateExit(Animator& /*animator*/, std::string_view /*state*/) {}
};

/// Which motion of a puppet each named state plays. Many states share one motion.
class AnimatorStateTable {
public:
    struct Motion {
        /// The clip's name in both drawings of the puppet.
        std::string clip;
        /// A motion that does not loop holds its last pose.
        bool loop = true;
    };

    void add(std::string state, std::string clip, bool loop = true);
    /// Null for a state the table does not know.
    const Motion* find(std::string_view state) const;
    const std::map<std::string, Motion, std::less<>>& states() const { return states_; }

private:
    std::map<std::string, Motion, std::less<>> states_;
};

/// A character's animation state machine over a 2D puppet. The puppet has two drawings, front three-quarter and back
/// three-quarter, both facing the screen's right; mirrored, they give four facings, which follow the heading and turn
/// through the facings between. A picture with a twin named with `LeftTwin` shows the twin when mirrored. States
/// are played by name, at once or with a cross-fade. The default state is locomotion: its "idle" and "walk" motions
/// mix by the float `WalkSpeed`, 0 standing and 1 at full pace. A prop hangs on the hook, a node that follows the
/// puppet's hand bone; looks swap the pictures of named parts.
class Animator : public Widget {
public:
    static constexpr std::string_view WalkSpeed = "WalkSpeed";
    static constexpr std::string_view IdleMotion = "idle";
    static constexpr std::string_view WalkMotion = "walk";
    /// The bone that props hang on.
    static constexpr std::string_view HandBone = "hand";
    /// A picture's twin for the left facings, which is drawn mirrored in its place.
    static constexpr std::string_view LeftTwin = "-leftward";

    enum class Facing { FrontRight, FrontLeft, BackRight, BackLeft };

    /// The stable id of a state's name.
    static int stateId(std::string_view state);

    /// Each drawing is an armature; a missing back drawing uses the front one. Starts the default state.
    void setPuppet(std::string_view front, std::string_view back);
    /// The table must outlive the animator.
    void setStates(const AnimatorStateTable& table) { table_ = &table; }
    const std::string& defaultState() const { return defaultState_; }

    /// Whether the table knows the state and the puppet has its motion.
    bool hasState(std::string_view state) const;
    /// Starts the state now, `normalisedTime` of the way through its motion. An unknown state is logged and ignored.
    void play(std::string_view state, float normalisedTime = 0);
    /// Fades from what shows now to the state over `seconds` of game time.
    void crossFade(std::string_view state, float seconds);
    const std::string& currentState() const { return current_.name; }
    int currentStateId() const { return stateId(current_.name); }
    bool isIdle() const { return current_.name == defaultState_; }
    bool isBlending() const { return fadeLength_ > 0; }
    /// The fraction of the current state's motion played, counting loops.
    float normalisedTime() const;

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    /// The direction of travel on the screen; the facing changes only past a small margin, turning as it does.
    void setHeading(glm::vec2 screenDirection);
    Facing facing() const { return shown_; }
    /// Whether a change of facing is under way.
    bool isTurning() const { return turnLeft_ > 0; }

    /// Where props hang; made on first use and moved with the hand every frame.
    Node& hook();

    /// A look maps parts (bones with pictures) to the pictures of their displays. Looks are layers: a later
    /// layer wins where two name the same part, and an empty look removes its layer.
    using Look = std::map<std::string, std::vector<std::string>, std::less<>>;
    void setLook(const std::string& layer, Look look);
    /// The first picture that a part wears in the drawing shown now, after the looks; null for none.
    const Sprite* partPicture(std::string_view part) const;

    void addBehaviour(const std::string& state, std::shared_ptr<AnimatorBehaviour> behaviour);

    /// Stage units for one puppet unit.
    float scale = 1;

    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

protected:
    /// Attributes: `front`, `back` and `state`, the default state's name. A template scales the puppet by its node.
    void configure(Attributes& attributes) override;
    void onUpdate(float seconds) override;
    void onDestroy() override;

private:
    struct Drawing {
        const SkeletalFile* file = nullptr;
        SkinData skin;
        std::unique_ptr<Armature> armature;
        int handBone = -1;
    };
    struct Playing {
        std::string name;
        const AnimatorStateTable::Motion* motion = nullptr;
        float time = 0;
    };

    Drawing& shownDrawing();
    const Drawing& shownDrawing() const;
    const AnimationData* animation(Drawing& drawing, std::string_view clip) const;
    void addLayers(Drawing& drawing, const Playing& playing, float weight);
    void enter(std::string_view state, float normalisedTime);
    void rebuildSkins();
    void applyLooks(const ArmatureData& data, SkinData& skin) const;
    void placeHook();
    void callBehaviours(std::string_view state, const std::function<void(AnimatorBehaviour&)>& call);

    const AnimatorStateTable* table_ = nullptr;
    std::string defaultState_ = "idle";
    Drawing front_;
    Drawing back_;
    Drawing frontLeft_;
    Drawing backLeft_;
    Playing current_;
    std::optional<Playing> previous_;
    float fadeLength_ = 0;
    float fadeDone_ = 0;
    std::map<std::string, float, std::less<>> floats_;
    std::vector<std::pair<std::string, Look>> looks_;
    std::multimap<std::string, std::shared_ptr<AnimatorBehaviour>, std::less<>> behaviours_;
    std::vector<Armature::Layer> layers_;

    Facing shown_ = Facing::FrontRight;
    Facing wanted_ = Facing::FrontRight;
    float turnLeft_ = 0;
    Handle<Node> hook_;
};

} // namespace zovav
