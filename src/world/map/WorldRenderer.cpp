/*
 * Turns a copy of the world's records into nodes under this one, either over many frames or in a
 * single call. Both ways go through the same steps: prepare the copy, make the groups from the
 * root down, finish the baked backing, set borders, day and characters, and last show the timers.
 * The records in `world_` point at the nodes made for them, and those pointers also tell what has
 * been drawn already. Groups hidden by their parent's state are left out at first and can be made
 * later through `drawGroup`. `destroyWorld` ends a drawing in progress by raising `generation_`,
 * which the suspended routine compares with the number it started from.
 */
#include "world/map/WorldRenderer.h"

#include "backend/client/Api.h"
#include "framework/loading/LoadingTaskList.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/loading/LoadingTimer.h"
#include "framework/util/Rounding.h"
#include "shell/tween/UTweenManager.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/ClickAction.h"
#include "world/map/GroupStates.h"
#include "world/map/HeuristicSorting.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"
#include "world/map/MapSpriteAnimation.h"
#include "world/map/SnapshotPanel.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldStateInfo.h"
#include "world/map/buildings/BuildingBase.h"
#include "world/map/buildings/BuildingWidgets.h"
#include "world/map/config/MapConfig.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/TasksActionViewer.h"
#include "world/tasks/dialogs/FloatingDialogViewer.h"

#include <fmt/format.h>

