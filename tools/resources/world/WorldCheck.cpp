/*
 * Checks an authored world against the names of available assets and the limits of the view, and
 * collects each fault with its place instead of stopping at the first. The walk over the group
 * tree comes first, since it gathers the objects and floors that the later checks look up; the
 * track check then indexes the points that the use and depth checks need. Borders come last and
 * are tested against the gathered floors. The walk also numbers the tapped objects, so the world
 * is changed by being checked. Day-dependent rules are repeated for each day up to the last that
 * the world mentions.
 */
#include "world/WorldCheck.h"

#include "world/map/SerWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace zovav {
namespace {

/// The box of a walker, by which the depth along the tracks is checked: as wide as a child, as high as the anchors
/// of standing objects assume.
constexpr float kWalkerSide = 0.4F;
constexpr float kWalkerHeight = 0.8F;
constexpr double kDepthPerUnit = 0.61237244;
// Anything less high than this is left out of the depth check along the tracks.
constexpr float kLowest = 0.2F;
/// How far, on the ground, a hero on a stretch of track may be from an object that it uses.
constexpr float kReach = 3;
/// How far beyond a border the view may reach: a pinch past the farthest zoom, and the drag over the edge.
constexpr float kGroundMargin = 1.2F;
// These project the ground onto the scene: scene x is kSin45 * (x - z) and scene y is kHalfSin45 *
// (x + z), plus a share of the height. The second is half the first, so both ground axes run at a
// slope of 0.5 on the screen; borderLine and onFloor depend on that ratio.
constexpr float kSin45 = 0.70710678F;
constexpr float kHalfSin45 = 0.35355339F;

/// Whether the object rises from the ground into a walker's height, and so can hide or be hidden by one.
bool stands(const AuthoredObject& object) {
    // A position is the middle of the box, so half the height is taken off to find its bottom. An
    // object 1 high centred at 1.2 starts at 0.7 and stands; centred at 1.5 it starts at 1.0,
    // above the walker, and does not.
    return object.size[1] >= kLowest && object.position[1] - object.size[1] / 2 < kWalkerHeight;
}

/// A border line in scene coordinates: y = slope * x + intercept.
struct Line {
    float slope = 0;
    float intercept = 0;
};

// Projects the border's point and lays a line through it along a ground axis: sides 0 and 1 (top
// and bottom) rise along x, sides 2 and 3 (left and right) fall along z. Moving a top border along
// x therefore changes nothing: (2, 0, 0) projects to (1.414, 0.707), and 0.707 - 1.414 * 0.5 gives
// the intercept 0, the same as for (0, 0, 0).
Line borderLine(const AuthoredBorder& border) {
    const float x = kSin45 * (border.position[0] - border.position[2]);
    const float y = kHalfSin45 * (border.position[0] + border.position[2]) + 0.8660254F * border.position[1];
    const float slope = border.side < 2 ? 0.5F : -0.5F;
    return {slope, y - x * slope};
}

struct Corner {
    float x = 0;
    float y = 0;
};

// The slopes must differ, or this divides by zero. Callers pair top or bottom with left or right,
// whose slopes are 0.5 and -0.5.
Corner meet(Line a, Line b) {
    const float x = (b.intercept - a.intercept) / (a.slope - b.slope);
    return {x, a.intercept + a.slope * x};
}

// Serves one run: the indexes are filled as the checks proceed and the errors are moved out at the
// end. The indexes hold pointers into the world's vectors, so nothing may be added to or removed
// from these while it works.
class Checker {
public:
    Checker(AuthoredWorld& world, const WorldNames& names, const ViewLimits& view)
        : world_(world), names_(names), view_(view), lastDay_(lastWorldDay(world)) {}

    // The order matters. checkGroup fills objects_ and floors_, checkTracks fills points_, and
    // checkUses, checkDepthAlongTracks and checkBorders read them; run earlier, they would find
    // missing objects, points or ground.
    std::vector<SourceError> run() {
        checkGroup(world_.root, nullptr, false, false);
        checkTracks();
        checkUses();
        checkDepthAlongTracks();
        checkBorders();
        return std::move(errors_);
    }

private:
    void fail(const SourcePlace& place, std::string_view message) {
        errors_.emplace_back(place.file, place.line, message);
    }

