#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <numeric>

#include "Files.h"
#include "world/StoryIndex.h"

// What a change brings or takes away is made by someone who works beside it, who speaks a bubble stands where the
// camera shows them, and who stands in a shot stands clear of the others and of what is drawn there.
namespace zovav::story {
namespace {

/// How far from the edge of a thing's box a character's track may keep when an act walks it up to the thing, in map
/// units: a stretch of track may use only objects within 3 units of it; beyond that a character waters thin air.
constexpr float kReach = 3.0F;
/// How far from the edge of each thing that a task's change brings or takes away the nearest worker may stand, at the
/// point where the scene brought them or beside what they worked on. The jobs that read as done by hand stand 0.5
/// to 1.9 from what they work on (a bench, the roof, a bed, the daisies of the lawn); from 2.9 on (the duck house
/// across the water, a weed of the far corner) they read as done from across the garden.
constexpr float kWorkReach = 2.0F;
/// How far apart a character and the pet that it strokes or feeds may stand, point to point: 1.0 reads as side by
/// side (a treat held out to the dog), 2 as stroking the air.
constexpr float kPetReach = 1.2F;
/// The acts that a character does with a pet beside it.
const std::set<std::string, std::less<>> kPetActs = {"SitStrokeCat", "PlayWithCatSit", "TeachTrick"};
/// How far across and up the screen, in map units, a character may stand from where a scene put the camera and still
/// be seen with its bubble: the narrowest screen, 4:3, at the scenes' zoom shows 4 units of height, and the bubble
/// needs room above the head.
constexpr float kSeenAcross = 2.4F;
constexpr float kSeenUp = 1.6F;
/// How far apart across the screen two characters of one shot stand at the least, in map units, unless the one in front
/// stands low enough on the screen to leave the face of the one behind clear: a figure is about 0.6 wide, a person 1.5
/// high and a pet 0.6, with the face at three quarters of the height.
constexpr float kApartAcross = 0.6F;
constexpr float kPersonHigh = 1.5F;
constexpr float kPetHigh = 0.6F;
constexpr float kFaceAt = 0.75F;
/// How near the edge of an object's box a character may stand: half a figure's width, less than which the figure is
/// drawn into the object.
constexpr float kClear = 0.3F;

/// "name" of "Walker:name".
std::string_view pointName(std::string_view point) {
    return point.substr(point.find(':') + 1);
}

/// How far a spot lies from another across the screen and up it, in map units, as the map's isometric view draws the
/// ground: x to the right and up, z to the left and up.
std::pair<float, float> onScreen(Spot from, Spot to) {
    const float dx = to.first - from.first;
    const float dz = to.second - from.second;
    return {std::abs(dx - dz) * std::numbers::sqrt2_v<float> / 2, std::abs(dx + dz) * std::numbers::sqrt2_v<float> / 4};
}

/// The acts that work on something: with them a character mends, digs, paints, weeds, waters, sweeps, dresses or lays
/// a table.
bool isWork(const std::string& act) {
    static const std::set<std::string, std::less<>> kWork = {"Watering",  "SmallWatering", "Sweeping",  "BendOver",
                                                             "DustClean", "ChooseDress",   "ServeTable"};
    return act.starts_with("Work") || act.starts_with("Paint") || kWork.contains(act);
}

class Distances {
public:
    explicit Distances(StoryIndex& index) : index_(index) {
        if (!index.world) {
            return;
        }
        for (const std::string& entry : index.world->trackPoints) {
            const std::vector<std::string> words = split(entry);
            trackPoints_[words.at(0)].push_back(
                {std::stof(words.at(1)), std::stof(words.at(2)), std::stoi(words.at(3)), std::stoi(words.at(4))});
        }
    }

