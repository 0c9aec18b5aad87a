/*
 * Turns the authored map into the game's own records, writes them as JSON and publishes the names
 * and places that the rest of the build may refer to. `buildWorld` drives it: it reads the folder,
 * checks the result, fills `build.names` by walking the group tree, then calls `exportWorld` and
 * hands the text to the build as one output. `exportWorld` converts the tree recursively, resolves
 * point keys and object ids to numbers, and proves the text by reading it back. The check must
 * come first, because the later lookups throw on unknown names.
 */
#include "world/WorldStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

#include "Build.h"
#include "world/GraphBuilder.h"
#include "world/WorldCheck.h"
#include "world/WorldSource.h"
#include "world/map/SerWorld.h"

namespace zovav {
namespace {

constexpr std::string_view kAtlas = "world/";

glm::vec3 vector(const IsoPoint& point) {
    return {point[0], point[1], point[2]};
}

// Copies one authored object into a game record. Optional parts are created only when authored, so
// a plain object keeps the record's own defaults for click, building, sprite animation and map
// animations. Sprite and frame names gain the atlas prefix here: "tree" becomes "world/tree".
std::unique_ptr<SerObject> exportObject(const AuthoredObject& authored) {
    auto object = std::make_unique<SerObject>();
    object->sortingAnchor = vector(authored.anchor);
    object->sortingConstant = authored.sortingConstant;
    object->colliderType = authored.collider;
    object->spriteName = std::string(kAtlas) + authored.sprite;
    object->position = vector(authored.position);
    object->size = vector(authored.size);
    object->flipX = authored.flipX;
    object->flipY = authored.flipY;
    object->ground = authored.floor;
    // An empty id means the object has none, so the record's default is left untouched instead of
    // being overwritten with an empty string.
    if (!authored.id.empty()) {
        object->id = authored.id;
    }
    // Sound and particles inside the click follow the same rule as the id: an empty string is not
    // copied.
    if (authored.click) {
        auto click = std::make_shared<SerObject::ClickAction>();
        click->defaultAnimationAction = authored.click->bounce;
        click->customAnimationAction = authored.click->category;
        if (!authored.click->sound.empty()) {
            click->clickSound = authored.click->sound;
        }
        if (!authored.click->particles.empty()) {
            click->clickParticleSystem = authored.click->particles;
        }
        click->autoId = authored.click->autoId;
        object->clickAction = std::move(click);
    }
    if (authored.building) {
        auto building = std::make_shared<SerBuilding>();
        // The authored pair holds the type first and the id second.
        building->type = (*authored.building)[0];
        building->id = (*authored.building)[1];
        object->building = std::move(building);
    }
    // The frames decide whether there is an animation at all: with no frames, an authored frame
    // rate or list of frame states is dropped.
    if (!authored.frames.empty()) {
        auto animation = std::make_shared<SerSpriteAnimation>();
        animation->FPS = authored.frameRate;
        for (const std::string& frame : authored.frames) {
            animation->sprites.push_back(std::string(kAtlas) + frame);
        }
        animation->states = authored.frameStates;
        object->spriteAnimation = std::move(animation);
    }
    if (!authored.appear.empty()) {
        auto animations = std::make_shared<std::vector<SerMapAnimation>>();
        for (const auto& [file, clip] : authored.appear) {
            SerMapAnimation& animation = animations->emplace_back();
            animation.type = static_cast<int>(MapAnimationType::AppearAnimation);
            animation.fileName = file;
            animation.clipName = clip;
        }
        object->mapAnimations = std::move(animations);
    }
    return object;
}

// Converts a group and, by recursion, everything below it; children and objects keep their
// authored order. The source place and the `day` of the authored group are not carried over.
std::unique_ptr<SerGroup> exportGroup(const AuthoredGroup& authored) {
    auto group = std::make_unique<SerGroup>();
    if (!authored.stateGroup.empty()) {
        group->statesGroupId = authored.stateGroup;
    }
    // Tests whether the list was given, not whether it has entries: a list that is present but
    // empty still makes the group conditional, with an empty set of states.
    if (authored.visibleIn) {
        group->isConditionalGroup = true;
        group->visibleInStates =
            std::make_shared<OrderedSet<std::string>>(authored.visibleIn->begin(), authored.visibleIn->end());
    }
    if (!authored.icons.empty()) {
        auto icons = std::make_shared<OrderedMap<std::string, std::string>>();
        // If a state is listed twice, the later sprite replaces the earlier one; the transitions
        // below behave the same way.
        for (const auto& [state, sprite] : authored.icons) {
            (*icons)[state] = std::string(kAtlas) + sprite;
        }
        group->stateIcons = std::move(icons);
    }
    if (!authored.transitions.empty()) {
        auto transitions = std::make_shared<OrderedMap<std::string, float>>();
        // The key is not the bare state name but the form that `createTransitionState` gives it,
        // so the record's own helper defines the format.
        for (const auto& [state, seconds] : authored.transitions) {
            (*transitions)[SerGroup::createTransitionState(state)] = seconds;
        }
        group->transitionStates = std::move(transitions);
    }
    group->bakeGroup = authored.bake;
    group->hideOnDay = authored.hideOnDay;
    group->blackUntilDay = authored.blackUntilDay;
    for (const AuthoredGroup& child : authored.groups) {
        group->childGroups.push_back(exportGroup(child));
    }
    for (const AuthoredObject& object : authored.objects) {
        group->childObjects.push_back(exportObject(object));
    }
    return group;
}

} // namespace

// Expects a world that has passed `checkWorld`: a use that names an unknown point, or an object
// without both a click and an id, ends in an exception from `at`.
std::string exportWorld(const AuthoredWorld& authored) {
    SerWorld world;
    world.root = exportGroup(authored.root);
    std::map<std::string, int> vertexOf;
    // Besides returning the graph, `readGraph` fills `vertexOf` with the vertex number of each
    // point key, which the loop over the uses needs.
    world.graph = std::make_shared<Graph>(readGraph(authored.points, &vertexOf));
    auto accessibility = std::make_shared<GraphAccessibility>();
    std::map<std::string, int> autoIds;
    // Gathers the click number of each object that has both an id and a click. It is a
    // `std::function` because the lambda has to call itself by name.
    const std::function<void(const AuthoredGroup&)> collect = [&](const AuthoredGroup& group) {
        for (const AuthoredGroup& child : group.groups) {
            collect(child);
        }
        for (const AuthoredObject& object : group.objects) {
            if (object.click && !object.id.empty()) {
                autoIds[object.id] = object.click->autoId;
            }
        }
    };
    collect(authored.root);
    for (const AuthoredUse& use : authored.uses) {
        const int a = vertexOf.at(use.from);
        const int b = vertexOf.at(use.to);
        std::vector<int> ids;
        // Several uses may name the same pair of points, so the new numbers are added to the
        // earlier ones: a first use giving 3 and a second giving 5 store 3, 5. Repeated numbers
        // are kept.
        if (const std::vector<int>* earlier = accessibility->getPointsBetweenVertecies(a, b)) {
            ids = *earlier;
        }
        for (const std::string& id : use.objects) {
            ids.push_back(autoIds.at(id));
        }
        accessibility->setPointsBetweenVertecies(a, b, std::move(ids));
    }
    world.graphAccessibility = std::move(accessibility);
    auto borders = std::make_shared<std::vector<SerCameraBorderInfo>>();
    for (const AuthoredBorder& border : authored.borders) {
        SerCameraBorderInfo& info = borders->emplace_back();
        // The side is stored as its number, in the order of `kBorderSideNames`: 0 is top, 3 is
        // right.
        info.type = border.side;
        info.position = vector(border.position);
        info.minDay = border.minDay;
    }
    world.cameraBorder = std::move(borders);
    world.rebuildReferences();
    std::string json = world.toJSON().ToString();

    // The game reads it with the same records; what it reads must write back to the same text.
    SerWorld back;
    back.fromJSON(JSONObject(json));
    // Comparing the two texts catches a field that is written but not read, or read differently. A
    // mismatch stops the build with an exception, since it is a fault of the records and not of an
    // authored file.
    if (back.toJSON().ToString() != json) {
        throw std::runtime_error("the world does not read back as it was written");
    }
    return json;
}

// Reading throws at the first fault, while checking collects its errors so that they are reported
// together. Nothing is published or written when there are any.
void buildWorld(Build& build) {
    const Path folder = build.contentDir() / "world";
    if (!std::filesystem::exists(folder)) {
        return; // A project without a map.
    }
    AuthoredWorld world = readWorldSources(folder);
    const std::vector<SourceError> errors = checkWorld(world, {.sprites = build.names["sprite"],
                                                               .sounds = build.names["sound"],
                                                               .tapSounds = build.names["map-tap-sound"],
                                                               .templates = build.names["template"],
                                                               .appearClips = build.names["map-appear-clip"]});
    for (const SourceError& error : errors) {
        build.report(error);
    }
    if (!errors.empty()) {
        return;
    }
    // The task books may name only these: "group" and "group:state".
    std::set<std::string>& states = build.names["map-state"];
    // For a group with a state group, offers the bare name, the default state and each state that
    // a direct child lists in `visibleIn`. A group "Barn" whose child is visible in "built" gives
    // "Barn", "Barn:built" and "Barn:" followed by the default state. Groups without a state group
    // add no states, but their objects and children are still visited.
    const std::function<void(const AuthoredGroup&)> offer = [&](const AuthoredGroup& group) {
        if (!group.stateGroup.empty()) {
            states.insert(group.stateGroup);
            states.insert(group.stateGroup + ":" + std::string(SerGroup::DefaultState));
            for (const AuthoredGroup& child : group.groups) {
                for (const std::string& state : child.visibleIn.value_or(std::vector<std::string>{})) {
                    states.insert(group.stateGroup + ":" + state);
                }
            }
            for (const auto& [state, sprite] : group.icons) {
                build.names["map-icon"].insert(group.stateGroup + ":" + state);
            }
        }
        for (const AuthoredObject& object : group.objects) {
            if (!object.id.empty()) {
                build.names["map-object"].insert(object.id);
            }
        }
        for (const AuthoredGroup& child : group.groups) {
            offer(child);
        }
    };
    offer(world.root);
    // Where each thing stands and when it is drawn, for the story's checks of what a scene works on:
    // "id x z halfX halfZ", "id hideOnDay group=state,state ...", and "group x z halfX halfZ states stands|low" per
    // object of a state group, with the states of that group in which it is drawn ("*" for all) and whether a walker
    // could bump into it.
    const auto box = [](const AuthoredObject& object) {
        return fmt::format("{} {} {} {}", object.position[0], object.position[2], object.size[0] / 2,
                           object.size[2] / 2);
    };
    // Walks down the tree carrying what the enclosing groups impose. The parameters are taken by
    // value, so what one branch adds never reaches its siblings.
    const std::function<void(const AuthoredGroup&, std::vector<std::string>, int, std::vector<std::string>)> place =
        [&](const AuthoredGroup& group, std::vector<std::string> shownIf, int hideOnDay,
            std::vector<std::string> stateGroups) {
            // Must run before the group's own name is pushed below: `visibleIn` speaks of the
            // states of the nearest enclosing state group, not of the group itself.
            if (group.visibleIn && !stateGroups.empty()) {
                shownIf.push_back(stateGroups.back() + "=" + fmt::format("{}", fmt::join(*group.visibleIn, ",")));
            }
            if (group.hideOnDay != 0) {
                // Zero means no day, so it must not win the minimum. The earliest day on the path
                // counts: 5 outside and 3 inside give 3, while 0 outside and 4 inside give 4.
                hideOnDay = hideOnDay == 0 ? group.hideOnDay : std::min(hideOnDay, group.hideOnDay);
            }
            if (!group.stateGroup.empty()) {
                stateGroups.push_back(group.stateGroup);
            }
            for (const AuthoredObject& object : group.objects) {
                if (!object.id.empty()) {
                    build.names["map-object-at"].insert(object.id + " " + box(object));
                    build.names["map-object-shown"].insert(
                        fmt::format("{} {} {}", object.id, hideOnDay, fmt::join(shownIf, " ")));
                }
                // An object inside nested state groups gets one entry for each of them, whether or
                // not it has an id.
                for (const std::string& stateGroup : stateGroups) {
                    // The "=" in the prefix keeps "Barn" from matching an entry of "Barn2". For
                    // "Barn=built,new" the `substr` below skips five characters and leaves
                    // "built,new".
                    const auto shown = std::ranges::find_if(
                        shownIf, [&](const std::string& entry) { return entry.starts_with(stateGroup + "="); });
                    // The entry ends with the object's height, after "stands" or "low".
                    build.names["map-group-at"].insert(
                        fmt::format("{} {} {} {} {}", stateGroup, box(object),
                                    shown == shownIf.end() ? std::string("*") : shown->substr(stateGroup.size() + 1),
                                    standsInTheWay(object) ? "stands" : "low", object.size[1]));
                }
            }
            for (const AuthoredGroup& child : group.groups) {
                place(child, shownIf, hideOnDay, stateGroups);
            }
        };
    place(world.root, {}, 0, {});
    for (const TrackPoint& point : world.points) {
        // "Granny 0.9 -1.5 0 0": every point of a walker's track, with the days on which it is there.
        build.names["map-track-point"].insert(fmt::format("{} {} {} {} {}", kTrackHeroNames.at(point.trackHero),
                                                          point.position[0], point.position[2], point.minDay,
                                                          point.maxDay));
        if (!point.trackId.empty()) {
            build.names["map-point-at"].insert(fmt::format("{}:{} {} {}", kTrackHeroNames.at(point.trackHero),
                                                           point.trackId, point.position[0], point.position[2]));
        }
    }
    for (const TrackPoint& point : world.points) {
        if (!point.trackId.empty()) {
            build.names["map-track"].insert(point.trackId);
            // "Granny:GrannyTea": a scene may walk a character only to the points of its own track.
            build.names["map-track-of"].insert(std::string(kTrackHeroNames.at(point.trackHero)) + ":" + point.trackId);
            // "Granny:GrannyTea 4 0": the days on which the point is there, 0 for no bound.
            build.names["map-track-days"].insert(fmt::format("{}:{} {} {}", kTrackHeroNames.at(point.trackHero),
                                                             point.trackId, point.minDay, point.maxDay));
        }
    }
    // Checked at every build, since the sprites and sounds may have changed even if the world has not.
    const std::string json = exportWorld(world);
    // "group x z": where a change of the group's look puts the camera, by the map's own rule on the world as the game
    // reads it; none where the map leaves the camera be.
    SerWorld game;
    game.fromJSON(JSONObject(json));
    for (const auto& [id, group] : game.stateGroups) {
        // A zero vector is the answer for no centre, so such a group gets no entry.
        if (const glm::vec3 centre = group->getGroupCenter(); centre != glm::vec3(0)) {
            build.names["map-group-centre"].insert(fmt::format("{} {} {}", id, centre.x, centre.z));
        }
    }
    // The text depends on the tools and the game's record code as well as on the authored files,
    // so all of them count as inputs.
    std::vector<Path> inputs = build.toolSources("world/");
    for (const char* source : {"src/world/map/SerWorld.cpp", "src/world/map/walking/Graph.cpp"}) {
        if (std::filesystem::exists(build.projectDir() / source)) {
            inputs.push_back(build.projectDir() / source);
        }
    }
    std::ranges::copy(listFiles(folder), std::back_inserter(inputs));
    // The writer holds `json` by reference, so it has to run before this function returns.
    build.run({{SerWorld::kResource, inputs,
                [&json](Outputs& outputs) { outputs.write(std::string(SerWorld::kResource) + ".json", json); }}});
}

} // namespace zovav
