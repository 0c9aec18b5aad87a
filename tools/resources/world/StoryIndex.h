#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/StoryCheck.h"

// What the story's checks share: the story and the world indexed for look-ups, the scenes as a player meets them,
// and one walk through a scene that tells each check what the player sees at each step.
namespace zovav::story {

constexpr int kTimerId = 1;
constexpr int kFirstDoneId = 10;
constexpr std::string_view kDefaultState = "default";
/// The scene that plays as every day ends, before the next one starts.
constexpr std::string_view kDayEndScene = "special-endday-end";

/// A spot on the ground, x and z in map units.
using Spot = std::pair<float, float>;

/// A thing's footprint on the ground: its centre and half sizes.
struct Box {
    float x = 0;
    float z = 0;
    float halfX = 0;
    float halfZ = 0;

    float distanceTo(float px, float pz) const {
        const float dx = std::max(0.0F, std::abs(px - x) - halfX);
        const float dz = std::max(0.0F, std::abs(pz - z) - halfZ);
        return std::hypot(dx, dz);
    }

    /// Whether the two footprints overlap or meet edge to edge.
    bool touches(const Box& other) const {
        constexpr float kSlack = 0.01F;
        return std::abs(x - other.x) <= halfX + other.halfX + kSlack &&
               std::abs(z - other.z) <= halfZ + other.halfZ + kSlack;
    }
};

/// An object of a state group: its footprint and the states of the group in which it is drawn, none for all.
struct GroupPart {
    Box box;
    std::optional<std::set<std::string>> states;
    /// It rises into a walker's way, rather than lying on the ground or hanging above.
    bool stands = false;
    /// How high it rises, in map units.
    float high = 0;

    bool drawnIn(const std::string& state) const { return !states || states->contains(state); }
};

/// The states that each state group may be in at a moment of the story; a group not named is in "default".
using Possible = std::map<std::string, std::set<std::string>>;

/// Whether the step records an entry of its task.
bool records(TaskActionType type);

/// A scene as the player meets it: the tasks surely done before it, and its day.
struct Scene {
    std::string name;
    const TasksOneTask* task = nullptr; ///< Whose group it changes; for a timer's scene, the task it waits on.
    const std::vector<AuthoredStep>* steps = nullptr;
    /// The scene started by name that it plays, or null for a task's own.
    const TasksOneCustomTask* custom = nullptr;
    int day = 1;
    std::set<int> done;
    bool underTimer = false;
};

/// A moment of a scene as it plays, before the step at hand takes effect.
struct SceneMoment {
    Possible garden;
    /// The characters that a step has shown and none has hidden since.
    std::set<std::string> onScreen;
    /// "Walker:name": the named point where a step has brought each character.
    std::map<std::string, std::string> pointOf;
    /// Where the last look or focused change put the camera; none before any.
    std::optional<Spot> camera;
    /// The character that the camera follows, if any.
    std::string following;
    /// The dialog line whose acts play, or null for the scene's own steps.
    const MDialogPhrase* line = nullptr;
    /// Whether that line is of a dialog with portraits, rather than a bubble.
    bool talk = false;
};

/// What a check looks at as a scene plays: each step (a hidden character's excepted) and each dialog line once its
/// acts have played.
struct SceneVisit {
    std::function<void(const AuthoredStep&, const SceneMoment&)> step;
    std::function<void(const MDialogPhrase&, const SceneMoment&)> line;
};

/// The story and the world, indexed for the checks, and the faults that they find.
class StoryIndex {
public:
    StoryIndex(const AuthoredStory& story, const StoryWorld* world);

    void fail(const SourcePlace& place, const std::string& message);
    std::vector<SourceError> takeErrors() { return std::move(errors_); }

    /// Every task that must be done before this one can start, through its dependencies.
    const std::set<int>& ancestors(int id) const;
    /// The tasks surely done before the task starts: those it waits for and those of earlier days.
    std::set<int> doneBefore(const TasksOneTask& task) const;
    /// Every scene: the tasks', then those started by name.
    const std::vector<Scene>& scenes() const { return scenes_; }
    /// The garden as the scene starts: what the tasks surely done left, widened by what the day's other open
    /// tasks may have changed meanwhile.
    Possible gardenAt(const Scene& scene) const;
    /// Plays the scene's steps, telling `visit` of each.
    void play(const Scene& scene, const SceneVisit& visit) const;
    /// The track that the character walks, or "" for none of the cast.
    std::string trackOf(const std::string& hero) const;

    const AuthoredStory& story;
    /// Null when the checks go without a world.
    const StoryWorld* world;
    std::map<std::string, const AuthoredCastHero*> cast;
    std::map<std::string, const MDialog*> dialogById;
    std::set<std::string> customTasks;
    std::map<int, const TasksOneTask*> tasks;
    std::map<int, int> dayOf;
    /// The task that closes each day: its last.
    std::map<int, int> lastOfDay;
    /// A pet's first start on the map: its day, and the task after which it comes (0 for the day's start).
    std::map<std::string, std::pair<int, int>> petFound;

    /// Of the world: each object's footprint by id, each state group's objects, where a change of a group's look
    /// puts the camera, and where each named point stands.
    std::map<std::string, Box> objectAt;
    std::map<std::string, std::vector<GroupPart>> groupAt;
    std::map<std::string, Spot> groupCentre;
    std::map<std::string, Spot> pointAt;

private:
    void findScenes();

    mutable std::map<int, std::set<int>> ancestors_;
    std::vector<Scene> scenes_;
    std::vector<SourceError> errors_;
};

/// The states that a done task leaves its group in: its last set or choice.
std::set<std::string> leaves(const TasksOneTask& task);
/// Every state that the task's choice may give its group.
std::set<std::string> choices(const TasksOneTask& task);

/// The names that the story uses, against the world, the cast and its own ids, and the form of its tasks.
void checkNames(StoryIndex& index);
/// What a player would meet out of order.
void checkOrder(StoryIndex& index);
/// That what a scene aims at is drawn at that moment of the story.
void checkTargets(StoryIndex& index);
/// That what a change makes is worked on from near it, who speaks stands in view, and nobody stands into another.
void checkDistances(StoryIndex& index);

} // namespace zovav::story