    void run() {
        for (const Scene& scene : index_.scenes()) {
            std::vector<Work> work;
            at_.clear();
            worked_.clear();
            index_.play(scene, {.step = [&](const AuthoredStep& step, const SceneMoment& now) {
                            switch (step.action.actionType()) {
                                case TaskActionType::HeroAction:
                                    // An act with an object walks its character up to it.
                                    if (!step.action.isoId().empty()) {
                                        at_[step.action.heroId()] = fmt::format("beside '{}'", step.action.isoId());
                                    }
                                    if (!now.line) {
                                        checkAct(step, scene, now, work);
                                    }
                                    break;
                                case TaskActionType::SmallDialog:
                                    checkBubble(step, scene, now.camera, now.following, now.pointOf);
                                    break;
                                case TaskActionType::MoveTo:
                                    checkStand(step, scene, now);
                                    at_[step.action.heroId()] = fmt::format("'{}'", step.action.trackId());
                                    break;
                                case TaskActionType::ChangeState:
                                case TaskActionType::ChangeStateWithTimer:
                                case TaskActionType::ChangeStateChoose:
                                case TaskActionType::ChangeStateTemporary: checkChange(step, scene, now, work); break;
                                default: break;
                            }
                        }});
            checkEnd(scene);
        }
    }

private:
    /// A working act on the scene's group, and where its character stands: "'HeroDoor'" for a named point, or
    /// "beside 'lantern'" for the object that the act walked up to.
    struct Work {
        const AuthoredStep* step = nullptr;
        std::string where;
        Spot at;
    };
    struct TrackSpot {
        float x = 0;
        float z = 0;
        int first = 0;
        int last = 0;
    };

    /// The point of that track that comes nearest to the box on that day, where an act with the object ends its walk,
    /// and how far it lies from the box.
    std::optional<std::pair<float, Spot>> nearestOfTrack(const std::string& track, const Box& box, int day) const {
        const auto points = trackPoints_.find(track);
        if (points == trackPoints_.end()) {
            return std::nullopt;
        }
        std::optional<std::pair<float, Spot>> nearest;
        for (const TrackSpot& point : points->second) {
            if ((point.first > 0 && day < point.first) || (point.last > 0 && day > point.last)) {
                continue;
            }
            if (const float distance = box.distanceTo(point.x, point.z); !nearest || distance < nearest->first) {
                nearest = std::pair(distance, Spot(point.x, point.z));
            }
        }
        return nearest;
    }

    void checkAct(const AuthoredStep& step, const Scene& scene, const SceneMoment& now, std::vector<Work>& work) {
        const SerTaskAction& action = step.action;
        const auto hero = index_.cast.find(action.heroId());
        if (!index_.world || hero == index_.cast.end()) {
            return;
        }
        const bool works = scene.task && !scene.task->groupId.empty() && isWork(action.actionId()) &&
                           index_.groupAt.contains(scene.task->groupId);
        if (!action.isoId().empty()) {
            // The act walks up to it, as near as the character's track comes, and works from there.
            const auto box = index_.objectAt.find(action.isoId());
            if (box == index_.objectAt.end()) {
                return;
            }
            const auto nearest = nearestOfTrack(hero->second->track, box->second, scene.day);
            if (nearest && nearest->first > kReach) {
                index_.fail(step.place, fmt::format("{}: {} does {} on '{}' from {:.1f} units away, as near as the {} "
                                                    "track comes on day {}",
                                                    scene.name, action.heroId(), action.actionId(), action.isoId(),
                                                    nearest->first, hero->second->track, scene.day));
            }
            if (nearest && works) {
                work.push_back({&step, fmt::format("beside '{}'", action.isoId()), nearest->second});
                worked_.insert({action.heroId(), work.back().where});
            }
            return;
        }
        if (kPetActs.contains(action.actionId())) {
            checkWithPet(step, scene, now);
            return;
        }
        if (!works) {
            return;
        }
        if (const std::optional<Spot> at = standing(step, scene, now, fmt::format("'{}'", scene.task->groupId))) {
            work.push_back({&step, fmt::format("'{}'", pointName(now.pointOf.at(action.heroId()))), *at});
            worked_.insert({action.heroId(), work.back().where});
        }
    }

