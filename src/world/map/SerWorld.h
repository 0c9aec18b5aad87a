#pragma once

#include "framework/core/Object.h"
#include "framework/json/Json.h"
#include "framework/util/OrderedMap.h"
#include "world/map/TransitionConfig.h"
#include "world/map/walking/Graph.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

// The world resource: a tree of groups whose leaves are map objects, with the walk graph and the camera borders.
// The holder's world is never drawn: the renderer draws a copy (`clone`) and fills its run-time fields. Missing
// required keys make the reading throw.
namespace zovav {

class BuildingTimer;
class Component;
class EditingArrow;
class IsoTransform;
class Node;
class SerGroup;
class SerWorld;

/// The kinds of tappable decoration that heroes react to.
enum class ClickActionCategory {
    None = 0,
    Bush = 1,
    Bench_Right = 8,
    Bench_Left = 9,
    Flowers = 10,
    Fountain = 13,
    CatOrchidFoodBowl = 1000,
    ChairForGrandpaTeaing = 1001,
    ChairForGrannyTeaing = 1002,
    CatOrchidBed = 1003,
};

enum class MapBuildingType {
    None = 0,
    GrowUpEventBuilding = 7,
    WendrickName = 8,
    EntranceGate = 9,
    MultipleRewardedVideo = 10,
    DecorDailyBonusOffer = 11,
    DailyBonusEventBuilding = 12,
};

enum class MapAnimationType { None = 0, AppearAnimation = 1 };

/// Marks a map object as the entry of a feature.
struct SerBuilding : JSONSupport {
    int type = 0; ///< A `MapBuildingType`.
    int id = 0;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// A skeletal clip of an object, by kind.
struct SerMapAnimation : JSONSupport {
    int type = 0; ///< A `MapAnimationType`.
    std::optional<std::string> fileName;
    std::optional<std::string> clipName;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// Frames of an object shown one after another, in some states of its group or in all.
struct SerSpriteAnimation : JSONSupport {
    /// The file's value, so 0 when it names none.
    int FPS = 1;
    std::vector<std::string> sprites;
    /// Empty: every state.
    std::vector<std::string> states;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// A point of one border line of the camera, in force from `minDay` on.
struct SerCameraBorderInfo : JSONSupport {
    int type = 0; ///< Top 0, Bottom 1, Left 2, Right 3.
    glm::vec3 position{0, 0, 0};
    int minDay = 0;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

class SerObject : public JSONSupport {
public:
    struct ClickAction : JSONSupport {
        bool defaultAnimationAction = false; ///< A tap bounces the object.
        int customAnimationAction = 0;       ///< A `ClickActionCategory`.
        std::optional<std::string> clickSound;
        std::optional<std::string> clickParticleSystem;
        /// The id by which the walk graph's accessibility table names the object.
        int autoId = 0;

        ClickActionCategory category() const { return static_cast<ClickActionCategory>(customAnimationAction); }

        void fromJSON(const JSONObject& json) override;
        JSONObject toJSON() const override;
    };

    static constexpr int DefaultActionTag = 90600;
    static constexpr int HighlightActionTag = 90601;

    glm::vec3 sortingAnchor{0, 0, 0};
    float sortingConstant = 0;
    int colliderType = 0; ///< An `IsoTransform::ColliderType`.
    std::optional<std::string> spriteName;
    glm::vec3 position{0, 0, 0};
    glm::vec3 size{0, 0, 0};
    // The tables below are shared by every copy.
    std::shared_ptr<const ClickAction> clickAction;
    bool flipX = false;
    bool flipY = false;
    /// Baked ground whose picture covers its whole footprint with opaque pixels ("gr"): laid edge to edge with its
    /// neighbours and drawn without blending.
    bool ground = false;
    std::shared_ptr<const std::vector<SerMapAnimation>> mapAnimations;
    std::shared_ptr<const SerBuilding> building;
    std::shared_ptr<const SerSpriteAnimation> spriteAnimation;
    std::optional<std::string> id;

    // Run time, on a drawn copy.
    SerGroup* parent = nullptr;
    Handle<IsoTransform> objectTransform;
    Handle<Component> spriteAnimationRenderer;
    Handle<Node> bakedNode;
    /// The child of its node that plays its appear clip, made on first use.
    Handle<Node> appearNode;
    bool is_black = false;
    bool isHiding = false;
    /// Over the object while a press on it may re-open its decor choice.
    Handle<EditingArrow> editArrow;

    /// The scene position of `position`, projected once.
    glm::vec3 screenPosition() const;
    /// Objects carry no sprites of their own by state, so this is always "sn".
    const std::optional<std::string>& getCurrentSpriteName(std::string_view currentState) const;
    const SerMapAnimation* getAnimationForType(MapAnimationType type) const;