    // The sources name sprites without the "world/" folder, which is added for the lookup.
    void checkSprite(const SourcePlace& place, const std::string& sprite) {
        if (!names_.sprites.contains("world/" + sprite)) {
            fail(place, fmt::format("there is no sprite world/{}", sprite));
        }
    }

    /// The states that a state group can take: "default" and those that its shown children name.
    static std::set<std::string> statesOf(const AuthoredGroup& group) {
        // Only direct children count, because a vis group deeper down is a fault of its own. The
        // group's default state is there even if no child names it.
        std::set<std::string> states{"default"};
        for (const AuthoredGroup& child : group.groups) {
            if (child.visibleIn) {
                states.insert(child.visibleIn->begin(), child.visibleIn->end());
            }
        }
        return states;
    }

    // Goes down the tree with what is inherited: stateParent is the nearest enclosing state group,
    // while baked and conditional tell whether this group or one above it is so. The immediate
    // parent is kept apart in parent_, since the nearest state group may be several levels up.
    void checkGroup(AuthoredGroup& group, const AuthoredGroup* stateParent, bool baked, bool conditional) {
        const SourcePlace& place = group.place;
        // For a vis group inside a plain group inside a state group, stateParent is the state
        // group but parent_ is the plain one, so they differ and it is reported.
        if (group.visibleIn && (!stateParent || stateParent != parent_)) {
            fail(place, "a group with vis belongs directly inside the state group whose states it names");
        }
        const bool bakedHere = baked || group.bake;
        const bool conditionalHere = conditional || group.visibleIn || !group.stateGroup.empty() || group.hideOnDay > 0;
        if (bakedHere && conditionalHere) {
            fail(place, "a baked group is drawn once for good: it cannot be or lie in a state group, a vis group or "
                        "one that hides on a day");
        }
        const AuthoredGroup* innerState = stateParent;
        if (!group.stateGroup.empty()) {
            // The objects and children below now belong to this state group. The group's own vis
            // was judged above against the outer one, so a state group may itself be a state of
            // another.
            innerState = &group;
            if (!stateGroups_.emplace(group.stateGroup, place).second) {
                fail(place, fmt::format("there is another state group '{}' at line {}", group.stateGroup,
                                        stateGroups_.at(group.stateGroup).line));
            }
            const std::set<std::string> states = statesOf(group);
            // A size of 1 means that only "default" is known: either no child has vis or they name
            // nothing else, and the group could never change its look.
            if (states.size() < 2) {
                fail(place, "a state group needs children with vis for its states");
            }
            for (const auto& [state, sprite] : group.icons) {
                if (!states.contains(state)) {
                    fail(place, fmt::format("icons name the state '{}', which no child shows", state));
                }
                checkSprite(place, sprite);
            }
            for (const auto& [state, seconds] : group.transitions) {
                if (!states.contains(state) || seconds <= 0) {
                    fail(place,
                         fmt::format("the transition to '{}' needs a state that a child shows, and a time", state));
                }
                // The map shows only the transition's own look while it lasts: without one the group is gone.
                const std::string between = SerGroup::createTransitionState(state);
                if (!states.contains(between)) {
                    fail(place, fmt::format("the transition to '{}' shows nothing for {} s: a child with vis naming "
                                            "'{}' is what stands meanwhile",
                                            state, seconds, between));
                }
            }
        } else if (!group.icons.empty() || !group.transitions.empty()) {
            fail(place, "only a state group has icons and transitions");
        }
        // parent_ is restored after the children, or the next sibling would be compared with a
        // group that it does not lie in.
        const AuthoredGroup* outerParent = parent_;
        parent_ = &group;
        for (AuthoredGroup& child : group.groups) {
            checkGroup(child, innerState, bakedHere, conditionalHere);
        }
        for (AuthoredObject& object : group.objects) {
            checkObject(object, innerState, bakedHere);
        }
        parent_ = outerParent;
    }