    /// The states that the step gives the task's group, or none if it leaves the group be.
    static std::set<std::string> given(const SerTaskAction& action, const TasksOneTask& task) {
        std::optional<std::string> state;
        switch (action.actionType()) {
            case TaskActionType::ChangeState: state = task.getStateByServerId(action.serverId1()); break;
            case TaskActionType::ChangeStateWithTimer: state = task.getStateByServerId(kTimerId); break;
            case TaskActionType::ChangeStateTemporary: state = action.stateId(); break;
            case TaskActionType::ChangeStateChoose: return choices(task);
            default: break;
        }
        return state ? std::set<std::string>{*state} : std::set<std::string>{};
    }

    /// Every object of its group that a change brings or takes away, not what stays in every state, is made by
    /// someone: it must lie near one of the working acts that the scene has played before it, by a character who is
    /// still at the job as the thing changes, shown and standing where they have worked on it. A job of several spots
    /// is worked one after the other, and changes as a whole once the last is done.
    void checkChange(const AuthoredStep& step, const Scene& scene, const SceneMoment& now,
                     const std::vector<Work>& work) {
        if (!index_.world || !scene.task || scene.task->groupId.empty() ||
            !index_.groupAt.contains(scene.task->groupId)) {
            return;
        }
        const std::string& group = scene.task->groupId;
        const auto from = now.garden.find(group);
        const std::set<std::string> before =
            from == now.garden.end() ? std::set<std::string>{std::string(kDefaultState)} : from->second;
        const std::set<std::string> after = given(step.action, *scene.task);
        if (after.empty() || after == before) {
            return;
        }
        const std::vector<GroupPart>& parts = index_.groupAt.at(group);
        checkBrought(step, scene, now, parts, after);
        std::vector<const GroupPart*> changed;
        for (const GroupPart& part : parts) {
            if (std::ranges::any_of(before, [&](const std::string& was) {
                    return std::ranges::any_of(
                        after, [&](const std::string& is) { return part.drawnIn(was) != part.drawnIn(is); });
                })) {
                changed.push_back(&part);
            }
        }
        // A change that draws the same objects in another look works on all of them.
        if (changed.empty()) {
            for (const GroupPart& part : parts) {
                changed.push_back(&part);
            }
        }
        if (work.empty()) {
            const Box& box = changed.front()->box;
            index_.fail(step.place, fmt::format("{}: the change of '{}' brings or takes away the thing at {:g} {:g}, "
                                                "but nobody makes it: no working act of the scene comes before it",
                                                scene.name, group, box.x, box.z));
            return;
        }
        std::vector<const Work*> present;
        for (const Work& worker : work) {
            const std::string& hero = worker.step->action.heroId();
            if (const auto at = at_.find(hero);
                now.onScreen.contains(hero) && at != at_.end() && worked_.contains({hero, at->second})) {
                present.push_back(&worker);
            }
        }
        if (present.empty()) {
            const Box& box = changed.front()->box;
            const SerTaskAction& last = work.back().step->action;
            index_.fail(step.place,
                        fmt::format("{}: the change of '{}' brings or takes away the thing at {:g} {:g}, "
                                    "but nobody makes it: {} did {} from {}, and has left the job by the time "
                                    "it changes",
                                    scene.name, group, box.x, box.z, last.heroId(), last.actionId(),
                                    work.back().where));
            return;
        }
        // Pieces that touch make one thing, such as a fence of short boards or a path of stones: a worker reaches it
        // where it comes nearest. Things apart, such as clumps of weeds, are each reached on their own.
        std::vector<size_t> thingOf(changed.size());
        std::iota(thingOf.begin(), thingOf.end(), size_t{0});
        const std::function<size_t(size_t)> root = [&](size_t at) {
            return thingOf[at] == at ? at : thingOf[at] = root(thingOf[at]);
        };
        for (size_t a = 0; a < changed.size(); ++a) {
            for (size_t b = a + 1; b < changed.size(); ++b) {
                if (changed[a]->box.touches(changed[b]->box)) {
                    thingOf[root(a)] = root(b);
                }
            }
        }
        // Each thing goes to its nearest worker, who is told of the farthest of theirs.
        struct Reach {
            float distance = INFINITY;
            const GroupPart* part = nullptr;
            const Work* worker = nullptr;
        };
        std::map<size_t, Reach> things;
        for (size_t at = 0; at < changed.size(); ++at) {
            Reach& thing = things[root(at)];
            for (const Work* worker : present) {
                if (const float d = changed[at]->box.distanceTo(worker->at.first, worker->at.second);
                    d < thing.distance) {
                    thing = {d, changed[at], worker};
                }
            }
        }
        for (const Work* worker : present) {
            const Reach* farthest = nullptr;
            int theirs = 0;
            int beyond = 0;
            for (const auto& [id, thing] : things) {
                if (thing.worker != worker) {
                    continue;
                }
                ++theirs;
                beyond += thing.distance > kWorkReach ? 1 : 0;
                if (!farthest || thing.distance > farthest->distance) {
                    farthest = &thing;
                }
            }
            if (beyond == 0) {
                continue;
            }
            const SerTaskAction& action = worker->step->action;
            const std::string message =
                fmt::format("{}: {} does {} on '{}' from {}, {:.1f} units from the nearest edge of its thing at {:g} "
                            "{:g} ({} of the {} things nearest to them lie beyond {:g})",
                            scene.name, action.heroId(), action.actionId(), group, worker->where, farthest->distance,
                            farthest->part->box.x, farthest->part->box.z, beyond, theirs, kWorkReach);
            if (told_.insert({worker->step, message}).second) {
                index_.fail(worker->step->place, message);
            }
        }
    }