namespace zovav {
namespace {

constexpr std::string_view kTimerTemplate = "building-timer";
constexpr std::string_view kEditingArrowTemplate = "editing-arrow";
/// Over every map object, whose depths stay within a tenth of this.
constexpr int kWorldUIDepth = 1'000'000'000;

using AnimationType = TransitionConfig::TransitionAnimationType;

TransitionConfig simpleTransition(AnimationType animationType, TransitionConfig::RedrawMode redrawMode) {
    TransitionConfig config = TransitionConfig::createDecorSimpleTransition();
    config.animationType = animationType;
    config.redrawMode = redrawMode;
    return config;
}

/// Slices a routine to the frame's loading budget.
Routine pauseIfDue() {
    // Goes straight on while the frame still has budget. When it does wait, the world may be gone
    // afterwards.
    if (LoadingTimer::isTimeForPause()) {
        co_await LoadingTimer::getPauseBreak();
    }
}

/// A little more than the footprint of a flat object, which is all of its picture that can be ground: the rest of
/// a tile's rectangle is clear, and would only cost the filling of screens of nothing. Opaque ground is cut at its
/// footprint exactly, so that tiles meet edge to edge and no pixel is filled twice. Objects that stand have none.
std::vector<glm::vec2> groundOutline(const SerObject& object) {
    const float margin = object.ground ? 1.0f : 1.1f;
    if (object.size.y > 0) {
        return {};
    }
    // Half the footprint, with the margin: a flat object of 2 by 4 that is not ground gives 1.1
    // and 2.2, and opaque ground gives 1 and 2.
    const glm::vec2 h = glm::vec2(object.size.x, object.size.z) * (margin / 2);
    std::vector<glm::vec2> outline;
    // The corners lie around the origin and not around the object's position, which goes to the
    // backing separately.
    for (const glm::vec2 corner : {glm::vec2{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}) {
        const glm::vec3 scene = Isometric::IsoToScreen({corner.x, 0, corner.y});
        outline.emplace_back(scene.x, scene.y);
    }
    // Counter-clockwise on the screen.
    float area = 0;
    // The sum of cross products is twice the signed area. The corners (0,0), (1,0), (1,1), (0,1)
    // give 2 and stay as they are; in the opposite order they give -2 and are reversed.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    return outline;
}

} // namespace

// Null for a group without a world, or one whose world has no renderer of this type.
WorldRenderer* WorldRenderer::of(const SerGroup& group) {
    const SerWorld* world = group.world();
    return world ? dynamic_cast<WorldRenderer*>(world->worldRenderer.get()) : nullptr;
}

const Sprite* WorldRenderer::mapSprite(const std::optional<std::string>& name) {
    if (const MapConfig* config = MapConfig::Instance()) {
        // The map's own config comes before the atlas and is asked even when there is no name; the
        // atlas needs one.
        if (const Sprite* sprite = config->mapSprites.getValue(name)) {
            return sprite;
        }
    }
    return name ? Atlas::Instance().find(*name) : nullptr;
}

void WorldRenderer::setWorldState(std::shared_ptr<const IWorldStateInfo> state) {
    worldState_ = std::move(state);
    // A map without a state allows clicks. Objects take this flag as they are drawn, so a later
    // change does not reach those already made.
    areClicksAllowed = !worldState_ || worldState_->areClicksAllowed();
}

void WorldRenderer::onEnable() {
    // A finished day moves the borders and brings the groups of the next one out of the dark.
    Api::Instance().signalPlayerUpdated.add(this, [this](const Player&) {
        // Another player's map must not follow this player's days. A map still being drawn is left
        // alone too, since its drawing sets the day at its end.
        if (drawn_ && worldState_ && worldState_->isCurrentPlayerMode()) {
            setDayId(WorldHolder::Instance().getCurrentDayId(worldState_->getCompletedTasks()));
        }
    });
}

void WorldRenderer::onDisable() {
    Api::Instance().signalPlayerUpdated.remove(this);
}

UTweenManager& WorldRenderer::tweenManager() {
    if (!tweens_) {
        tweens_ = &node().ensure<UTweenManager>();
    }
    return *tweens_;
}

IsoBacking& WorldRenderer::baker() {
    if (!baker_) {
        baker_ = &node().addChild("backing").add<IsoBacking>();
    }
    return *baker_;
}

IsoInput* WorldRenderer::input() const {
    return node().findAbove<IsoInput>();
}

IsoBacking::BackingNode* WorldRenderer::bakedPiece(const SerObject& object) const {
    // The key is the record's address, so entries are good only as long as the drawn world;
    // `destroyWorld` clears them together.
    const auto found = bakedPieces_.find(&object);
    return found == bakedPieces_.end() ? nullptr : found->second;
}

// Drawing

LoadingTaskPtr WorldRenderer::getDrawAllWorldLoadingTask(std::shared_ptr<const IWorldStateInfo> newWorldState) {
    setWorldState(std::move(newWorldState));
    const WorldHolder& holder = WorldHolder::Instance();
    // States and day are worked out now, not when the task runs. The state is dereferenced here,
    // so this overload must not be given null.
    return getDrawAllWorldLoadingTask(holder.world.get(), holder.getDrawnWorldState(*worldState_),
                                      holder.getCurrentDayId(worldState_->getCompletedTasks()));
}

LoadingTaskPtr WorldRenderer::getDrawAllWorldLoadingTask(const SerWorld* world, StateTable states, int day) {
    return LoadingTaskCoroutine::create(
        [this, world, states = std::move(states), day](CallbackPercents percents) {
            // The drawing writes states and node pointers into its records, so it gets a clone and
            // the holder's world stays as it was read. `world` itself is captured as a plain
            // pointer and has to live until the task starts.
            return drawAllWorldAsync(world && world->root ? world->clone() : nullptr, states, day, std::move(percents));
        },
        this);
}

Routine WorldRenderer::drawAllWorldAsync(std::unique_ptr<SerWorld> copy, StateTable states, int day,
                                         CallbackPercents percents) {
    co_await nextFrame();
    const CallbackPercents copying = LoadingTaskList::createModifiedPercent(percents, 0, 5);
    const CallbackPercents drawing = LoadingTaskList::createModifiedPercent(percents, 5, 90);
    // With a map present or under way, or nothing to draw, the task completes at once and leaves
    // things as they are.
    if (drawn_ || drawing_ || !copy) {
        percents(100);
        co_return;
    }
    drawing_ = true;
    copying(100);
    co_await pauseIfDue();
    prepareToDrawWorld(std::move(copy), states);
    // Removing the world while it is drawn ends the drawing.
    const int generation = generation_;
    co_await pauseIfDue();
    co_await drawGroupAsync(*world_->root, drawing, AnimationType::NoAnimation, generation);
    if (generation != generation_) {
        drawing_ = false;
        co_return;
    }
    co_await pauseIfDue();
    bakeWorld();
    co_await pauseIfDue();
    finishWorldDrawing(day);
    // This is 90 for the whole task; the last ten come after the timers.
    drawing(100);
    co_await pauseIfDue();
    drawing_ = false;
    // The world may have been removed during the last wait, and then it must not count as drawn.
    drawn_ = generation == generation_;
    // Once drawn, with its characters placed, so that the timers' little scenes can play on it.
    if (drawn_) {
        drawTimers();
    }
    percents(100);
}

void WorldRenderer::drawWorld(std::unique_ptr<SerWorld> newWorld, const StateTable& states, int day) {
    if (!newWorld || !newWorld->root) {
        return;
    }
    // Unlike the routine, this replaces a world that is already there.
    prepareToDrawWorld(std::move(newWorld), states);
    drawGroup(*world_->root);
    bakeWorld();
    finishWorldDrawing(day);
    drawn_ = true;
    drawTimers();
}

void WorldRenderer::prepareToDrawWorld(std::unique_ptr<SerWorld> newWorld, const StateTable& states) {
    // Must come before the new world is stored, because it resets `world_`. The counters restart
    // so that node names begin again at 0.
    destroyWorld();
    group_id_ = 0;
    object_id_ = 0;
    world_ = std::move(newWorld);
    world_->worldTransform = &node();
    // `of` finds the renderer through this link.
    world_->worldRenderer = this;
    // Before any node is made, because the state decides which groups are made and which sprite an
    // object gets.
    WorldHolder::applyWorldState(*world_, states);
    // Whose map it is says where its characters start; a map drawn for no one keeps what its copy says.
    if (worldState_) {
        world_->heroSpawningPoints =
            WorldHolder::Instance().getHeroSpawningPoints(worldState_->getCompletedTasks(), *worldState_);
    }
}

Routine WorldRenderer::drawGroupAsync(SerGroup& group, CallbackPercents percents, AnimationType animated,
                                      int generation) {
    TransitionConfig config = simpleTransition(animated, TransitionConfig::RedrawMode::Redraw);
    if (!drawInternalPartOfGroup(group, config)) {
        co_return;
    }
    if (group.childGroups.empty()) {
        percents(100);
        drawGroupChildObjects(group);
        finishGroupDrawing(group, config);
        co_return;
    }
    const auto count = static_cast<double>(group.childGroups.size());
    for (std::size_t i = 0; i < group.childGroups.size(); ++i) {
        // Both ends come from the same formula, so neighbouring shares meet without a gap: three
        // children get 0 to 33, 33 to 67 and 67 to 100.
        const int from = roundToInt(100 / count * static_cast<double>(i));
        const int to = roundToInt(100 / count * static_cast<double>(i + 1));
        co_await pauseIfDue();
        // `group` belongs to the world being drawn. After a removal it no longer exists, so it
        // must not be touched again.
        if (generation != generation_) {
            co_return;
        }
        co_await drawGroupAsync(*group.childGroups[i], LoadingTaskList::createModifiedPercent(percents, from, to),
                                AnimationType::NoAnimation, generation);
        if (generation != generation_) {
            co_return;
        }
    }
    drawGroupChildObjects(group);
    finishGroupDrawing(group, config);
}

// Makes a group with its contents, the child groups before its own objects. The given config
// applies to this group alone; its children are drawn with the default one, without animation.
void WorldRenderer::drawGroup(SerGroup& group, const TransitionConfig* given) {
    TransitionConfig config =
        given ? *given : simpleTransition(AnimationType::NoAnimation, TransitionConfig::RedrawMode::Redraw);
    if (!drawInternalPartOfGroup(group, config)) {
        return;
    }
    for (const auto& child : group.childGroups) {
        drawGroup(*child);
    }
    drawGroupChildObjects(group);
    finishGroupDrawing(group, config);
}

// Returns true only when it has just made the group's node, and the caller then has to fill and
// finish it. False means that there is nothing to fill: the group is baked, has its node already,
// is hidden by its parent's state, or has a parent without a node.
bool WorldRenderer::drawInternalPartOfGroup(SerGroup& group, const TransitionConfig& config) {
    if (group.bakeGroup) {
        drawBakedGroup(group);
        return false;
    }
    if (group.groupTransform) {
        GroupStates::ensureVisible(group, config);
        return false;
    }
    // A group that its parent's state hides is not made until a change shows it.
    if (group.isConditionalGroup && group.parent && group.visibleInStates &&
        !group.visibleInStates->contains(group.parent->getCurrentTransitionStateOrCurrentState())) {
        return false;
    }
    if (group.parent && !group.parent->groupTransform) {
        const TransitionConfig parentConfig =
            simpleTransition(config.animationType, TransitionConfig::RedrawMode::Redraw);
        drawGroup(*group.parent, &parentConfig);
    }
    Node* parentNode = group.parent ? group.parent->groupTransform.get() : &node();
    // A parent that is itself hidden or baked has no node to hang this one on.
    if (!parentNode) {
        return false;
    }
    Node& made =
        parentNode->addChild(group.statesGroupId ? *group.statesGroupId : fmt::format("group_{}", group_id_++));
    group.groupTransform = &made;
    return true;
}

void WorldRenderer::drawBakedGroup(SerGroup& group) {
    // Marked before the work, so a second request for the group does nothing. A baked group gets
    // no node of its own.
    if (std::exchange(group.isBakedDrawn, true)) {
        return;
    }
    // The whole subtree is baked with it; the children's own flags are not asked.
    for (const auto& child : group.childGroups) {
        drawBakedGroup(*child);
    }
    IsoBacking& backing = baker();
    for (const auto& object : group.childObjects) {
        if (bakedPieces_.contains(object.get())) {
            continue;
        }
        const Sprite* sprite = mapSprite(object->getCurrentSpriteName(""));
        if (!sprite) {
            continue;
        }
        const glm::vec3 scene = Isometric::IsoToScreen(object->position);
        const float z = HeuristicSorting::getZCoordinate(object->sortingAnchor, object->size, object->position);
        const std::vector<glm::vec2> outline = groundOutline(*object);
        // The ground flag is passed on only together with an outline, so a standing object is not
        // baked as ground even if its record says so.
        bakedPieces_[object.get()] = backing.bakeSprite(*sprite, {scene.x, scene.y, z}, object->flipX, object->flipY,
                                                        outline, object->ground && !outline.empty());
        // This keeps `drawObject` from making a node for the same object.
        object->bakedNode = &backing.node();
    }
}

void WorldRenderer::drawGroupChildObjects(SerGroup& group) {
    if (group.childObjects.empty()) {
        return;
    }
    const std::string* state = group.getCurrentState();
    for (const auto& object : group.childObjects) {
        drawObject(*object, state);
    }
}

void WorldRenderer::drawObject(SerObject& object, const std::string* currentState) {
    // An object is drawn once: a node or a baked piece from before ends the call.
    if (object.objectTransform || object.bakedNode || !object.parent) {
        return;
    }
    SerGroup& group = *object.parent;
    if (!group.groupTransform) {
        drawGroup(group);
        if (!group.groupTransform) {
            return;
        }
    }
    Node& made = group.groupTransform->addChild(fmt::format("iso_{}", object_id_++));
    auto& iso = made.add<IsoTransform>();
    auto& picture = made.add<SpriteWidget>();
    // Without a sprite the object still gets its node and its place on the map, but no size from a
    // picture.
    if (const Sprite* sprite = mapSprite(object.getCurrentSpriteName(currentState ? *currentState : ""))) {
        picture.setSprite(sprite);
        made.setSize(sprite->size / Isometric::SpriteUnitsPerSceneUnit);
    }
    picture.setFlip(object.flipX, object.flipY);
    picture.setColor(GroupStates::getBlackColor(object.is_black));
    iso.sprite = &picture;
    iso.sortingAnchor = object.sortingAnchor;
    iso.sortingConstant = object.sortingConstant;
    // Where clicks are not allowed, the record's collider is overruled.
    iso.colliderType = areClicksAllowed ? static_cast<IsoTransform::ColliderType>(object.colliderType)
                                        : IsoTransform::ColliderType::NoCollider;
    iso.setInitialPositionAndSize(object.position, object.size);
    if (iso.colliderType != IsoTransform::ColliderType::NoCollider) {
        iso.updateCollider();
    }
    // From here on the object counts as drawn.
    object.objectTransform = &iso;

    if (object.clickAction && areClicksAllowed) {
        // The records live as long as the drawn world, and their nodes go with it.
        SerObject* target = &object;
        ClickAction& action = ClickAction::attach(object, iso);
        // With no handler set, the result is false.
        action.fallback = [this, target] { return onObjectClick && onObjectClick(*target); };
        action.clickHandler = [this](SerObject& tapped, ClickActionCategory kind) {
            // The characters hear of the tap before the outside listener does.
            heroesController().onObjectClick(tapped, kind);
            if (onObjectKindClick) {
                onObjectKindClick(tapped, kind);
            }
        };
        iso.longClickHandler = [this, target](IsoTransform&) { return onLongClick(*target); };
        iso.touchStartHandler = [this, target](IsoTransform&) { return onTouchStart(*target); };
        iso.touchEndHandler = [this, target](IsoTransform&) { return onTouchEnd(*target); };
        // Ids of 0 and below are not registered. If two objects share an id, the one drawn last is
        // found.
        if (object.clickAction->autoId > 0) {
            drawnClickActionObjects_[object.clickAction->autoId] = &object;
        }
    }
    if (object.spriteAnimation) {
        auto& animation = made.add<MapSpriteAnimation>();
        animation.FPS = object.spriteAnimation->FPS;
        for (const std::string& frame : object.spriteAnimation->sprites) {
            animation.sprites.push_back(mapSprite(frame));
        }
        // Frames whose sprite is not found are dropped, so five names with one unknown play as
        // four frames.
        std::erase(animation.sprites, nullptr);
        animation.visibleInStates = object.spriteAnimation->states;
        animation.setState(currentState ? *currentState : std::string(SerGroup::DefaultState));
        object.spriteAnimationRenderer = &animation;
    }
    BuildingBase::attachBuilding(object, this);
}

void WorldRenderer::finishGroupDrawing(SerGroup& group, TransitionConfig& config) {
    // Objects that grow into a group made just now start from no height.
    const TransitionConfig::RedrawMode saved = std::exchange(config.redrawMode, TransitionConfig::RedrawMode::Skip);
    GroupStates::ensureVisible(group, config);
    // The config is the caller's own, so the change is taken back.
    config.redrawMode = saved;
}

void WorldRenderer::bakeWorld() {
    baker().finishBaking();
}

void WorldRenderer::finishWorldDrawing(int day) {
    // The borders carry the day from which they apply, so they are handed over before the day is
    // set below.
    if (IsoInput* map = input(); map && world_->cameraBorder) {
        std::vector<IsoInput::BorderLine> borders;
        for (const SerCameraBorderInfo& border : *world_->cameraBorder) {
            borders.push_back({static_cast<IsoInput::CameraBorder>(border.type), border.position, border.minDay});
        }
        map->setCameraBorders(std::move(borders));
    }
    setDayId(day);
    heroesController().initMainHero(WorldHerosController::MapInitMode::Async, worldState());
}

WorldRenderer::WorldRenderer() = default;

WorldRenderer::~WorldRenderer() = default;

WorldHerosController& WorldRenderer::heroesController() {
    if (!heroes_) {
        heroes_ = std::make_unique<WorldHerosController>(*this);
        // The day is -1 while none is set, and the characters are told 0 then.
        heroes_->currentDay = [this] { return std::max(day_id_, 0); };
        heroes_->speech = FloatingDialogViewer::mapSpeech(*this);
        heroes_->init();
        // Behind pop-ups the map is a still picture, and its characters wait out of sight.
        if (SnapshotPanel* panel = node().findAbove<SnapshotPanel>()) {
            WorldHerosController* heroes = heroes_.get();
            // A scene hides and holds the characters itself; the pop-up it started from must not let them go.
            panel->isTaskScenePlaying = [] {
                // Looked up at every call rather than kept, since there may be no viewer; then no
                // scene plays.
                const TasksActionViewer* scenes = TasksActionViewer::Instance();
                return scenes && scenes->isPlaying();
            };
            panel->signalOnFreeze.add(heroes, [heroes] {
                heroes->pauseHeroesAnimations();
                heroes->hideAllHeroes();
            });
            // The panel skips this signal if a scene plays as the picture goes, so the characters
            // are not shown in the middle of it.
            panel->signalOnThaw.add(heroes, [heroes] {
                heroes->resumeHeroesAnimations();
                heroes->showAllHeroes();
            });
        }
    }
    return *heroes_;
}

// Widgets over the map

Node& WorldRenderer::worldUIRoot() {
    // Made on first use and kept from one world to the next; `destroyWorld` removes just the
    // widgets in it.
    if (!worldUIRoot_) {
        worldUIRoot_ = &node().addChild("worldUI");
        worldUIRoot_->setDepth(kWorldUIDepth);
    }
    return *worldUIRoot_;
}

BuildingTimer* WorldRenderer::createTimer() {
    return Templates::Instance().create<BuildingTimer>(std::string(kTimerTemplate), worldUIRoot());
}

EditingArrow* WorldRenderer::createEditingArrow() {
    return Templates::Instance().create<EditingArrow>(std::string(kEditingArrowTemplate), worldUIRoot());
}

void WorldRenderer::drawTimers() {
    // A visited friend's map shows none of the player's timers, nor plays their scenes.
    if (!worldState_ || !worldState_->isWorldUIAllowed()) {
        return;
    }
    for (const auto& [groupId, timer] : WorldHolder::Instance().getTimerGroups(worldState_->getCompletedTasks())) {
        showTimer(groupId, timer);
    }
}

void WorldRenderer::showTimer(const std::string& showAtGroupId, const TimerInfo& info) {
    SerGroup* group = getStateGroup(showAtGroupId);
    if (!group) {
        return;
    }
    // The timer is shown whether or not a scene follows. The scene is sought in the ordinary book,
    // where the timers' tasks come from.
    GroupStates::showTimer(*group, info);
    const WorldHolder* holder = WorldHolder::existing();
    if (!info.task || !info.task->timerCustomAction || info.task->timerCustomAction->empty() || !holder ||
        !holder->tasks) {
        return;
    }
    TasksActionViewer* viewer = TasksActionViewer::Instance();
    if (const SerCustomTask* scene = holder->tasks->getCustomTaskById(*info.task->timerCustomAction); scene && viewer) {
        viewer->executeTasks(scene->actions, {});
    }
}

bool WorldRenderer::onTouchStart(SerObject& object) {
    // The arrow appears only over objects whose variant can be changed, the same test that
    // `onLongClick` makes before it opens the choice.
    if (!TaskManager::Instance().getChangeVariationTask(object)) {
        return false;
    }
    GroupStates::createEditingArrow(object);
    return true;
}

bool WorldRenderer::onTouchEnd(SerObject& object) {
    GroupStates::removeEditingArrow(object);
    return false;
}

bool WorldRenderer::onLongClick(SerObject& object) {
    const SerTask* task = TaskManager::Instance().getChangeVariationTask(object);
    TasksActionViewer* viewer = TasksActionViewer::Instance();
    if (!task || !viewer) {
        return false;
    }
    viewer->showChangeVariationForTask(*task, {});
    return true;
}

// Queries

SerGroup* WorldRenderer::getStateGroup(const std::string& id) {
    SerGroup* group = world_ ? world_->getStateGroup(id) : nullptr;
    if (group) {
        // Asking for a group also draws it if it has no node yet. One that its parent's state
        // hides is still returned without a node, so callers must allow for that.
        drawGroup(*group);
    }
    return group;
}

SerObject* WorldRenderer::getIsoById(const std::string& id) const {
    return world_ ? world_->getIdObject(id) : nullptr;
}

SerObject* WorldRenderer::getDrawnClickActionObject(int id) const {
    // Holds objects drawn so far, so one in a group not yet made is not found.
    const auto found = drawnClickActionObjects_.find(id);
    return found == drawnClickActionObjects_.end() ? nullptr : found->second;
}

void WorldRenderer::setDayId(int day) {
    // Without a world the day is not recorded, so the same day still takes effect once there is
    // one.
    if (day == day_id_ || !world_) {
        return;
    }
    day_id_ = day;
    GroupStates::setDayId(*world_->root, day);
    if (IsoInput* map = input()) {
        map->setDay(day);
    }
}

// Tear-down

void WorldRenderer::destroyWorld() {
    // Tells a suspended drawing that its world is gone.
    ++generation_;
    // The characters stand on this world's graph.
    heroes_.reset();
    if (IsoInput* map = input()) {
        // The camera must let go of its target before the nodes are destroyed.
        map->followTransform(nullptr);
    }
    // The root's node takes those of the groups below it along. It is reached through the records,
    // so this comes before they are freed.
    if (world_ && world_->root && world_->root->groupTransform) {
        world_->root->groupTransform->destroy();
    }
    world_.reset();
    drawn_ = false;
    // Makes the next `setDayId` go through, even for the same day as before.
    day_id_ = -1;
    // These tables point into the records just freed.
    drawnClickActionObjects_.clear();
    renderedBuildings.clear();
    bakedPieces_.clear();
    // The backing hangs beside the root group's node, not under it, and needs its own removal.
    if (baker_) {
        baker_->Destroy();
    }
    if (worldUIRoot_) {
        for (Node* widget : worldUIRoot_->children()) {
            widget->destroy();
        }
    }
}

void WorldRenderer::onDestroy() {
    // A drawing that is still suspended must not go on with this component.
    ++generation_;
    heroes_.reset();
}

} // namespace zovav