    void checkObject(AuthoredObject& object, const AuthoredGroup* stateParent, bool baked) {
        const SourcePlace& place = object.place;
        checkSprite(place, object.sprite);
        if (!object.id.empty()) {
            // The first object keeps the id, so checkUses measures its distances to that one.
            if (!objects_.emplace(object.id, &object).second) {
                fail(place, fmt::format("there is another object '{}' at line {}", object.id,
                                        objects_.at(object.id)->place.line));
            }
        }
        if (baked && (object.click || object.building || !object.frames.empty() || !object.appear.empty() ||
                      object.collider != 0)) {
            fail(place, "a baked object cannot be tapped, built on or animated");
        }
        if (object.click) {
            // Numbers start at 1 and follow the walk, in which a group's child groups come before
            // its own objects. Inserting or moving a tapped object shifts the numbers of those
            // visited after it.
            object.click->autoId = ++clickCount_;
            if (!object.click->sound.empty() && !names_.sounds.contains(object.click->sound)) {
                // A sound must pass two lists: first that it exists at all, then that it may be
                // used for taps. Only the first failure is reported.
                fail(place, fmt::format("there is no sound {}", object.click->sound));
            } else if (!object.click->sound.empty() && !names_.tapSounds.contains(object.click->sound)) {
                fail(place, fmt::format("the sound {} is no tap sound of MapConfig, so the tap would play another",
                                        object.click->sound));
            }
            // The map configuration finds an effect by this prefix; a tap with a missing one puffs nothing.
            if (const std::string effect = "map-fx-" + object.click->particles;
                !object.click->particles.empty() && !names_.templates.contains(effect)) {
                fail(place, fmt::format("there is no effect {}", effect));
            }
            if (object.collider == 0) {
                fail(place, "a tapped object needs a collider");
            }
        }
        for (const std::string& frame : object.frames) {
            checkSprite(place, frame);
        }
        for (const auto& [file, clip] : object.appear) {
            if (!names_.appearClips.contains(file)) {
                fail(place,
                     fmt::format("{} is no appear clip of MapConfig, so the object would appear without it", file));
            }
        }
        if (object.frameRate <= 0 && !object.frames.empty()) {
            fail(place, "frames need a positive rate");
        }
        // Outside a state group the set is empty, so any frameStates entry is reported. The
        // enclosing state group need not be the direct parent here, unlike for vis.
        const std::set<std::string> states = stateParent ? statesOf(*stateParent) : std::set<std::string>{};
        for (const std::string& state : object.frameStates) {
            if (!states.contains(state)) {
                fail(place,
                     fmt::format("frameStates name '{}', which is no state of the enclosing state group", state));
            }
        }
        if (object.floor) {
            floors_.push_back(&object);
        }
    }

    const TrackPoint* point(const std::string& key) const {
        const auto found = points_.find(key);
        return found == points_.end() ? nullptr : found->second;
    }

    // A link counts only if both points list each other. One-sided links are reported in
    // checkTracks and are not walked by the other checks.
    static bool joined(const TrackPoint& a, const TrackPoint& b) {
        return std::ranges::count(a.neighbours, b.key) > 0 && std::ranges::count(b.neighbours, a.key) > 0;
    }

    // Both limits are inclusive and 0 leaves that end open: minDay 3 with maxDay 0 means from day
    // 3 on.
    static bool onDay(const TrackPoint& point, int day) {
        return (point.minDay == 0 || day >= point.minDay) && (point.maxDay == 0 || day <= point.maxDay);
    }

    void checkTracks() {
        std::map<std::string, const TrackPoint*> names;
        // All points are indexed before any neighbour is looked up, since a point may list one
        // written after it.
        for (const TrackPoint& point : world_.points) {
            if (!points_.emplace(point.key, &point).second) {
                fail(point.place, fmt::format("there is another point '{}'", point.key));
            }
        }
        for (const TrackPoint& point : world_.points) {
            if (point.neighbours.empty()) {
                fail(point.place, fmt::format("the point '{}' joins nothing, so it is not on the track", point.key));
            }
            if (!point.trackId.empty() && !names.emplace(point.trackId, &point).second) {
                fail(point.place, fmt::format("the name '{}' is already that of the point at line {}", point.trackId,
                                              names.at(point.trackId)->place.line));
            }
            for (const std::string& key : point.neighbours) {
                const TrackPoint* other = this->point(key);
                if (key == point.key) {
                    fail(point.place, fmt::format("the point '{}' lists itself", key));
                } else if (!other) {
                    fail(point.place, fmt::format("there is no point '{}'", key));
                } else if (std::ranges::count(other->neighbours, point.key) == 0) {
                    fail(point.place, fmt::format("'{}' lists '{}', which does not list it back (line {})", point.key,
                                                  key, other->place.line));
                } else if (other->trackHero != point.trackHero) {
                    fail(point.place,
                         fmt::format("'{}' and '{}' are on the tracks of different walkers", point.key, key));
                }
            }
        }
        // Each walker's track must be one piece on every day, so that any point reaches any other.
        for (int hero = 0; hero < static_cast<int>(kTrackHeroNames.size()); ++hero) {
            for (int day = 1; day <= lastDay_; ++day) {
                checkConnected(hero, day);
            }
        }
    }