    /// What a change brings stays clear of those standing at a point of the shot, as they stand clear of what is
    /// drawn where a step brings them.
    void checkBrought(const AuthoredStep& step, const Scene& scene, const SceneMoment& now,
                      const std::vector<GroupPart>& parts, const std::set<std::string>& after) {
        for (const auto& [hero, point] : now.pointOf) {
            const auto spot = index_.pointAt.find(point);
            // Who has walked up to an object since stands beside it, wherever that is.
            const auto at = at_.find(hero);
            if (!now.onScreen.contains(hero) || spot == index_.pointAt.end() ||
                (at != at_.end() && at->second.starts_with("beside"))) {
                continue;
            }
            for (const GroupPart& part : parts) {
                const float distance = part.box.distanceTo(spot->second.first, spot->second.second);
                if (part.stands && distance < kClear &&
                    std::ranges::any_of(after, [&](const std::string& is) { return part.drawnIn(is); })) {
                    index_.fail(step.place, fmt::format("{}: the change of '{}' draws the object at {:g} {:g} {:.2f} "
                                                        "units from {} at '{}' (at least {:g})",
                                                        scene.name, scene.task->groupId, part.box.x, part.box.z,
                                                        distance, hero, pointName(point), kClear));
                    break;
                }
            }
        }
    }

    /// How high the character stands on the screen.
    float high(const std::string& hero) const {
        const auto found = index_.cast.find(hero);
        return found != index_.cast.end() && !found->second->petWords.empty() ? kPetHigh : kPersonHigh;
    }

    /// Whether an object stands in front of the character on the screen, across the middle of their figure, where the
    /// face is, and rises above the face, as the one in front of two characters may not.
    bool hidesFace(const GroupPart& part, Spot at, const std::string& hero) const {
        const Spot centre = {part.box.x, part.box.z};
        if (centre.first + centre.second >= at.first + at.second) {
            return false;
        }
        const auto [across, up] = onScreen(at, centre);
        const float wide = (part.box.halfX + part.box.halfZ) * std::numbers::sqrt2_v<float> / 2;
        return across < wide && part.high - up > kFaceAt * high(hero);
    }