    /// Run-time fields start empty.
    std::unique_ptr<SerObject> clone() const;

    /// Missing components read as 0.
    static glm::vec3 vector3FromJson(const JSONObject& json);
    static JSONObject vector3ToJson(glm::vec3 vector);

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;

private:
    mutable std::optional<glm::vec3> screenPosition_;
};

class SerGroup : public JSONSupport {
public:
    enum class AdditionalEffect { None = 1, ColorHighlight = 2 };

    static constexpr std::string_view DefaultState = "default";

    std::vector<std::unique_ptr<SerGroup>> childGroups;
    std::vector<std::unique_ptr<SerObject>> childObjects;
    std::optional<std::string> statesGroupId;

    // Derived by `rebuildReferences`: every descendant state or conditional group, deepest first within each child,
    // and every descendant object with an id or a click action, the children's before the group's own.
    std::vector<SerGroup*> stateGroups;
    std::vector<SerObject*> idObjects;
    std::vector<SerObject*> clickActionObjects;

    bool isConditionalGroup = false;
    // Shared by every copy.
    std::shared_ptr<const OrderedSet<std::string>> visibleInStates;
    std::shared_ptr<const OrderedMap<std::string, std::string>> stateIcons;
    std::shared_ptr<const OrderedMap<std::string, float>> transitionStates;
    /// Any "b" key bakes the group, whatever its value.
    bool bakeGroup = false;
    int blackUntilDay = 0; ///< Dark on the days before this one.
    int hideOnDay = 0;     ///< Shown on the days before this one.

    // Run time, on a drawn copy.
    SerGroup* parent = nullptr;
    SerWorld* parentWorld = nullptr; ///< Set on the root only.
    Handle<Node> groupTransform;
    std::string currentState{DefaultState};
    std::optional<std::string> currentTransitionState;
    bool isBakedDrawn = false;
    bool is_black = false;
    AdditionalEffect currentEffect = AdditionalEffect::None;
    /// Over the group while its task's timer runs.
    Handle<BuildingTimer> timer;

    /// The world of the root above, or null.
    SerWorld* world() const;
    /// Of the nearest group from this one up that carries a state.
    const std::string* getCurrentState() const;
    const std::string& getCurrentTransitionStateOrCurrentState() const;
    const std::string* getStateIconSprite(const std::string& stateId) const;
    /// The average of the state groups' centres that are not zero, else of the own objects' positions.
    glm::vec3 getGroupCenter() const;
    /// Depth first; with `only_visible`, only objects already drawn.
    SerObject* getFirstObject(bool only_visible) const;

    static std::string createTransitionState(std::string_view stateId) { return "$transition-" + std::string(stateId); }
    static bool isTechnicalState(std::string_view stateId) { return stateId.starts_with('$'); }
    static TransitionConfig::TransitionAnimationType getAnimationMode(bool animated) {
        return TransitionConfig::getAnimationMode(animated);
    }

    void rebuildReferences();
    /// Run-time fields start fresh.
    std::unique_ptr<SerGroup> clone() const;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

class SerWorld : public JSONSupport {
public:
    /// The resource that the resource build writes it as.
    static constexpr const char* kResource = "world";

    SerWorld() = default;
    SerWorld(SerWorld&& other) noexcept;
    SerWorld& operator=(SerWorld&& other) noexcept;
    SerWorld(const SerWorld&) = delete;
    SerWorld& operator=(const SerWorld&) = delete;

    std::unique_ptr<SerGroup> root;
    // Shared by every copy, so that walkers on any drawn map see one graph.
    std::shared_ptr<Graph> graph;
    std::shared_ptr<GraphAccessibility> graphAccessibility;
    std::shared_ptr<const std::vector<SerCameraBorderInfo>> cameraBorder;

    // Run time.
    Handle<Node> worldTransform;
    Handle<Component> worldRenderer;
    /// By state-group id; a later group with the same id replaces an earlier one.
    OrderedMap<std::string, SerGroup*> stateGroups;
    /// By object id; a later object with the same id replaces an earlier one.
    OrderedMap<std::string, SerObject*> idObjects;
    OrderedMap<std::string, std::string> worldState;
    OrderedMap<std::string, std::string> heroSpawningPoints;

    SerGroup* getStateGroup(const std::string& id) const;
    SerObject* getIdObject(const std::string& id) const;

    /// A copy to draw: its own tree, the shared graph with no walker's route marked.
    std::unique_ptr<SerWorld> clone() const;
    void rebuildReferences();

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

} // namespace zovav