    // Searches from the first active point over mutual links between this walker's points of that
    // day. If a-b-c are in a row and b begins on day 3, then on days 1 and 2 c cannot be reached
    // from a, and each of these days gives a message.
    void checkConnected(int hero, int day) {
        std::vector<const TrackPoint*> active;
        for (const TrackPoint& point : world_.points) {
            // Points that join nothing are left out, as they have their own message and would make
            // every day fail.
            if (point.trackHero == hero && onDay(point, day) && !point.neighbours.empty()) {
                active.push_back(&point);
            }
        }
        // A walker without points on the day has no track to be in pieces.
        if (active.empty()) {
            return;
        }
        std::set<std::string> reached{active.front()->key};
        std::vector<const TrackPoint*> stack{active.front()};
        while (!stack.empty()) {
            const TrackPoint* current = stack.back();
            stack.pop_back();
            for (const std::string& key : current->neighbours) {
                const TrackPoint* next = point(key);
                if (next && next->trackHero == hero && onDay(*next, day) && joined(*current, *next) &&
                    reached.insert(key).second) {
                    // A point is pushed only when newly inserted into reached, which ends the
                    // search on tracks with loops.
                    stack.push_back(next);
                }
            }
        }
        for (const TrackPoint* point : active) {
            if (!reached.contains(point->key)) {
                fail(point->place,
                     fmt::format("on day {} the {} track is in pieces: '{}' cannot reach '{}'", day,
                                 kTrackHeroNames[static_cast<size_t>(hero)], point->key, active.front()->key));
                return;
            }
        }
    }

    // The distance from p to the nearest place on the stretch a-b, with heights ignored. Here
    // length is the squared length, so t is the share of the way along. For a (0, 0), b (4, 0) and
    // p (6, 0), t is 24 / 16 = 1.5, clamped to 1, and the distance is 2. When both ends coincide t
    // stays 0 and the distance is to a.
    static float groundDistance(const IsoPoint& a, const IsoPoint& b, const IsoPoint& p) {
        const float dx = b[0] - a[0];
        const float dz = b[2] - a[2];
        const float length = dx * dx + dz * dz;
        const float t = length > 0 ? std::clamp(((p[0] - a[0]) * dx + (p[2] - a[2]) * dz) / length, 0.0F, 1.0F) : 0;
        return std::hypot(a[0] + t * dx - p[0], a[2] + t * dz - p[2]);
    }

    void checkUses() {
        for (const AuthoredUse& use : world_.uses) {
            const TrackPoint* from = point(use.from);
            const TrackPoint* to = point(use.to);
            if (!from || !to || !joined(*from, *to)) {
                fail(use.place, fmt::format("'{}' and '{}' are not joined points", use.from, use.to));
                // Without both ends there is no stretch to measure from, so the use's objects are
                // not looked at.
                continue;
            }
            for (const std::string& id : use.objects) {
                const auto found = objects_.find(id);
                if (found == objects_.end() || !found->second->click) {
                    fail(use.place, fmt::format("there is no tapped object '{}'", id));
                } else if (const float distance = groundDistance(from->position, to->position, found->second->position);
                           distance > kReach) {
                    fail(use.place, fmt::format("'{}' is {:.1f} units from the stretch '{}'-'{}', out of reach", id,
                                                distance, use.from, use.to));
                }
            }
        }
    }

    // The drawing depth of a box with centre p, size s and anchor a; the smaller depth is drawn on
    // top. The anchor is a share of the box on each axis, 0 being its low side. A walker at (2,
    // 0.4, 3) anchored at its feet has qx 2, qy 0 and qz 3, which gives 0.612 * 5 - 0.8, about
    // 2.26; nearer the viewer, where x + z is less, the value falls.
    static double depthOf(const IsoPoint& p, const IsoPoint& s, const IsoPoint& a) {
        const double qx = p[0] - s[0] / 2 + s[0] * a[0];
        const double qy = p[1] - s[1] / 2 + s[1] * a[1];
        const double qz = p[2] - s[2] / 2 + s[2] * a[2];
        return kDepthPerUnit * (qx + qz) - 0.5 * qy - (p[1] + s[1] / 2);
    }

