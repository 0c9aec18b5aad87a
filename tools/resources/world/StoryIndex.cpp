/*
 * Turns an authored story, and the map when one is given, into lookup tables, then replays a scene
 * step by step so that a visitor can judge each moment. The tables are filled first, because
 * sorting the steps into scenes needs each task's day and dependencies. Each scene carries the set
 * of tasks known to be done before it; from that set the starting look of the garden is worked
 * out, as a set of possible states per group. The replay starts from that garden and updates the
 * camera, the characters shown and the points where they stand. Visitors report problems through
 * the index, which gathers them.
 */
#include "world/StoryIndex.h"

#include <fmt/format.h>

#include <algorithm>

#include "Files.h"

namespace zovav::story {
namespace {

// Reads four consecutive words without a bounds check, so the caller must pass at least from + 4
// of them; a word that is no number makes std::stof throw.
Box readBox(const std::vector<std::string>& words, size_t from) {
    return {std::stof(words[from]), std::stof(words[from + 1]), std::stof(words[from + 2]), std::stof(words[from + 3])};
}

} // namespace

// A temporary change is left out, in keeping with leaves() and play(), which do not let it alter
// the garden.
bool records(TaskActionType type) {
    return type == TaskActionType::ChangeState || type == TaskActionType::ChangeStateChoose ||
           type == TaskActionType::ChangeStateWithTimer || type == TaskActionType::MarkTaskDone;
}

// The tables keep pointers into the caller's story, so it must outlive the index, and its lists
// must not be changed meanwhile.
StoryIndex::StoryIndex(const AuthoredStory& story, const StoryWorld* world) : story(story), world(world) {
    for (const AuthoredCastHero& hero : story.cast) {
        cast[hero.id] = &hero;
    }
    for (const MDialog& dialog : story.dialogs) {
        // The first dialog with an id wins here, whereas a repeated hero id above takes the last.
        dialogById.emplace(dialog.id, &dialog);
    }
    for (const TasksOneCustomTask& task : story.customTasks) {
        customTasks.insert(task.taskId);
    }
    // Without a world the map tables stay empty; scenes can still be played, but no camera
    // position is ever found.
    if (world) {
        for (const std::string& entry : world->objectsAt) {
            const std::vector<std::string> words = split(entry);
            objectAt[words.at(0)] = readBox(words, 1);
        }
        for (const std::string& entry : world->groupsAt) {
            const std::vector<std::string> words = split(entry);
            // Word 0 is the group, 1 to 4 the box, 5 the states, 6 whether it stands and 7 its
            // height. A group has one entry per object, so the parts add up under its name.
            GroupPart& part = groupAt[words.at(0)].emplace_back(
                GroupPart{readBox(words, 1), std::nullopt, words.at(6) == "stands", std::stof(words.at(7))});
            // With "*" the states stay unset, which is not the same as an empty set; "open,shut"
            // gives the two states open and shut.
            if (words.at(5) != "*") {
                const std::vector<std::string> states = split(words[5], ",");
                part.states.emplace(states.begin(), states.end());
            }
        }
        for (const std::string& entry : world->groupCentres) {
            const std::vector<std::string> words = split(entry);
            groupCentre[words.at(0)] = {std::stof(words.at(1)), std::stof(words.at(2))};
        }
        for (const std::string& entry : world->pointsAt) {
            const std::vector<std::string> words = split(entry);
            pointAt[words.at(0)] = {std::stof(words.at(1)), std::stof(words.at(2))};
        }
    }
    for (const TasksDay& day : story.days) {
        for (const TasksOneTask& task : day.tasks) {
            dayOf[task.taskId] = day.dayId;
            tasks[task.taskId] = &task;
        }
        for (const auto& [place, point] : day.spawningPoints) {
            if (const auto hero = cast.find(point.heroId.value_or(""));
                hero != cast.end() && !hero->second->petWords.empty()) {
                // emplace keeps the first spawning point met, so a pet that spawns again on a
                // later listed day keeps its earlier entry.
                petFound.emplace(hero->first, std::pair(day.dayId, point.taskId));
            }
        }
        if (!day.tasks.empty()) {
            lastOfDay[day.dayId] = day.tasks.back().taskId;
        }
    }
    // Must come last: doneBefore() looks up the days and dependencies of all tasks, later days
    // included.
    findScenes();
}

// Only records the message, so checking goes on and one run can gather several errors.
void StoryIndex::fail(const SourcePlace& place, const std::string& message) {
    errors_.emplace_back(place.file, place.line, message);
}

// Collects direct and indirect dependencies by recursion and caches them per task. If 3 needs 2
// and 2 needs 1, the result for 3 is {1, 2}. An id without a task gives an empty set.
const std::set<int>& StoryIndex::ancestors(int id) const {
    if (const auto known = ancestors_.find(id); known != ancestors_.end()) {
        return known->second;
    }
    // The entry must exist before the recursion. If 1 and 2 need each other, the inner call for 1
    // finds this empty set and returns instead of recursing without end.
    ancestors_[id] = {}; // A circle, said already, ends here.
    std::set<int> found;
    if (const auto task = tasks.find(id); task != tasks.end()) {
        for (const int dependency : task->second->dependencies) {
            found.insert(dependency);
            const std::set<int>& further = ancestors(dependency);
            found.insert(further.begin(), further.end());
        }
    }
    return ancestors_[id] = std::move(found);
}

// Adds the tasks of all lower-numbered days to the ancestors. Other tasks of the same day are left
// out, since their order is open; gardenAt() treats them as possible.
std::set<int> StoryIndex::doneBefore(const TasksOneTask& task) const {
    std::set<int> done = ancestors(task.taskId);
    for (const auto& [id, day] : dayOf) {
        if (day < dayOf.at(task.taskId)) {
            done.insert(id);
        }
    }
    return done;
}

void StoryIndex::findScenes() {
    std::map<std::string, const TasksOneTask*> timerOwner;
    for (const TasksDay& day : story.days) {
        for (const TasksOneTask& task : day.tasks) {
            scenes_.push_back(
                {fmt::format("task {}", task.taskId), &task, &task.actions, nullptr, day.dayId, doneBefore(task)});
            if (!task.timerCustomAction.empty()) {
                // If two tasks name the same timer scene, the first one owns it.
                timerOwner.emplace(task.timerCustomAction, &task);
            }
        }
    }
    const int firstDay = story.days.empty() ? 1 : story.days.front().dayId;
    for (const TasksOneCustomTask& custom : story.customTasks) {
        Scene& scene = scenes_.emplace_back(
            Scene{fmt::format("the scene '{}'", custom.taskId), nullptr, &custom.actions, &custom, firstDay, {}});
        // A timer scene plays on behalf of the task that started the timer, so it takes over that
        // task's group, day and history.
        if (const auto owner = timerOwner.find(custom.taskId); owner != timerOwner.end()) {
            scene.task = owner->second;
            scene.day = dayOf.at(owner->second->taskId);
            scene.done = doneBefore(*owner->second);
            scene.underTimer = true;
        } else if (custom.taskId.starts_with("special-endday-")) {
            // A day's end and the next morning come first after the first day.
            for (const auto& [id, day] : dayOf) {
                if (day == firstDay) {
                    scene.done.insert(id);
                }
            }
        }
        // Any other scene may come at any moment, so it knows nothing.
    }
}

// An unknown hero gives an empty track, so a point built from it reads ":gate" rather than
// "Walker:gate".
std::string StoryIndex::trackOf(const std::string& hero) const {
    const auto found = cast.find(hero);
    return found == cast.end() ? std::string() : found->second->track;
}

// The states in which the group may be once the task is over. Each change replaces the result of
// the one before, so the last one counts; an empty set means that the task changes nothing.
std::set<std::string> leaves(const TasksOneTask& task) {
    std::set<std::string> states;
    for (const AuthoredStep& step : task.actions) {
        const SerTaskAction& action = step.action;
        if (action.actionType() == TaskActionType::ChangeState ||
            action.actionType() == TaskActionType::ChangeStateWithTimer) {
            const int id = action.actionType() == TaskActionType::ChangeState ? action.serverId1() : kTimerId;
            if (const std::optional<std::string> state = task.getStateByServerId(id)) {
                states = {*state};
            }
        } else if (action.actionType() == TaskActionType::ChangeStateChoose) {
            states = choices(task);
        }
    }
    return states;
}

// The player's pick is not known, so all states on offer count, paid ones included; the set merges
// those listed twice.
std::set<std::string> choices(const TasksOneTask& task) {
    std::set<std::string> states;
    for (const auto& [state, id] : task.serverIds) {
        states.insert(state);
    }
    for (const PaidDecorItem& item : task.paidDecorItems) {
        states.insert(item.mapState);
    }
    return states;
}

Possible StoryIndex::gardenAt(const Scene& scene) const {
    std::vector<const TasksOneTask*> done;
    std::vector<const TasksOneTask*> maybe;
    // Say 2 needs 1, 3 needs 2, 4 needs nothing, and all share a day. For the scene of 2, task 1
    // is done, 4 may be done, and 3 is skipped because it can only come later.
    for (const auto& [id, task] : tasks) {
        if (scene.done.contains(id)) {
            done.push_back(task);
        } else if (dayOf.at(id) == scene.day &&
                   (!scene.task || (id != scene.task->taskId && !ancestors(id).contains(scene.task->taskId)))) {
            maybe.push_back(task);
        }
    }
    // A task comes after those it waits for, which have fewer of their own.
    std::ranges::sort(done, [this](const TasksOneTask* a, const TasksOneTask* b) {
        return std::pair(dayOf.at(a->taskId), ancestors(a->taskId).size()) <
               std::pair(dayOf.at(b->taskId), ancestors(b->taskId).size());
    });
    Possible garden;
    // Later tasks overwrite earlier ones on the same group. A group that no task has changed gets
    // no entry, which the readers of the garden take as the default state.
    for (const TasksOneTask* task : done) {
        if (std::set<std::string> states = leaves(*task); !task->groupId.empty() && !states.empty()) {
            garden[task->groupId] = std::move(states);
        }
    }
    for (const TasksOneTask* task : maybe) {
        if (const std::set<std::string> states = leaves(*task); !task->groupId.empty() && !states.empty()) {
            // A possible task adds its states and keeps the old ones, as it may not have been
            // done: {mended} and a task leaving painted give {mended, painted}. A group without an
            // entry starts from the default state for the same reason.
            std::set<std::string>& now =
                garden.try_emplace(task->groupId, std::set<std::string>{std::string(kDefaultState)}).first->second;
            now.insert(states.begin(), states.end());
        }
    }
    // While the timer runs, the group shows its waiting state whatever its history says. The task
    // is set here, because findScenes() sets it together with underTimer.
    if (scene.underTimer && !scene.task->groupId.empty()) {
        if (const std::optional<std::string> waiting = scene.task->getStateByServerId(kTimerId)) {
            garden[scene.task->groupId] = {*waiting};
        }
    }
    return garden;
}

// The visitor sees each step before it takes effect, so it can compare the garden before a change
// with what the change gives; only the step's own character already counts as shown.
void StoryIndex::play(const Scene& scene, const SceneVisit& visit) const {
    SceneMoment now{.garden = gardenAt(scene)};
    // As the map does: the camera stops following, and goes to the group's centre if it has one.
    const auto focusOnGroup = [&] {
        if (scene.task && !scene.task->groupId.empty()) {
            now.following.clear();
            if (const auto centre = groupCentre.find(scene.task->groupId); centre != groupCentre.end()) {
                now.camera = centre->second;
            }
        }
    };
    const auto playDialog = [&](const std::string& id, bool talk) {
        const auto dialog = dialogById.find(id);
        if (dialog == dialogById.end()) {
            return;
        }
        now.talk = talk;
        for (const MDialogPhrase& phrase : dialog->second->phrases) {
            // A set line tells the visitor that a step belongs to a phrase and not to the scene
            // itself, so it must be cleared after each phrase.
            now.line = &phrase;
            for (const AuthoredStep& step : phrase.actions) {
                const std::string& hero = step.action.heroId();
                if (!hero.empty()) {
                    now.onScreen.insert(hero);
                }
                if (visit.step) {
                    visit.step(step, now);
                }
                // Within a phrase only a move is carried out; camera and state steps are shown to
                // the visitor but alter nothing here.
                if (step.action.actionType() == TaskActionType::MoveTo) {
                    now.pointOf[hero] = trackOf(hero) + ":" + step.action.trackId();
                }
            }
            if (visit.line) {
                visit.line(phrase, now);
            }
            now.line = nullptr;
        }
        now.talk = false;
    };
    for (const AuthoredStep& step : *scene.steps) {
        const SerTaskAction& action = step.action;
        const std::string& hero = action.heroId();
        if (action.actionType() == TaskActionType::HideHero) {
            now.onScreen.erase(hero);
            // Hiding is not passed to the visitor, and skipping the rest keeps the hero from being
            // put back on screen below.
            continue;
        }
        if (!hero.empty()) {
            now.onScreen.insert(hero);
        }
        if (visit.step) {
            visit.step(step, now);
        }
        const std::optional<std::string> set =
            scene.task
                ? scene.task->getStateByServerId(
                      action.actionType() == TaskActionType::ChangeStateWithTimer ? kTimerId : action.serverId1())
                : std::nullopt;
        switch (action.actionType()) {
            case TaskActionType::MoveTo: now.pointOf[hero] = trackOf(hero) + ":" + action.trackId(); break;
            case TaskActionType::ChangeState:
            case TaskActionType::ChangeStateWithTimer:
                if (set && scene.task && !scene.task->groupId.empty()) {
                    now.garden[scene.task->groupId] = {*set};
                }
                // What follows a timer plays after the camera is put on the group again.
                if ((action.animated() && !action.manualFocus()) ||
                    action.actionType() == TaskActionType::ChangeStateWithTimer) {
                    focusOnGroup();
                }
                break;
            // The garden keeps its recorded state, since this look does not last; only the camera
            // may move.
            case TaskActionType::ChangeStateTemporary:
                if (action.animated() && !action.manualFocus()) {
                    focusOnGroup();
                }
                break;
            case TaskActionType::ChangeStateChoose:
                if (scene.task && !scene.task->groupId.empty()) {
                    now.garden[scene.task->groupId] = choices(*scene.task);
                }
                if (!action.manualFocus()) {
                    focusOnGroup();
                }
                break;
            // An object that the map does not know leaves both the camera and the followed hero as
            // they were.
            case TaskActionType::CameraFocusOn:
                if (const auto box = objectAt.find(action.isoId()); box != objectAt.end()) {
                    now.camera = Spot(box->second.x, box->second.z);
                    now.following.clear();
                }
                break;
            // The camera position is left as it was; a visitor finds the view by looking up the
            // point of the followed hero.
            case TaskActionType::CameraFollowHero: now.following = hero; break;
            case TaskActionType::SmallDialog: playDialog(action.dialogId(), false); break;
            case TaskActionType::BigDialog: playDialog(action.dialogId(), true); break;
            default: break;
        }
    }
}

} // namespace zovav::story
