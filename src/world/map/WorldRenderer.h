#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"
#include "framework/loading/LoadingTask.h"
#include "stage/Component.h"
#include "world/map/IsoBacking.h"
#include "world/map/SerWorld.h"
#include "world/map/TransitionConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zovav {

class IWorldStateInfo;
class BuildingBase;
class BuildingTimer;
class EditingArrow;
struct TimerInfo;
class IsoInput;
class IsoTransform;
class UTweenManager;
class WorldHerosController;
struct Sprite;

/// Turns a copy of the world and the states of its groups into the drawn map: one node a group, one a map object,
/// and the baked groups merged into one mesh. The drawing is sliced to the frame's loading budget, so that a
/// loading screen keeps moving. Afterwards it finds groups and objects for others, and draws groups on demand as
/// their states show them.
class WorldRenderer : public Component {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    using StateTable = OrderedMap<std::string, std::string>;

    /// The renderer that draws a group of a drawn world, or null.
    static WorldRenderer* of(const SerGroup& group);

    /// A loading task that draws a copy of the holder's world as `newWorldState` has it: its groups in the states
    /// of its completed tasks, on its current day. Nothing is drawn without a world, nor a second time.
    LoadingTaskPtr getDrawAllWorldLoadingTask(std::shared_ptr<const IWorldStateInfo> newWorldState);
    /// The same for any world, states and day.
    LoadingTaskPtr getDrawAllWorldLoadingTask(const SerWorld* world, StateTable states, int day);
    /// Draws at once.
    void drawWorld(std::unique_ptr<SerWorld> newWorld, const StateTable& states, int day);

    /// Whose map is drawn; null before the drawing.
    const IWorldStateInfo* worldState() const { return worldState_.get(); }
    void setWorldState(std::shared_ptr<const IWorldStateInfo> state);

    /// Draws the group with what lies below it, or shows it when it is drawn already.
    void drawGroup(SerGroup& group, const TransitionConfig* config = nullptr);

    bool drawn() const { return drawn_; }
    /// Changes whenever the drawn world is replaced or removed, so that a late callback can tell.
    int generation() const { return generation_; }
    SerWorld* world() const { return world_.get(); }
    /// The drawn group of that id, drawn and shown; null when the world has none.
    SerGroup* getStateGroup(const std::string& id);
    SerObject* getIsoById(const std::string& id) const;
    /// The object drawn last under that action id, or null.
    SerObject* getDrawnClickActionObject(int id) const;

    /// Puts the task's construction timer over the group, and plays the little scene that the task has for the
    /// while; nothing for a group that the world does not have.
    void showTimer(const std::string& showAtGroupId, const TimerInfo& info);
    /// Widgets over the map, which move and zoom with it; null when their templates are missing.
    BuildingTimer* createTimer();
    EditingArrow* createEditingArrow();
    /// The parent of the widgets over the map, drawn over all of its objects.
    Node& worldUIRoot();
    /// Nodes of the interface over the map, such as the hub's counters and buttons, that its timers keep clear of.
    std::vector<Handle<Node>> panelsOverMap;

    /// Darkens and hides the groups for the day and moves the camera's borders to it; nothing for the day in force.
    void setDayId(int day);
    int dayId() const { return day_id_; }

    /// The buildings of the drawn objects, which tutorials and routes look for by kind.
    std::vector<Handle<BuildingBase>> renderedBuildings;

    /// Taps and presses on the map's objects reach them only where this holds, as on the player's own map.
    bool areClicksAllowed = true;
    /// What a tap on an object with a click action does; it answers whether it was handled.
    std::function<bool(SerObject&)> onObjectClick;
    /// Told of a tap on an object of a kind that heroes react to, such as a bench or the fountain: the heroes are.
    std::function<void(SerObject&, ClickActionCategory)> onObjectKindClick;
    /// A press on decor that the player may choose again shows the editing arrow, and a long one re-opens the
    /// choice. Each answers whether it handled the press.
    bool onTouchStart(SerObject& object);
    bool onTouchEnd(SerObject& object);
    bool onLongClick(SerObject& object);

    /// The picture of a sprite key of the world, from the map's configuration; without one, the sprite of that name.
    static const Sprite* mapSprite(const std::optional<std::string>& name);

    /// The baked piece of an object, or null.
    IsoBacking::BackingNode* bakedPiece(const SerObject& object) const;

    UTweenManager& tweenManager();
    IsoBacking& baker();
    IsoInput* input() const;

    /// Removes the drawn map.
    void destroyWorld();

    /// The characters of the map, made on first use; they are placed whenever the map has been drawn.
    WorldHerosController& heroesController();
    bool hasHeroesController() const { return heroes_ != nullptr; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Routine drawAllWorldAsync(std::unique_ptr<SerWorld> copy, StateTable states, int day, CallbackPercents percents);
    Routine drawGroupAsync(SerGroup& group, CallbackPercents percents,
                           TransitionConfig::TransitionAnimationType animated, int generation);
    void prepareToDrawWorld(std::unique_ptr<SerWorld> newWorld, const StateTable& states);
    bool drawInternalPartOfGroup(SerGroup& group, const TransitionConfig& config);
    void drawBakedGroup(SerGroup& group);
    void drawGroupChildObjects(SerGroup& group);
    void drawObject(SerObject& object, const std::string* currentState);
    void finishGroupDrawing(SerGroup& group, TransitionConfig& config);
    void bakeWorld();
    void finishWorldDrawing(int day);
    void drawTimers();

    std::shared_ptr<const IWorldStateInfo> worldState_;
    std::unique_ptr<SerWorld> world_;
    std::unique_ptr<WorldHerosController> heroes_;
    bool drawn_ = false;
    bool drawing_ = false;
    int day_id_ = -1;
    int generation_ = 0;
    int group_id_ = 0;
    int object_id_ = 0;
    std::map<int, SerObject*> drawnClickActionObjects_;
    std::map<const SerObject*, IsoBacking::BackingNode*> bakedPieces_;
    Handle<IsoBacking> baker_;
    Handle<UTweenManager> tweens_;
    Handle<Node> worldUIRoot_;
};

} // namespace zovav
