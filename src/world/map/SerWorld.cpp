/*
 * Reads the world's tree from JSON with short keys, writes it back, copies it, and keeps the back
 * pointers and lookup lists derived from it. Reading and cloning finish the children first, then
 * each group gathers their lists into its own, and the world fills its maps last from the root's
 * lists. A clone gets new groups and objects but shares the tables behind shared pointers. The
 * lists and maps hold plain pointers into the tree, so a change to its children or ids calls for a
 * rebuild from that group up to the world.
 */
#include "world/map/SerWorld.h"

#include "framework/json/JsonDictionary.h"
#include "world/map/Isometric.h"

#include <algorithm>

namespace zovav {
namespace {

/// The world cannot be drawn without these, so their absence fails the whole reading.
JSONObject requiredObject(const JSONObject& json, std::string_view key, std::string_view owner) {
    std::optional<JSONObject> value = json.getObject(key);
    if (!value) {
        throw JSONError(std::string(owner) + " has no \"" + std::string(key) + "\" object");
    }
    return *value;
}

// Only the object itself is required: {"x": 2} reads as (2, 0, 0), while a missing object throws.
glm::vec3 requiredVector(const JSONObject& json, std::string_view key, std::string_view owner) {
    return SerObject::vector3FromJson(requiredObject(json, key, owner));
}

// A missing key gives null, which the writers take as a reason to leave the key out again. The
// record is filled before it is handed out as const, because copies of its owner share it
// afterwards.
template <class Record>
std::shared_ptr<const Record> readShared(const JSONObject& json, std::string_view key) {
    const std::optional<JSONObject> object = json.getObject(key);
    if (!object) {
        return nullptr;
    }
    auto record = std::make_shared<Record>();
    record->fromJSON(*object);
    return record;
}

/// A pair list's first elements, for a file that writes [state, 0].
OrderedSet<std::string> readFirstElements(const std::optional<JSONArray>& array) {
    // For example, [["a", 0], ["b", 0], ["c"]] gives a and b: an element with fewer than two
    // entries is passed over. A missing array gives an empty set.
    OrderedSet<std::string> firsts;
    for (const JSONType& element : array.value_or(JSONArray())) {
        if (const auto pair = element.toArray(); pair && pair->Count() >= 2) {
            if (const auto first = pair->getString(0)) {
                firsts.insert(*first);
            }
        }
    }
    return firsts;
}

} // namespace

void SerBuilding::fromJSON(const JSONObject& json) {
    type = json.getInt("t");
    id = json.getInt("id");
}

JSONObject SerBuilding::toJSON() const {
    JSONObject json;
    json.set("t", type).set("id", id);
    return json;
}

void SerMapAnimation::fromJSON(const JSONObject& json) {
    type = json.getInt("at");
    fileName = json.getString("fn");
    clipName = json.getString("cn");
}

JSONObject SerMapAnimation::toJSON() const {
    JSONObject json;
    json.set("at", type).set("fn", fileName).set("cn", clipName);
    return json;
}

void SerSpriteAnimation::fromJSON(const JSONObject& json) {
    FPS = json.getInt("f");
    sprites = JSONArray::readString(json.getArray("sp"));
    states = JSONArray::readString(json.getArray("st"));
}

JSONObject SerSpriteAnimation::toJSON() const {
    JSONObject json;
    json.set("f", FPS).set("sp", JSONArray::toArray(sprites)).set("st", JSONArray::toArray(states));
    return json;
}

void SerCameraBorderInfo::fromJSON(const JSONObject& json) {
    type = json.getInt("t");
    position = requiredVector(json, "p", "a camera border point");
    minDay = json.getInt("m");
}

JSONObject SerCameraBorderInfo::toJSON() const {
    JSONObject json;
    json.set("t", type).set("p", SerObject::vector3ToJson(position)).set("m", minDay);
    return json;
}

void SerObject::ClickAction::fromJSON(const JSONObject& json) {
    defaultAnimationAction = json.getBool("daa");
    customAnimationAction = json.getInt("caa");
    clickSound = json.getString("cs");
    clickParticleSystem = json.getString("cps");
    autoId = json.getInt("i");
}

JSONObject SerObject::ClickAction::toJSON() const {
    JSONObject json;
    json.set("daa", defaultAnimationAction);
    // A missing number reads as 0, so leaving out a 0 loses nothing.
    if (customAnimationAction != 0) {
        json.set("caa", customAnimationAction);
    }
    if (clickSound) {
        json.set("cs", *clickSound);
    }
    if (clickParticleSystem) {
        json.set("cps", *clickParticleSystem);
    }
    if (autoId > 0) {
        json.set("i", autoId);
    }
    return json;
}

glm::vec3 SerObject::vector3FromJson(const JSONObject& json) {
    return {json.getFloat("x"), json.getFloat("y"), json.getFloat("z")};
}

JSONObject SerObject::vector3ToJson(glm::vec3 vector) {
    JSONObject json;
    json.set("x", vector.x).set("y", vector.y).set("z", vector.z);
    return json;
}

// The projection is kept until the next fromJSON, so `position` has to be final before the first
// call. A clone does not take the kept value over and projects its own position anew.
glm::vec3 SerObject::screenPosition() const {
    if (!screenPosition_) {
        screenPosition_ = Isometric::IsoToScreen(position);
    }
    return *screenPosition_;
}

const std::optional<std::string>& SerObject::getCurrentSpriteName(std::string_view) const {
    return spriteName;
}

// The first entry of that type wins. The pointer leads into the shared list, so it is good only as
// long as some object still holds that list.
const SerMapAnimation* SerObject::getAnimationForType(MapAnimationType type) const {
    if (!mapAnimations) {
        return nullptr;
    }
    const auto found = std::ranges::find(*mapAnimations, static_cast<int>(type), &SerMapAnimation::type);
    return found == mapAnimations->end() ? nullptr : &*found;
}

// Copies field by field, so the parent, the handles and the kept projection stay at their
// defaults. A new field that comes from the file has to be added here as well, or drawn maps will
// not have it. Copying a shared pointer shares the record behind it.
std::unique_ptr<SerObject> SerObject::clone() const {
    auto copy = std::make_unique<SerObject>();
    copy->sortingAnchor = sortingAnchor;
    copy->sortingConstant = sortingConstant;
    copy->colliderType = colliderType;
    copy->spriteName = spriteName;
    copy->flipX = flipX;
    copy->flipY = flipY;
    copy->ground = ground;
    copy->position = position;
    copy->size = size;
    copy->clickAction = clickAction;
    copy->building = building;
    copy->mapAnimations = mapAnimations;
    copy->spriteAnimation = spriteAnimation;
    copy->id = id;
    return copy;
}

void SerObject::fromJSON(const JSONObject& json) {
    sortingAnchor = requiredVector(json, "sa", "a map object");
    sortingConstant = json.getFloat("sc");
    colliderType = json.getInt("ct");
    spriteName = json.getString("sn");
    // For these three flags only the presence of the key counts, so "fx": 0 flips as well. The
    // writer matches this by writing 1 or no key.
    flipX = json.hasKey("fx");
    flipY = json.hasKey("fy");
    ground = json.hasKey("gr");
    building = readShared<SerBuilding>(json, "b");
    position = requiredVector(json, "pos", "a map object");
    size = requiredVector(json, "size", "a map object");
    // The position has just been replaced, so a projection of the old one must not be returned.
    screenPosition_.reset();
    clickAction = readShared<ClickAction>(json, "_ca");
    spriteAnimation = readShared<SerSpriteAnimation>(json, "anim");
    // Emptied first, so that an object read a second time does not keep the earlier list when the
    // new record has none.
    mapAnimations = nullptr;
    if (const auto list = json.getArray("_ma")) {
        mapAnimations = std::make_shared<const std::vector<SerMapAnimation>>(JSONArray::read<SerMapAnimation>(list));
    }
    id = json.getString("i");
}

// "sa", "pos" and "size" are written even when they are zero, because fromJSON throws without
// them. Optional records, names and flags are left out when unset.
JSONObject SerObject::toJSON() const {
    JSONObject json;
    json.set("sa", vector3ToJson(sortingAnchor)).set("sc", sortingConstant);
    if (colliderType != 0) {
        json.set("ct", colliderType);
    }
    if (building) {
        json.set("b", building->toJSON());
    }
    if (spriteName) {
        json.set("sn", *spriteName);
    }
    if (flipX) {
        json.set("fx", 1);
    }
    if (flipY) {
        json.set("fy", 1);
    }
    if (ground) {
        json.set("gr", 1);
    }
    json.set("pos", vector3ToJson(position)).set("size", vector3ToJson(size));
    if (clickAction) {
        json.set("_ca", clickAction->toJSON());
    }
    if (mapAnimations) {
        json.set("_ma", JSONArray::toArray(*mapAnimations));
    }
    if (id) {
        json.set("i", *id);
    }
    if (spriteAnimation) {
        json.set("anim", spriteAnimation->toJSON());
    }
    return json;
}

// Climbs one parent at a time, so it depends on the links that rebuildReferences sets. In a tree
// that no world has taken as its root, the top has no world and the result is null.
SerWorld* SerGroup::world() const {
    const SerGroup* group = this;
    while (group->parent) {
        group = group->parent;
    }
    return group->parentWorld;
}

// The state of a group without an id is passed over: inside a group with the id "house", a plain
// subgroup answers with the state of "house". The pointer leads to that group's own string, so it
// shows later changes too. Null means that no group up to the root has an id.
const std::string* SerGroup::getCurrentState() const {
    for (const SerGroup* group = this; group; group = group->parent) {
        if (group->statesGroupId) {
            return &group->currentState;
        }
    }
    return nullptr;
}

const std::string& SerGroup::getCurrentTransitionStateOrCurrentState() const {
    return currentTransitionState ? *currentTransitionState : currentState;
}

const std::string* SerGroup::getStateIconSprite(const std::string& stateId) const {
    if (!stateIcons) {
        return nullptr;
    }
    const auto found = stateIcons->find(stateId);
    return found == stateIcons->end() ? nullptr : &found->second;
}

// The list of state groups holds nested ones beside the groups around them, so a nested centre can
// count more than once. Say A holds B, C stands beside A, B's centre is at x = 4 and C's at x =
// 10. A takes its centre from B, and the group above averages B, A and C: (4 + 4 + 10) / 3 = 6.
glm::vec3 SerGroup::getGroupCenter() const {
    const glm::vec3 zero{0, 0, 0};
    glm::vec3 sum = zero;
    int count = 0;
    for (const SerGroup* group : stateGroups) {
        // Zero stands for "no centre", which is what a group without objects returns. Counting it
        // would pull the average towards the origin.
        if (const glm::vec3 centre = group->getGroupCenter(); centre != zero) {
            sum += centre;
            ++count;
        }
    }
    if (sum == zero) {
        for (const auto& object : childObjects) {
            sum += object->position;
            ++count;
        }
    }
    // A group with neither centres nor objects has a count of 0, and dividing by it would give no
    // usable position.
    return count == 0 ? zero : sum / static_cast<float>(count);
}

SerObject* SerGroup::getFirstObject(bool only_visible) const {
    for (const auto& object : childObjects) {
        if (!only_visible || object->objectTransform) {
            return object.get();
        }
    }
    // The group's own objects come before those of its children, the reverse of the order in
    // `idObjects`.
    for (const auto& child : childGroups) {
        if (SerObject* found = child->getFirstObject(only_visible)) {
            return found;
        }
    }
    return nullptr;
}

// Does not descend: it takes the children's lists as they stand, so each child must have been
// rebuilt before its parent. fromJSON and clone keep to this by finishing every child first. The
// lists are cleared at the start, so a repeated call adds no duplicates.
void SerGroup::rebuildReferences() {
    stateGroups.clear();
    idObjects.clear();
    clickActionObjects.clear();
    for (const auto& child : childGroups) {
        child->parent = this;
        stateGroups.insert(stateGroups.end(), child->stateGroups.begin(), child->stateGroups.end());
        if (child->statesGroupId || child->isConditionalGroup) {
            // The child goes in after its own descendants: with B inside A and C beside A, the
            // order is B, A, C. The pointer is to the group itself and not to its slot in
            // `childGroups`, so it stays good when that vector grows.
            stateGroups.push_back(child.get());
        }
        idObjects.insert(idObjects.end(), child->idObjects.begin(), child->idObjects.end());
        clickActionObjects.insert(clickActionObjects.end(), child->clickActionObjects.begin(),
                                  child->clickActionObjects.end());
    }
    for (const auto& object : childObjects) {
        object->parent = this;
        if (object->id) {
            idObjects.push_back(object.get());
        }
        if (object->clickAction) {
            clickActionObjects.push_back(object.get());
        }
    }
}

// Copies only what the file holds. The copy's root learns its world when
// SerWorld::rebuildReferences runs, so until then world() gives null for the whole copied tree.
std::unique_ptr<SerGroup> SerGroup::clone() const {
    auto copy = std::make_unique<SerGroup>();
    for (const auto& child : childGroups) {
        copy->childGroups.push_back(child->clone());
    }
    for (const auto& object : childObjects) {
        copy->childObjects.push_back(object->clone());
    }
    copy->statesGroupId = statesGroupId;
    copy->isConditionalGroup = isConditionalGroup;
    copy->stateIcons = stateIcons;
    copy->visibleInStates = visibleInStates;
    copy->blackUntilDay = blackUntilDay;
    copy->hideOnDay = hideOnDay;
    copy->bakeGroup = bakeGroup;
    copy->transitionStates = transitionStates;
    // Runs after both loops because it links the new children to the copy. Taking over the
    // source's lists instead would leave pointers into the source's tree.
    copy->rebuildReferences();
    return copy;
}

void SerGroup::fromJSON(const JSONObject& json) {
    childGroups.clear();
    for (const JSONType& element : json.getArray("g").value_or(JSONArray())) {
        // An element that is not an object is passed over without failing the reading.
        if (const auto object = element.toObject()) {
            childGroups.push_back(std::make_unique<SerGroup>());
            childGroups.back()->fromJSON(*object);
        }
    }
    childObjects.clear();
    for (const JSONType& element : json.getArray("o").value_or(JSONArray())) {
        if (const auto object = element.toObject()) {
            childObjects.push_back(std::make_unique<SerObject>());
            childObjects.back()->fromJSON(*object);
        }
    }
    // This may come before the group's own id and "vis" are read, because a group lists only its
    // descendants. Its own two fields matter to the parent, which rebuilds after this call has
    // returned.
    rebuildReferences();
    bakeGroup = json.hasKey("b");
    statesGroupId = json.getString("sgi");
    stateIcons = nullptr;
    if (json.hasKey("si")) {
        stateIcons = std::make_shared<const OrderedMap<std::string, std::string>>(
            readDictionaryFromStrings(json.getArray("si")));
    }
    // The key alone makes the group conditional. With an empty array the set exists but has no
    // states, while without the key the pointer is null.
    isConditionalGroup = json.hasKey("vis");
    visibleInStates = nullptr;
    if (isConditionalGroup) {
        visibleInStates = std::make_shared<const OrderedSet<std::string>>(readFirstElements(json.getArray("vis")));
    }
    hideOnDay = json.getInt("hod");
    blackUntilDay = json.getInt("bud");
    transitionStates = nullptr;
    if (json.hasKey("ts")) {
        transitionStates = std::make_shared<const OrderedMap<std::string, float>>(
            readDictionaryFromStringsFloats(json.getArray("ts")));
    }
}

JSONObject SerGroup::toJSON() const {
    JSONArray groups;
    for (const auto& child : childGroups) {
        groups.Add(child->toJSON());
    }
    JSONArray objects;
    for (const auto& object : childObjects) {
        objects.Add(object->toJSON());
    }
    JSONObject json;
    // Both arrays are written even when empty; the settings below appear only when they differ
    // from what a missing key means.
    json.set("g", groups).set("o", objects);
    if (bakeGroup) {
        json.set("b", 1);
    }
    if (hideOnDay > 0) {
        json.set("hod", hideOnDay);
    }
    if (blackUntilDay > 0) {
        json.set("bud", blackUntilDay);
    }
    if (statesGroupId) {
        json.set("sgi", *statesGroupId);
    }
    if (stateIcons) {
        json.set("si", toArrayDictionary(*stateIcons));
    }
    if (isConditionalGroup && visibleInStates && !visibleInStates->empty()) {
        JSONArray pairs;
        for (const std::string& state : *visibleInStates) {
            // The 0 only completes the pair. readFirstElements does not look at its value but
            // passes over an element with a single entry.
            pairs.Add(JSONArray().Add(state).Add(0));
        }
        json.set("vis", pairs);
    }
    if (transitionStates && !transitionStates->empty()) {
        json.set("ts", toArrayDictionary(*transitionStates));
    }
    return json;
}

// NOLINTNEXTLINE(bugprone-exception-escape): only the members' defaults could throw, and only when memory runs out
SerWorld::SerWorld(SerWorld&& other) noexcept {
    *this = std::move(other);
}

SerWorld& SerWorld::operator=(SerWorld&& other) noexcept {
    root = std::move(other.root);
    graph = std::move(other.graph);
    graphAccessibility = std::move(other.graphAccessibility);
    cameraBorder = std::move(other.cameraBorder);
    worldTransform = std::move(other.worldTransform);
    worldRenderer = std::move(other.worldRenderer);
    // The maps can move without a rebuild, since their pointers lead to groups and objects that
    // the tree owns on the heap and that keep their addresses.
    stateGroups = std::move(other.stateGroups);
    idObjects = std::move(other.idObjects);
    worldState = std::move(other.worldState);
    heroSpawningPoints = std::move(other.heroSpawningPoints);
    // The groups stay where they are; only the root's way back moves.
    if (root) {
        root->parentWorld = this;
    }
    return *this;
}

SerGroup* SerWorld::getStateGroup(const std::string& id) const {
    const auto found = stateGroups.find(id);
    return found == stateGroups.end() ? nullptr : found->second;
}

SerObject* SerWorld::getIdObject(const std::string& id) const {
    const auto found = idObjects.find(id);
    return found == idObjects.end() ? nullptr : found->second;
}

std::unique_ptr<SerWorld> SerWorld::clone() const {
    auto copy = std::make_unique<SerWorld>();
    // The tree has to be in place before the rebuild below, which fills the copy's maps from it.
    // `worldState` and `heroSpawningPoints` are not carried over and start empty.
    copy->root = root ? root->clone() : nullptr;
    copy->graph = graph;
    if (graph) {
        // The copy holds the same graph, not one of its own, so this takes effect for the source
        // world and for its earlier copies too.
        graph->releaseTrack();
    }
    copy->graphAccessibility = graphAccessibility;
    copy->cameraBorder = cameraBorder;
    copy->rebuildReferences();
    return copy;
}

void SerWorld::rebuildReferences() {
    stateGroups.clear();
    idObjects.clear();
    if (!root) {
        return;
    }
    // This is the address of the world itself, so a world that moves has to set it again, as the
    // move assignment does.
    root->parentWorld = this;
    for (SerGroup* group : root->stateGroups) {
        // The list also holds conditional groups, which may have no id and then cannot be looked
        // up here. The root is not in its own list, so its id is not entered either.
        if (group->statesGroupId) {
            stateGroups.insert_or_assign(*group->statesGroupId, group);
        }
    }
    for (SerObject* object : root->idObjects) {
        // The id is there, because SerGroup::rebuildReferences lists only objects that have one.
        // If an object in a child group and one directly in the root share an id, the root's wins,
        // as it is listed last.
        idObjects.insert_or_assign(*object->id, object);
    }
}

void SerWorld::fromJSON(const JSONObject& json) {
    root = std::make_unique<SerGroup>();
    root->fromJSON(requiredObject(json, "root", "the world"));
    // A new graph is made instead of refilling the old one, so copies cloned before this reading
    // keep the graph they already share. The same goes for the accessibility table and the camera
    // borders.
    graph = std::make_shared<Graph>();
    graph->fromJSON(requiredObject(json, "graph", "the world"));
    graphAccessibility = std::make_shared<GraphAccessibility>();
    graphAccessibility->fromJSON(requiredObject(json, "graphAccessibility", "the world"));
    cameraBorder = std::make_shared<const std::vector<SerCameraBorderInfo>>(
        JSONArray::read<SerCameraBorderInfo>(json.getArray("camera")));
    // Comes last because the maps are filled from the lists that the root built while it was read.
    rebuildReferences();
}

JSONObject SerWorld::toJSON() const {
    JSONObject json;
    // A part that is not there is written as an empty object, so the three required keys are
    // present when the result is read back.
    json.set("root", root ? root->toJSON() : JSONObject())
        .set("graph", graph ? graph->toJSON() : JSONObject())
        .set("graphAccessibility", graphAccessibility ? graphAccessibility->toJSON() : JSONObject())
        .set("camera", cameraBorder ? JSONArray::toArray(*cameraBorder) : JSONArray());
    return json;
}

} // namespace zovav