    /// The box's outline on the screen, as x and y extents.
    static std::array<double, 4> screenBox(const IsoPoint& p, const IsoPoint& s) {
        // The extents start inside out, so the first corner sets all four. The order is least x,
        // least y, greatest x, greatest y, and each bit of the corner number picks the low or high
        // side of one axis.
        std::array<double, 4> box{1e9, 1e9, -1e9, -1e9};
        for (int corner = 0; corner < 8; ++corner) {
            const double x = p[0] + s[0] * ((corner & 1) ? 0.5 : -0.5);
            const double y = p[1] + s[1] * ((corner & 2) ? 0.5 : -0.5);
            const double z = p[2] + s[2] * ((corner & 4) ? 0.5 : -0.5);
            const double sx = kSin45 * (x - z);
            const double sy = kHalfSin45 * (x + z) + 0.8660254 * y;
            box = {std::min(box[0], sx), std::min(box[1], sy), std::max(box[2], sx), std::max(box[3], sy)};
        }
        return box;
    }

    /// Walkers on every stretch of track must be drawn over what they pass in front of and under what they pass
    /// behind, and must not walk through anything that stands.
    void checkDepthAlongTracks() {
        std::vector<const AuthoredObject*> standing;
        collectStanding(world_.root, false, standing);
        const IsoPoint walker{kWalkerSide, kWalkerHeight, kWalkerSide};
        const IsoPoint walkerAnchor{0.5F, 0, 0.5F};
        std::set<std::pair<const AuthoredObject*, const TrackPoint*>> reported;
        for (const TrackPoint& from : world_.points) {
            for (const std::string& key : from.neighbours) {
                const TrackPoint* to = point(key);
                if (!to || to->key < from.key || !joined(from, *to)) {
                    continue; // Each stretch once.
                }
                const float length = std::hypot(to->position[0] - from.position[0], to->position[2] - from.position[2]);
                // A stretch 1.1 long gives 4 steps, so five positions 0.275 apart with both ends
                // included. A very short one still takes one step, which also keeps the division
                // below from being by zero.
                const int steps = std::max(1, static_cast<int>(length / 0.25F));
                for (int step = 0; step <= steps; ++step) {
                    const float t = static_cast<float>(step) / static_cast<float>(steps);
                    // The walker's feet are put at height 0 whatever the height of the points, and
                    // its box is centred half its height above.
                    const IsoPoint at{from.position[0] + t * (to->position[0] - from.position[0]), kWalkerHeight / 2,
                                      from.position[2] + t * (to->position[2] - from.position[2])};
                    const std::array<double, 4> seen = screenBox(at, walker);
                    for (const AuthoredObject* object : standing) {
                        const IsoPoint& p = object->position;
                        const IsoPoint& s = object->size;
                        const std::array<double, 4> box = screenBox(p, s);
                        // Boxes that do not overlap on the screen cannot hide each other, so their
                        // order is of no concern. An object already reported for stretches from
                        // this point is skipped too, or each further step would repeat the
                        // message.
                        if (seen[2] <= box[0] || box[2] <= seen[0] || seen[3] <= box[1] || box[3] <= seen[1] ||
                            reported.contains({object, &from})) {
                            continue;
                        }
                        const auto lower = [&](int axis, const IsoPoint& c, const IsoPoint& z) {
                            return c[axis] - z[axis] / 2;
                        };
                        const auto upper = [&](int axis, const IsoPoint& c, const IsoPoint& z) {
                            return c[axis] + z[axis] / 2;
                        };
                        // Low x and low z are towards the viewer. With an object 1 wide centred at
                        // (2, 2), a walker at (1, 2) ends at x 1.2, before the object's 1.5, and
                        // is in front. At (1, 3) it is in front along x and behind along z, so
                        // neither order is demanded.
                        const bool front =
                            upper(0, at, walker) <= lower(0, p, s) || upper(2, at, walker) <= lower(2, p, s);
                        const bool behind =
                            lower(0, at, walker) >= upper(0, p, s) || lower(2, at, walker) >= upper(2, p, s);
                        const bool over = depthOf(at, walker, walkerAnchor) < depthOf(p, s, object->anchor);
                        std::string fault;
                        // Neither in front nor behind means that the two footprints overlap. A
                        // passable object is let off this, but its drawing order is still checked
                        // wherever the walker is clearly on one side.
                        if (!front && !behind && !object->passable) {
                            fault = "walks through";
                        } else if (front != behind && front != over) {
                            fault = front ? "is drawn under, though in front of," : "is drawn over, though behind,";
                        }
                        if (!fault.empty()) {
                            reported.insert({object, &from});
                            fail(object->place,
                                 fmt::format("a walker at ({:.1f}, {:.1f}) between '{}' and '{}' {} this object", at[0],
                                             at[2], from.key, to->key, fault));
                        }
                    }
                }
            }
        }
    }