    /// Where a step brings a character, it stands clear of the others of the shot and of the objects drawn there.
    void checkStand(const AuthoredStep& step, const Scene& scene, const SceneMoment& now) {
        const std::string& hero = step.action.heroId();
        const std::string point = index_.trackOf(hero) + ":" + step.action.trackId();
        const auto at = index_.pointAt.find(point);
        if (!index_.world || at == index_.pointAt.end()) {
            return;
        }
        const auto [x, z] = at->second;
        for (const auto& [other, otherPoint] : now.pointOf) {
            const auto spot = index_.pointAt.find(otherPoint);
            if (other == hero || !now.onScreen.contains(other) || spot == index_.pointAt.end()) {
                continue;
            }
            // The one nearer the bottom of the screen stands in front; its head may not reach the other's face.
            const bool ahead = x + z < spot->second.first + spot->second.second;
            const float front = high(ahead ? hero : other);
            const float behind = high(ahead ? other : hero);
            if (const auto [across, up] = onScreen(spot->second, at->second);
                across < kApartAcross && front - up > kFaceAt * behind) {
                index_.fail(
                    step.place,
                    fmt::format("{}: {} stands at '{}', {:.2f} across and {:.2f} up the screen from {} at '{}', "
                                "so that {} hides the face of {} (at least {:g} across)",
                                scene.name, hero, pointName(point), across, up, other, pointName(otherPoint),
                                ahead ? hero : other, ahead ? other : hero, kApartAcross));
            }
        }
        for (const auto& [group, parts] : index_.groupAt) {
            const auto states = now.garden.find(group);
            for (const GroupPart& part : parts) {
                const bool drawn =
                    states == now.garden.end()
                        ? part.drawnIn(std::string(kDefaultState))
                        : std::ranges::any_of(states->second, [&](const std::string& s) { return part.drawnIn(s); });
                if (part.stands && drawn && part.box.distanceTo(x, z) < kClear) {
                    index_.fail(step.place, fmt::format("{}: {} stands at '{}', {:.2f} units from the edge of the "
                                                        "'{}' object at {:g} {:g} (at least {:g})",
                                                        scene.name, hero, pointName(point), part.box.distanceTo(x, z),
                                                        group, part.box.x, part.box.z, kClear));
                    return;
                }
                if (part.stands && drawn && hidesFace(part, at->second, hero)) {
                    index_.fail(step.place, fmt::format("{}: {} stands at '{}' behind the '{}' object at {:g} {:g}, "
                                                        "which rises {:g} and hides their face",
                                                        scene.name, hero, pointName(point), group, part.box.x,
                                                        part.box.z, part.high));
                    return;
                }
            }
        }
    }

    /// Where the acting character stands: the named point where a step of the scene has brought it.
    std::optional<Spot> standing(const AuthoredStep& step, const Scene& scene, const SceneMoment& now,
                                 std::string_view what) {
        const SerTaskAction& action = step.action;
        const auto point = now.pointOf.find(action.heroId());
        if (point == now.pointOf.end()) {
            index_.fail(step.place,
                        fmt::format("{}: {} does {} on {} wherever they have wandered: no step of the scene "
                                    "brings them there",
                                    scene.name, action.heroId(), action.actionId(), what));
            return std::nullopt;
        }
        const auto at = index_.pointAt.find(point->second);
        return at == index_.pointAt.end() ? std::nullopt : std::optional(at->second);
    }

