#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "Files.h"
#include "world/StoryIndex.h"

// Who works on a thing stands near it, and who speaks a bubble stands where the camera shows them.
namespace zovav::story {
namespace {

/// How far from the edge of a thing's box a character may stand to work on it, in map units. The map's own acts
/// stand 0.7 from a plant's centre, and a stretch of track may use only objects within 3 units of it; beyond that a
/// character mends, digs or waters thin air.
constexpr float kReach = 3.0F;
/// How far across and up the screen, in map units, a character may stand from where a scene put the camera and still
/// be seen with its bubble: the narrowest screen, 4:3, at the scenes' zoom shows 4 units of height, and the bubble
/// needs room above the head.
constexpr float kSeenAcross = 2.4F;
constexpr float kSeenUp = 1.6F;

/// The acts that work on something: with them a character mends, digs, paints, weeds, waters or sweeps.
bool isWork(const std::string& act) {
    static const std::set<std::string, std::less<>> kWork = {"Watering", "SmallWatering", "Sweeping", "BendOver",
                                                             "DustClean"};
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
            index_.play(scene, {.step = [&](const AuthoredStep& step, const SceneMoment& now) {
                            if (now.line) {
                                return;
                            }
                            if (step.action.actionType() == TaskActionType::HeroAction) {
                                checkAct(step, scene, now.pointOf);
                            } else if (step.action.actionType() == TaskActionType::SmallDialog) {
                                checkBubble(step, scene, now.camera, now.following, now.pointOf);
                            }
                        }});
            checkEnd(scene);
        }
    }

private:
    struct TrackSpot {
        float x = 0;
        float z = 0;
        int first = 0;
        int last = 0;
    };

    /// The nearest that a character of that track comes to the box on that day.
    std::optional<float> nearestOfTrack(const std::string& track, const Box& box, int day) const {
        const auto points = trackPoints_.find(track);
        if (points == trackPoints_.end()) {
            return std::nullopt;
        }
        std::optional<float> nearest;
        for (const TrackSpot& point : points->second) {
            if ((point.first > 0 && day < point.first) || (point.last > 0 && day > point.last)) {
                continue;
            }
            const float distance = box.distanceTo(point.x, point.z);
            nearest = nearest ? std::min(*nearest, distance) : distance;
        }
        return nearest;
    }

    void checkAct(const AuthoredStep& step, const Scene& scene, const std::map<std::string, std::string>& pointOf) {
        const SerTaskAction& action = step.action;
        const auto hero = index_.cast.find(action.heroId());
        if (!index_.world || hero == index_.cast.end()) {
            return;
        }
        if (!action.isoId().empty()) {
            // The act walks up to it, as near as the character's track comes.
            const auto box = index_.objectAt.find(action.isoId());
            if (box == index_.objectAt.end()) {
                return;
            }
            const std::optional<float> nearest = nearestOfTrack(hero->second->track, box->second, scene.day);
            if (nearest && *nearest > kReach) {
                index_.fail(step.place, fmt::format("{}: {} does {} on '{}' from {:.1f} units away, as near as the {} "
                                                    "track comes on day {}",
                                                    scene.name, action.heroId(), action.actionId(), action.isoId(),
                                                    *nearest, hero->second->track, scene.day));
            }
            return;
        }
        if (!scene.task || scene.task->groupId.empty() || !isWork(action.actionId())) {
            return;
        }
        const auto boxes = index_.groupAt.find(scene.task->groupId);
        if (boxes == index_.groupAt.end()) {
            return;
        }
        const auto point = pointOf.find(action.heroId());
        if (point == pointOf.end()) {
            index_.fail(step.place,
                        fmt::format("{}: {} does {} on '{}' wherever they have wandered: no step of the scene "
                                    "brings them there",
                                    scene.name, action.heroId(), action.actionId(), scene.task->groupId));
            return;
        }
        const auto at = index_.pointAt.find(point->second);
        if (at == index_.pointAt.end()) {
            return;
        }
        float nearest = INFINITY;
        for (const Box& box : boxes->second) {
            nearest = std::min(nearest, box.distanceTo(at->second.first, at->second.second));
        }
        if (nearest > kReach) {
            index_.fail(step.place, fmt::format("{}: {} does {} on '{}' from '{}', {:.1f} units away", scene.name,
                                                action.heroId(), action.actionId(), scene.task->groupId,
                                                point->second.substr(point->second.find(':') + 1), nearest));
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
        const float dx = at->second.first - camera->first;
        const float dz = at->second.second - camera->second;
        const float across = std::abs(dx - dz) * std::numbers::sqrt2_v<float> / 2;
        const float up = std::abs(dx + dz) * std::numbers::sqrt2_v<float> / 4;
        if (across > kSeenAcross || up > kSeenUp) {
            index_.fail(step.place,
                        fmt::format("{}: {} says a bubble at '{}', out of the camera's view ({:.1f} across, "
                                    "{:.1f} up the screen)",
                                    scene.name, hero, point->second.substr(point->second.find(':') + 1), across, up));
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
};

} // namespace

void checkDistances(StoryIndex& index) {
    Distances(index).run();
}

} // namespace zovav::story