    static void collectStanding(const AuthoredGroup& group, bool baked, std::vector<const AuthoredObject*>& standing) {
        for (const AuthoredGroup& child : group.groups) {
            // The flag is handed down because a baked group takes in everything below it,
            // including groups not marked themselves.
            collectStanding(child, baked || group.bake, standing);
        }
        if (baked || group.bake) {
            return; // The baked mesh lies under every walker.
        }
        for (const AuthoredObject& object : group.objects) {
            // Litter and the like are too low to hide anyone; things up in the trees are above the walkers.
            if (stands(object)) {
                standing.push_back(&object);
            }
        }
    }

    void checkBorders() {
        std::array<std::vector<const AuthoredBorder*>, 4> sides;
        for (const AuthoredBorder& border : world_.borders) {
            sides[static_cast<size_t>(border.side)].push_back(&border);
        }
        const SourcePlace camera{
            world_.borders.empty() ? world_.root.place.file / "camera.xml" : world_.borders.front().place.file, 1};
        for (size_t side = 0; side < sides.size(); ++side) {
            // With a point from day 1 or earlier on each side, every day below finds a border for
            // all four, so the chosen pointers can be dereferenced. If a side lacks one, the
            // remaining border and ground checks are left out.
            if (std::ranges::none_of(sides[side], [](const AuthoredBorder* border) { return border->minDay <= 1; })) {
                fail(camera, fmt::format("the {} border needs a point from day 1 or earlier", kBorderSideNames[side]));
                return;
            }
        }
        for (int day = 1; day <= lastDay_; ++day) {
            std::array<const AuthoredBorder*, 4> chosen{};
            for (size_t side = 0; side < sides.size(); ++side) {
                for (const AuthoredBorder* border : sides[side]) {
                    // The border in force is the one begun last up to this day; among those of the
                    // same day the first written stays.
                    if (border->minDay <= day && (!chosen[side] || border->minDay > chosen[side]->minDay)) {
                        chosen[side] = border;
                    }
                }
            }
            // The newest of the four tells whether anything changed today. If the top has borders
            // from days 1 and 4 and the other sides only from day 1, just days 1 and 4 are
            // checked. Day 1 is checked even when all the borders began earlier.
            const AuthoredBorder* latest = *std::ranges::max_element(
                chosen, [](const AuthoredBorder* a, const AuthoredBorder* b) { return a->minDay < b->minDay; });
            if (latest->minDay != day && day > 1) {
                continue; // The same borders as the day before.
            }
            const Line top = borderLine(*chosen[0]);
            const Line bottom = borderLine(*chosen[1]);
            const Line left = borderLine(*chosen[2]);
            const Line right = borderLine(*chosen[3]);
            // The camera's centre is kept in a box inside the diamond; it must not be empty for the widest view.
            const float s = view_.restingHalfHeight;
            for (const float aspect : {view_.narrowest, view_.widest}) {
                const float w = s * aspect;
                // A view of half height s and half width w touches the sloping borders with its
                // corners. At slope 0.5, s upwards costs 2 * s sideways, so the centre must keep 2
                // * s + w from the west and east corners and half of that from the north and south
                // ones. With s 5 and aspect 2, w is 10 and the diamond must be at least 40 across
                // and 20 high.
                const float spareAcross = (meet(bottom, right).x - meet(top, left).x) - 2 * (2 * s + w);
                const float spareUp = (meet(top, right).y - meet(bottom, left).y) - (w + 2 * s);
                if (spareAcross < 0 || spareUp < 0) {
                    fail(latest->place,
                         fmt::format("on day {} the borders are smaller than the farthest view of a {:.2f}:1 screen, "
                                     "by {:.2f} scene units",
                                     day, aspect, -std::min(spareAcross, spareUp)));
                    // One message a day is enough, so the other screen shape is not tried after a
                    // failure.
                    break;
                }
            }
            checkGround(day, latest->place, top, bottom, left, right);
        }
    }