    /// An act with a pet works on the nearest pet that the scene has brought to a point and shows.
    void checkWithPet(const AuthoredStep& step, const Scene& scene, const SceneMoment& now) {
        const SerTaskAction& action = step.action;
        const std::optional<Spot> at = standing(step, scene, now, "a pet");
        if (!at) {
            return;
        }
        std::optional<std::pair<float, std::string>> nearest;
        for (const auto& [pet, point] : now.pointOf) {
            const auto hero = index_.cast.find(pet);
            const auto spot = index_.pointAt.find(point);
            if (hero == index_.cast.end() || hero->second->petWords.empty() || !now.onScreen.contains(pet) ||
                spot == index_.pointAt.end()) {
                continue;
            }
            const float distance = std::hypot(spot->second.first - at->first, spot->second.second - at->second);
            if (!nearest || distance < nearest->first) {
                nearest = std::pair(distance, pet);
            }
        }
        const std::string& point = now.pointOf.at(action.heroId());
        if (!nearest) {
            index_.fail(step.place, fmt::format("{}: {} does {} with no pet that a step of the scene has brought there",
                                                scene.name, action.heroId(), action.actionId()));
        } else if (nearest->first > kPetReach) {
            const std::string& petPoint = now.pointOf.at(nearest->second);
            index_.fail(step.place, fmt::format("{}: {} does {} at '{}', {:.1f} units from {} at '{}' (at most {:g})",
                                                scene.name, action.heroId(), action.actionId(), pointName(point),
                                                nearest->first, nearest->second, pointName(petPoint), kPetReach));
        }
    }

    /// A speech bubble is read on the map, so its speaker must stand where the scene has brought them and within
    /// the camera's view; a scene starts with the camera wherever the player left it.
    void checkBubble(const AuthoredStep& step, const Scene& scene, std::optional<std::pair<float, float>> camera,
                     const std::string& following, const std::map<std::string, std::string>& pointOf) {
        const std::string& hero = step.action.heroId();
        if (!index_.world || hero.empty() || hero == following) {
            return;
        }
        // The camera goes where the character that it follows has been brought.
        if (const auto led = pointOf.find(following); !following.empty() && led != pointOf.end()) {
            if (const auto at = index_.pointAt.find(led->second); at != index_.pointAt.end()) {
                camera = at->second;
            }
        }
        if (!camera) {
            index_.fail(step.place, fmt::format("{}: {}'s bubble is said before any step puts the camera on the scene",
                                                scene.name, hero));
            return;
        }
        const auto point = pointOf.find(hero);
        const auto at = point == pointOf.end() ? index_.pointAt.end() : index_.pointAt.find(point->second);
        if (at == index_.pointAt.end()) {
            index_.fail(step.place,
                        fmt::format("{}: {}'s bubble is said wherever they have wandered: no step of the scene "
                                    "brings them there",
                                    scene.name, hero));
            return;
        }
        if (const auto [across, up] = onScreen(*camera, at->second); across > kSeenAcross || up > kSeenUp) {
            index_.fail(step.place,
                        fmt::format("{}: {} says a bubble at '{}', out of the camera's view ({:.1f} across, "
                                    "{:.1f} up the screen)",
                                    scene.name, hero, pointName(point->second), across, up));
        }
    }

    void checkEnd(const Scene& scene) {
        // A bubble that the scene does not wait for outlives it: the hub comes back and the speaker is left to wander
        // off, so the line is read with nobody under it.
        if (!scene.underTimer && !scene.steps->empty()) {
            const AuthoredStep& last = scene.steps->back();
            if (last.action.actionType() == TaskActionType::SmallDialog && !last.action.blocked()) {
                index_.fail(last.place, fmt::format("{} ends on {}'s bubble without waiting for it to be read",
                                                    scene.name, last.action.heroId()));
            }
        }
    }

    StoryIndex& index_;
    std::map<std::string, std::vector<TrackSpot>> trackPoints_;
    /// Where each character of the scene at hand stands, as a work's `where` reads: the point that a step walked or
    /// placed them at, or the object that an act walked them up to.
    std::map<std::string, std::string> at_;
    /// Each character and the spots where they have worked in the scene at hand.
    std::set<std::pair<std::string, std::string>> worked_;
    /// What each worker has been told already, for a job that several changes make.
    std::set<std::pair<const AuthoredStep*, std::string>> told_;
};

} // namespace

void checkDistances(StoryIndex& index) {
    Distances(index).run();
}

} // namespace zovav::story