    // Undoes the projection for height 0: the scene y gives x + z and the scene x gives x - z.
    // Scene (0.707, 1.061) gives 3 and 1, hence x 2 and z 1. The small tolerance keeps rounding
    // from opening a gap where two tiles share an edge.
    bool onFloor(float sceneX, float sceneY) const {
        const float sum = sceneY / kHalfSin45;
        const float difference = sceneX / kSin45;
        const float x = (sum + difference) / 2;
        const float z = (sum - difference) / 2;
        return std::ranges::any_of(floors_, [&](const AuthoredObject* floor) {
            return std::abs(x - floor->position[0]) <= floor->size[0] / 2 + 1e-3F &&
                   std::abs(z - floor->position[2]) <= floor->size[2] / 2 + 1e-3F;
        });
    }

    /// The diamond that the camera can see on the day, a little grown, must lie on ground tiles everywhere.
    void checkGround(int day, const SourcePlace& place, Line top, Line bottom, Line left, Line right) {
        // The lines are copies, so the growth stays here. The inside lies below top and right and
        // above bottom and left, which is why the first two are raised and the others lowered; the
        // corners must be taken afterwards.
        top.intercept += kGroundMargin;
        right.intercept += kGroundMargin;
        bottom.intercept -= kGroundMargin;
        left.intercept -= kGroundMargin;
        const Corner west = meet(top, left);
        const Corner east = meet(bottom, right);
        const Corner north = meet(top, right);
        const Corner south = meet(bottom, left);
        constexpr float kStep = 0.2F;
        // Samples the rectangle around the diamond every 0.2 scene units and skips what lies
        // outside the four lines. The first uncovered sample ends the day's check, as one hole
        // would otherwise give many messages.
        for (float x = west.x; x <= east.x; x += kStep) {
            for (float y = south.y; y <= north.y; y += kStep) {
                const bool inside = y <= top.slope * x + top.intercept && y <= right.slope * x + right.intercept &&
                                    y >= bottom.slope * x + bottom.intercept && y >= left.slope * x + left.intercept;
                if (inside && !onFloor(x, y)) {
                    fail(place, fmt::format("on day {} the camera can see past the ground at scene ({:.1f}, {:.1f})",
                                            day, x, y));
                    return;
                }
            }
        }
    }

    // Not const, because checkObject writes the tap numbers into it.
    AuthoredWorld& world_;
    const WorldNames& names_;
    ViewLimits view_;
    int lastDay_;
    std::vector<SourceError> errors_;
    // Where each state group was first written, so that a second of the same name can point to it.
    std::map<std::string, SourcePlace> stateGroups_;
    std::map<std::string, const AuthoredObject*> objects_;
    std::map<std::string, const TrackPoint*> points_;
    std::vector<const AuthoredObject*> floors_;
    const AuthoredGroup* parent_ = nullptr;
    int clickCount_ = 0;
};

// Raises last to the greatest day found in the group and those below it; the caller supplies the
// starting value.
void daysOfGroup(const AuthoredGroup& group, int& last) {
    last = std::max({last, group.hideOnDay, group.blackUntilDay});
    for (const AuthoredGroup& child : group.groups) {
        daysOfGroup(child, last);
    }
}

} // namespace

// Stricter than what the depth check collects: floors and passable objects do not block the way,
// though a passable one that stands still has its drawing order checked.
bool standsInTheWay(const AuthoredObject& object) {
    return stands(object) && !object.floor && !object.passable;
}

// The greatest day that a group, track point or border mentions, and at least 1, so the checks by
// day run at least once even in a world without any days.
int lastWorldDay(const AuthoredWorld& world) {
    int last = 1;
    daysOfGroup(world.root, last);
    for (const TrackPoint& point : world.points) {
        last = std::max({last, point.minDay, point.maxDay});
    }
    for (const AuthoredBorder& border : world.borders) {
        last = std::max(last, border.minDay);
    }
    return last;
}

// An empty result means that no fault was found. The tap numbers are assigned even when there are
// faults.
std::vector<SourceError> checkWorld(AuthoredWorld& world, const WorldNames& names, const ViewLimits& view) {
    return Checker(world, names, view).run();
}

} // namespace zovav
