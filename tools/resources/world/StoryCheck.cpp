#include "world/StoryCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace zovav {
namespace {

constexpr int kTimerId = 1;
constexpr int kFirstDoneId = 10;
constexpr std::string_view kDefaultState = "default";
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

/// Whether the text names `word`: `{dog}` as it is written, a plain word whole and in any case.
bool names(std::string_view text, std::string_view word) {
    if (word.starts_with('{')) {
        return text.find(word) != std::string_view::npos;
    }
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (size_t at = 0; at + word.size() <= text.size(); ++at) {
        const bool same = std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                                     [](char a, char b) { return std::tolower(a) == std::tolower(b); });
        if (same && (at == 0 || !letter(text[at - 1])) &&
            (at + word.size() == text.size() || !letter(text[at + word.size()]))) {
            return true;
        }
    }
    return false;
}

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
};

Box readBox(const std::vector<std::string>& words, size_t from) {
    return {std::stof(words[from]), std::stof(words[from + 1]), std::stof(words[from + 2]), std::stof(words[from + 3])};
}

/// The states that each state group may be in at a moment of the story; a group not named is in "default".
using Possible = std::map<std::string, std::set<std::string>>;

bool records(TaskActionType type) {
    return type == TaskActionType::ChangeState || type == TaskActionType::ChangeStateChoose ||
           type == TaskActionType::ChangeStateWithTimer || type == TaskActionType::MarkTaskDone;
}

class Checker {
public:
    Checker(const AuthoredStory& story, const StoryWorld* world) : story_(story), world_(world) {
        for (const AuthoredCastHero& hero : story.cast) {
            cast_[hero.id] = &hero;
        }
        for (const AuthoredSpeaker& speaker : story.speakers) {
            speakers_[*speaker.hero.id] = &speaker.hero;
        }
        for (const MDialog& dialog : story.dialogs) {
            dialogs_.insert(dialog.id);
            dialogById_.emplace(dialog.id, &dialog);
        }
        for (const TasksOneCustomTask& task : story.customTasks) {
            customTasks_.insert(task.taskId);
        }
        if (world) {
            for (const std::string& entry : world->trackDays) {
                const std::vector<std::string> words = split(entry);
                if (words.size() == 3) {
                    trackDays_[words[0]] = {std::stoi(words[1]), std::stoi(words[2])};
                }
            }
            readWorld(*world);
        }
        for (const TasksDay& day : story.days) {
            for (const TasksOneTask& task : day.tasks) {
                dayOf_[task.taskId] = day.dayId;
                tasks_[task.taskId] = &task;
            }
            for (const auto& [place, point] : day.spawningPoints) {
                if (const auto hero = cast_.find(point.heroId.value_or(""));
                    hero != cast_.end() && !hero->second->petWords.empty()) {
                    petFound_.emplace(hero->first, std::pair(day.dayId, point.taskId));
                }
            }
        }
    }

    std::vector<SourceError> run() {
        checkUnique();
        for (const TasksDay& day : story_.days) {
            checkDay(day);
        }
        checkDependencies();
        checkChoices();
        checkDayEnds();
        for (const Scene& scene : scenes()) {
            checkScene(scene);
        }
        for (const TasksOneCustomTask& task : story_.customTasks) {
            for (const AuthoredStep& step : task.actions) {
                if (records(step.action.actionType())) {
                    fail(step.place,
                         fmt::format("the scene '{}' would record a state, but it belongs to no task", task.taskId));
                } else if (step.action.actionType() == TaskActionType::GivePrize) {
                    fail(step.place, fmt::format("the scene '{}' pays a prize, but it belongs to no task that "
                                                 "could keep it",
                                                 task.taskId));
                }
                checkStep(step, nullptr);
            }
        }
        for (const MDialog& dialog : story_.dialogs) {
            checkDialog(dialog);
        }
        checkSpeakers();
        return std::move(errors_);
    }

private:
    void fail(const SourcePlace& place, const std::string& message) {
        errors_.emplace_back(place.file, place.line, message);
    }

    template <class Item, class Key>
    void unique(const std::vector<Item>& items, Key key, std::string_view what) {
        std::map<decltype(key(items.front())), const SourcePlace*> seen;
        for (const Item& item : items) {
            const auto [at, fresh] = seen.emplace(key(item), &item.place);
            if (!fresh) {
                fail(item.place, fmt::format("{} {} is already written at line {} of {}", what, key(item),
                                             at->second->line, at->second->file.filename().string()));
            }
        }
    }

    void checkUnique() {
        std::vector<TasksOneTask> all;
        for (const TasksDay& day : story_.days) {
            all.insert(all.end(), day.tasks.begin(), day.tasks.end());
        }
        if (!all.empty()) {
            unique(
                all, [](const TasksOneTask& task) { return task.taskId; }, "task");
        }
        if (!story_.days.empty()) {
            unique(
                story_.days, [](const TasksDay& day) { return day.dayId; }, "day");
        }
        if (!story_.customTasks.empty()) {
            unique(
                story_.customTasks, [](const TasksOneCustomTask& task) { return task.taskId; }, "scene");
        }
        if (!story_.dialogs.empty()) {
            unique(
                story_.dialogs, [](const MDialog& dialog) { return dialog.id; }, "dialog");
        }
        if (!story_.speakers.empty()) {
            unique(
                story_.speakers, [](const AuthoredSpeaker& speaker) { return *speaker.hero.id; }, "speaker");
        }
        if (!story_.cast.empty()) {
            unique(
                story_.cast, [](const AuthoredCastHero& hero) { return hero.id; }, "character");
        }
    }

    void checkDay(const TasksDay& day) {
        day_ = day.dayId;
        int stars = 0;
        for (const TasksOneTask& task : day.tasks) {
            stars += task.stars;
            checkTask(task);
        }
        if (world_ && !world_->sprites.contains(day.dayIcon)) {
            fail(day.place, fmt::format("day {} shows the picture '{}', which no sheet draws", day.dayId, day.dayIcon));
        }
        if (stars <= 0) {
            fail(day.place, fmt::format("day {} costs no stars, so its progress cannot be shown", day.dayId));
        }
        for (const auto& [place, point] : day.spawningPoints) {
            checkHeroOnTrack(place, point.heroId.value_or(""), point.trackId.value_or(""));
            for (const int task : {point.taskId, point.spawnUntilTaskId}) {
                if (task != 0 && !tasks_.contains(task)) {
                    fail(place, fmt::format("task {} is no task of the book", task));
                }
            }
        }
        day_ = 0;
    }

    void checkTask(const TasksOneTask& task) {
        const std::string name = fmt::format("task {}", task.taskId);
        if (task.taskId <= 0) {
            fail(task.place, "a task's id is 1 or more");
        }
        for (const std::string* sprite : {&task.icon, &task.timerHeroIcon}) {
            if (world_ && !sprite->empty() && !world_->sprites.contains(*sprite)) {
                fail(task.place, fmt::format("{} shows the picture '{}', which no sheet draws", name, *sprite));
            }
        }
        if (task.stars < 0) {
            fail(task.place, name + " costs fewer than 0 stars");
        }
        if (task.isMultiPart && task.totalParts != 2 && task.totalParts != 3) {
            fail(task.place,
                 name + " has parts=\"" + std::to_string(task.totalParts) + "\", but a task is shown in 2 or 3 parts");
        }
        if (!task.timerCustomAction.empty() && !customTasks_.contains(task.timerCustomAction)) {
            fail(task.place,
                 fmt::format("{} plays '{}' under its timer, which is no scene", name, task.timerCustomAction));
        }
        std::set<int> ids;
        for (const auto& [state, id] : task.serverIds) {
            if (!ids.insert(id).second) {
                fail(task.place, fmt::format("{} gives server id {} twice", name, id));
            }
            checkState(task.place, task, state);
        }
        for (const PaidDecorItem& item : task.paidDecorItems) {
            if (!ids.insert(item.serverId).second) {
                fail(task.place, fmt::format("{} gives server id {} twice", name, item.serverId));
            }
            if (item.serverId < TasksOneTask::INITIAL_SERVER_ID_PAID_DECOR || item.serverId >= 1000) {
                fail(task.place, fmt::format("{}: a paid variant's id is 15 to 999, not {}", name, item.serverId));
            }
            checkVariant(task.place, task, item.serverId);
            if (item.price <= 0) {
                fail(task.place, fmt::format("{}: the paid variant {} has no price, so it would be given away", name,
                                             item.serverId));
            }
        }
        if (task.paidDecorItems.size() > TasksOneTask::MAX_PAID_DECOR) {
            fail(task.place, fmt::format("{} has more than {} paid variants", name, TasksOneTask::MAX_PAID_DECOR));
        }
        if (!task.paidDecorItems.empty() && !task.getVariationTask()) {
            fail(task.place, name + " prices variants but lets the player choose none");
        }

        const auto timer = std::ranges::find_if(task.actions, [](const AuthoredStep& step) {
            return step.action.actionType() == TaskActionType::ChangeStateWithTimer;
        });
        if (timer != task.actions.end() && !task.getStateByServerId(kTimerId)) {
            fail(timer->place, name + " runs a timer, but no state of its group has server id 1");
        }
        // Only what plays after the timer finishes the task; a scene cut off by a timer comes back there.
        const auto finishes = [](const AuthoredStep& step) {
            const SerTaskAction& action = step.action;
            return action.actionType() == TaskActionType::MarkTaskDone ||
                   action.actionType() == TaskActionType::ChangeStateChoose ||
                   (action.actionType() == TaskActionType::ChangeState && action.serverId1() >= kFirstDoneId);
        };
        const auto rest = timer == task.actions.end() ? task.actions.begin() : timer + 1;
        if (std::none_of(rest, task.actions.end(), finishes)) {
            fail(task.place, fmt::format("{} records no server id of 10 or more{}, so it can never be finished", name,
                                         timer == task.actions.end() ? "" : " after its timer"));
        }

        bool hasEntry = false;
        bool changed = false;
        for (const AuthoredStep& step : task.actions) {
            const TaskActionType type = step.action.actionType();
            if (type == TaskActionType::MarkTaskDone && changed) {
                fail(step.place, name + " marks itself done after a state change, which would undo that state");
            }
            if (type == TaskActionType::GivePrize && !hasEntry) {
                fail(step.place, name + " pays its prize before it records anything, which would finish it early");
            }
            if (type == TaskActionType::DialogAutoAnimations) {
                fail(step.place, "<auto> belongs to a dialog's line, not to a task's scene");
            }
            if (type == TaskActionType::ChangeState || type == TaskActionType::ChangeStateChoose) {
                changed = true;
            }
            hasEntry = hasEntry || records(type);
            checkStep(step, &task);
        }
    }

    void checkState(const SourcePlace& place, const TasksOneTask& task, const std::string& state) {
        if (world_ && !task.groupId.empty() && !world_->states.contains(task.groupId + ":" + state)) {
            fail(place, fmt::format("task {} sets '{}' to '{}', a state that the world lacks", task.taskId,
                                    task.groupId, state));
        }
    }

    void checkVariant(const SourcePlace& place, const TasksOneTask& task, int id) {
        const std::optional<std::string> state = task.getStateByServerId(id);
        if (!state) {
            fail(place, fmt::format("task {}: the variant {} shows no state", task.taskId, id));
            return;
        }
        if (world_ && !world_->icons.contains(task.groupId + ":" + *state)) {
            fail(place,
                 fmt::format("task {}: the variant {} ('{}') has no icon in the world", task.taskId, id, *state));
        }
    }

    void checkHeroOnTrack(const SourcePlace& place, const std::string& heroId, const std::string& track) {
        const auto hero = cast_.find(heroId);
        if (hero == cast_.end()) {
            fail(place, fmt::format("'{}' is no character of the cast", heroId));
            return;
        }
        const std::string key = hero->second->track + ":" + track;
        if (world_ && !world_->tracks.contains(key)) {
            fail(place, fmt::format("'{}' is no named point of the {} track, where {} walks", track,
                                    hero->second->track, heroId));
            return;
        }
        // A scene of a day can reach only the points that are there on that day.
        if (const auto days = trackDays_.find(key); day_ > 0 && days != trackDays_.end()) {
            const auto [first, last] = days->second;
            if ((first > 0 && day_ < first) || (last > 0 && day_ > last)) {
                fail(place, fmt::format("'{}' is not there on day {}", track, day_));
            }
        }
    }

    void checkObject(const SourcePlace& place, const std::string& id) {
        if (world_ && !world_->objects.contains(id)) {
            fail(place, fmt::format("'{}' is no object of the world", id));
        }
    }

    void checkStep(const AuthoredStep& step, const TasksOneTask* task) {
        const SerTaskAction& action = step.action;
        const auto hero = cast_.find(action.heroId());
        switch (action.actionType()) {
            case TaskActionType::MoveTo: checkHeroOnTrack(step.place, action.heroId(), action.trackId()); return;
            case TaskActionType::SmallDialog:
            case TaskActionType::BigDialog:
                if (!dialogs_.contains(action.dialogId())) {
                    fail(step.place, fmt::format("'{}' is no dialog", action.dialogId()));
                }
                break;
            case TaskActionType::HeroAction:
                if (hero != cast_.end() &&
                    std::ranges::find(hero->second->actions, action.actionId()) == hero->second->actions.end()) {
                    fail(step.place, fmt::format("{} knows no act '{}'", action.heroId(), action.actionId()));
                }
                if (!action.isoId().empty()) {
                    checkObject(step.place, action.isoId());
                }
                break;
            case TaskActionType::CameraFocusOn:
            case TaskActionType::RotateTo: checkObject(step.place, action.isoId()); break;
            case TaskActionType::ChangeState:
            case TaskActionType::ChangeStateWithTimer:
            case TaskActionType::ChangeStateChoose:
            case TaskActionType::ChangeStateTemporary: checkGroupStep(step, task); break;
            case TaskActionType::CameraFollowHero:
            case TaskActionType::HideHero:
            case TaskActionType::Delay:
            case TaskActionType::SomeTimeLaterStart:
            case TaskActionType::SomeTimeLaterHide:
            case TaskActionType::MarkTaskDone:
            case TaskActionType::GivePrize:
            case TaskActionType::DialogAutoAnimations: break;
            default: fail(step.place, fmt::format("step type {} is none that a scene plays", action.type));
        }
        if (!action.heroId().empty() && hero == cast_.end()) {
            fail(step.place, fmt::format("'{}' is no character of the cast", action.heroId()));
        }
    }

    void checkGroupStep(const AuthoredStep& step, const TasksOneTask* task) {
        if (!task) {
            return; // Said already: a scene that belongs to no task records nothing.
        }
        const SerTaskAction& action = step.action;
        if (task->groupId.empty()) {
            fail(step.place, fmt::format("task {} changes a state but names no group", task->taskId));
            return;
        }
        switch (action.actionType()) {
            case TaskActionType::ChangeState:
                if (!task->getStateByServerId(action.serverId1())) {
                    fail(step.place, fmt::format("task {} records server id {}, which shows no state", task->taskId,
                                                 action.serverId1()));
                }
                break;
            case TaskActionType::ChangeStateChoose:
                for (const int id : {action.serverId1(), action.serverId2(), action.serverId3()}) {
                    if (id < 11 || id > 13) {
                        fail(step.place,
                             fmt::format("task {}: a choice's free variants are 11 to 13, not {}", task->taskId, id));
                    }
                    checkVariant(step.place, *task, id);
                }
                break;
            case TaskActionType::ChangeStateTemporary: checkState(step.place, *task, action.stateId()); break;
            default: break;
        }
    }

    void checkSpeakers() {
        for (const AuthoredSpeaker& speaker : story_.speakers) {
            std::vector<std::string> pictures{speaker.hero.defaultImage.value_or("")};
            for (const auto& [mood, picture] : speaker.hero.emojiImages) {
                pictures.push_back(picture);
            }
            for (const std::string& picture : pictures) {
                if (world_ && !world_->sprites.contains(picture)) {
                    fail(speaker.place, fmt::format("{} has no portrait '{}'", *speaker.hero.id, picture));
                }
            }
        }
    }

    void checkDialog(const MDialog& dialog) {
        for (const MDialogPhrase& phrase : dialog.phrases) {
            if (!phrase.hero.empty()) {
                const auto speaker = speakers_.find(phrase.hero);
                if (speaker == speakers_.end()) {
                    fail(phrase.place, fmt::format("'{}' is no speaker of the cast", phrase.hero));
                } else {
                    if (!phrase.heroEmoji.empty() && !speaker->second->emojiImages.contains(phrase.heroEmoji)) {
                        fail(phrase.place, fmt::format("{} has no mood '{}'", phrase.hero, phrase.heroEmoji));
                    }
                    if (!phrase.heroBackground.empty() &&
                        !speaker->second->backgroundImages.contains(phrase.heroBackground)) {
                        fail(phrase.place, fmt::format("{} has no backdrop '{}'", phrase.hero, phrase.heroBackground));
                    }
                }
            } else if (!phrase.heroEmoji.empty() || !phrase.heroBackground.empty()) {
                fail(phrase.place, "a line without a speaker shows no mood or backdrop");
            }
            if (phrase.taskId != 0 && !tasks_.contains(phrase.taskId)) {
                fail(phrase.place, fmt::format("task {} is no task of the book", phrase.taskId));
            }
            for (const AuthoredStep& step : phrase.actions) {
                const TaskActionType type = step.action.actionType();
                if (records(type) || type == TaskActionType::GivePrize ||
                    type == TaskActionType::ChangeStateTemporary || type == TaskActionType::SmallDialog ||
                    type == TaskActionType::BigDialog) {
                    fail(step.place, "a dialog's line plays only the characters' moves, acts and the camera");
                }
                checkStep(step, nullptr);
            }
        }
    }

    void checkDependencies() {
        for (const auto& [id, task] : tasks_) {
            for (const int dependency : task->dependencies) {
                if (!tasks_.contains(dependency)) {
                    fail(task->place, fmt::format("task {} waits for task {}, which is no task", id, dependency));
                } else if (dayOf_.at(dependency) > dayOf_.at(id)) {
                    fail(task->place, fmt::format("task {} waits for task {} of a later day", id, dependency));
                }
            }
        }
        // A circle leaves its tasks waiting for each other for ever.
        std::map<int, int> mark; // 1 while on the path, 2 once cleared.
        std::function<bool(int, std::vector<int>&)> visit = [&](int id, std::vector<int>& path) {
            if (mark[id] == 2 || !tasks_.contains(id)) {
                return false;
            }
            if (mark[id] == 1) {
                path.push_back(id);
                return true;
            }
            mark[id] = 1;
            path.push_back(id);
            for (const int dependency : tasks_.at(id)->dependencies) {
                if (visit(dependency, path)) {
                    return true;
                }
            }
            path.pop_back();
            mark[id] = 2;
            return false;
        };
        for (const auto& [id, task] : tasks_) {
            std::vector<int> path;
            if (visit(id, path)) {
                fail(tasks_.at(path.front())->place,
                     fmt::format("tasks wait for each other in a circle: {}", fmt::join(path, " → ")));
                for (const int member : path) {
                    mark[member] = 2;
                }
            }
        }
    }

    /// A choice must be the last word on its group: a later task would replace the chosen look.
    void checkChoices() {
        std::map<std::string, const TasksOneTask*> choiceOf;
        for (const TasksDay& day : story_.days) {
            for (const TasksOneTask& task : day.tasks) {
                if (task.groupId.empty()) {
                    continue;
                }
                const bool changes = std::ranges::any_of(
                    task.actions, [](const AuthoredStep& step) { return records(step.action.actionType()); });
                if (const auto earlier = choiceOf.find(task.groupId); earlier != choiceOf.end() && changes) {
                    fail(task.place, fmt::format("task {} changes '{}' after task {} let the player choose its look",
                                                 task.taskId, task.groupId, earlier->second->taskId));
                }
                if (task.getVariationTask()) {
                    choiceOf.emplace(task.groupId, &task);
                }
            }
        }
    }

    // What a player meets, in the order they meet it.

    /// A scene as the player meets it: the tasks surely done before it, and its day.
    struct Scene {
        std::string name;
        const TasksOneTask* task = nullptr; ///< Whose group it changes; for a timer's scene, the task it waits on.
        const std::vector<AuthoredStep>* steps = nullptr;
        int day = 1;
        std::set<int> done;
        bool underTimer = false;
    };

    void readWorld(const StoryWorld& world) {
        for (const std::string& entry : world.objectsAt) {
            const std::vector<std::string> words = split(entry);
            objectAt_[words.at(0)] = readBox(words, 1);
        }
        for (const std::string& entry : world.objectsShown) {
            const std::vector<std::string> words = split(entry);
            Shown& shown = shown_[words.at(0)];
            shown.hideOnDay = std::stoi(words.at(1));
            for (size_t i = 2; i < words.size(); ++i) {
                const size_t equals = words[i].find('=');
                const std::vector<std::string> states = split(words[i].substr(equals + 1), ",");
                shown.states.emplace_back(words[i].substr(0, equals),
                                          std::set<std::string>(states.begin(), states.end()));
            }
        }
        for (const std::string& entry : world.groupsAt) {
            const std::vector<std::string> words = split(entry);
            groupAt_[words.at(0)].push_back(readBox(words, 1));
        }
        for (const std::string& entry : world.pointsAt) {
            const std::vector<std::string> words = split(entry);
            pointAt_[words.at(0)] = {std::stof(words.at(1)), std::stof(words.at(2))};
        }
        for (const std::string& entry : world.trackPoints) {
            const std::vector<std::string> words = split(entry);
            trackPoints_[words.at(0)].push_back(
                {std::stof(words.at(1)), std::stof(words.at(2)), std::stoi(words.at(3)), std::stoi(words.at(4))});
        }
    }

    /// Every task that must be done before this one can start, through its dependencies.
    const std::set<int>& ancestors(int id) {
        if (const auto known = ancestors_.find(id); known != ancestors_.end()) {
            return known->second;
        }
        ancestors_[id] = {}; // A circle, said already, ends here.
        std::set<int> found;
        if (const auto task = tasks_.find(id); task != tasks_.end()) {
            for (const int dependency : task->second->dependencies) {
                found.insert(dependency);
                const std::set<int>& further = ancestors(dependency);
                found.insert(further.begin(), further.end());
            }
        }
        return ancestors_[id] = std::move(found);
    }

    std::set<int> doneBefore(const TasksOneTask& task) {
        std::set<int> done = ancestors(task.taskId);
        for (const auto& [id, day] : dayOf_) {
            if (day < dayOf_.at(task.taskId)) {
                done.insert(id);
            }
        }
        return done;
    }

    /// A day's last task closes it, with its evening and its look at the next day: it must wait for every other task
    /// of the day. A line that announces a later day's task belongs to that closing scene.
    void checkDayEnds() {
        for (const TasksDay& day : story_.days) {
            if (day.tasks.size() < 2) {
                continue;
            }
            const TasksOneTask& last = day.tasks.back();
            const std::set<int>& before = ancestors(last.taskId);
            std::vector<int> open;
            for (const TasksOneTask& task : day.tasks) {
                if (&task != &last && !before.contains(task.taskId)) {
                    open.push_back(task.taskId);
                }
            }
            if (!open.empty()) {
                fail(last.place, fmt::format("task {} closes day {}, but can play while task {} of that day is still "
                                             "to do: it needs them in after=",
                                             last.taskId, day.dayId, fmt::join(open, ", ")));
            }
            closing_[day.dayId] = last.taskId;
        }
    }

    std::vector<Scene> scenes() {
        std::vector<Scene> found;
        std::map<std::string, const TasksOneTask*> timerOwner;
        for (const TasksDay& day : story_.days) {
            for (const TasksOneTask& task : day.tasks) {
                found.push_back(
                    {fmt::format("task {}", task.taskId), &task, &task.actions, day.dayId, doneBefore(task)});
                if (!task.timerCustomAction.empty()) {
                    timerOwner.emplace(task.timerCustomAction, &task);
                }
            }
        }
        const int firstDay = story_.days.empty() ? 1 : story_.days.front().dayId;
        for (const TasksOneCustomTask& custom : story_.customTasks) {
            Scene& scene = found.emplace_back(
                Scene{fmt::format("the scene '{}'", custom.taskId), nullptr, &custom.actions, firstDay, {}});
            if (const auto owner = timerOwner.find(custom.taskId); owner != timerOwner.end()) {
                scene.task = owner->second;
                scene.day = dayOf_.at(owner->second->taskId);
                scene.done = doneBefore(*owner->second);
                scene.underTimer = true;
            } else if (custom.taskId.starts_with("special-endday-")) {
                // A day's end and the next morning come first after the first day.
                for (const auto& [id, day] : dayOf_) {
                    if (day == firstDay) {
                        scene.done.insert(id);
                    }
                }
            }
            // Any other scene may come at any moment, so it knows nothing.
        }
        return found;
    }

    /// The states that a done task leaves its group in: its last set or choice.
    std::set<std::string> leaves(const TasksOneTask& task) const {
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

    static std::set<std::string> choices(const TasksOneTask& task) {
        std::set<std::string> states;
        for (const auto& [state, id] : task.serverIds) {
            states.insert(state);
        }
        for (const PaidDecorItem& item : task.paidDecorItems) {
            states.insert(item.mapState);
        }
        return states;
    }

    /// The garden as the scene starts: what the tasks surely done left, widened by what the day's other open
    /// tasks may have changed meanwhile.
    Possible gardenAt(const Scene& scene) {
        std::vector<const TasksOneTask*> done;
        std::vector<const TasksOneTask*> maybe;
        for (const auto& [id, task] : tasks_) {
            if (scene.done.contains(id)) {
                done.push_back(task);
            } else if (dayOf_.at(id) == scene.day &&
                       (!scene.task || (id != scene.task->taskId && !ancestors(id).contains(scene.task->taskId)))) {
                maybe.push_back(task);
            }
        }
        // A task comes after those it waits for, which have fewer of their own.
        std::ranges::sort(done, [this](const TasksOneTask* a, const TasksOneTask* b) {
            return std::pair(dayOf_.at(a->taskId), ancestors(a->taskId).size()) <
                   std::pair(dayOf_.at(b->taskId), ancestors(b->taskId).size());
        });
        Possible garden;
        for (const TasksOneTask* task : done) {
            if (std::set<std::string> states = leaves(*task); !task->groupId.empty() && !states.empty()) {
                garden[task->groupId] = std::move(states);
            }
        }
        for (const TasksOneTask* task : maybe) {
            if (const std::set<std::string> states = leaves(*task); !task->groupId.empty() && !states.empty()) {
                std::set<std::string>& now =
                    garden.try_emplace(task->groupId, std::set<std::string>{std::string(kDefaultState)}).first->second;
                now.insert(states.begin(), states.end());
            }
        }
        if (scene.underTimer && !scene.task->groupId.empty()) {
            if (const std::optional<std::string> waiting = scene.task->getStateByServerId(kTimerId)) {
                garden[scene.task->groupId] = {*waiting};
            }
        }
        return garden;
    }

    bool drawn(const std::string& id, const Possible& garden, int day) const {
        const auto shown = shown_.find(id);
        if (shown == shown_.end()) {
            return true; // Named by no group that hides it.
        }
        if (shown->second.hideOnDay != 0 && day >= shown->second.hideOnDay) {
            return false;
        }
        for (const auto& [group, states] : shown->second.states) {
            const auto now = garden.find(group);
            const std::set<std::string> possible =
                now == garden.end() ? std::set<std::string>{std::string(kDefaultState)} : now->second;
            if (!std::ranges::includes(states, possible)) {
                return false;
            }
        }
        return true;
    }

    void checkDrawn(const SourcePlace& place, const std::string& id, const Possible& garden, const Scene& scene,
                    std::string_view what) {
        if (world_ && objectAt_.contains(id) && !drawn(id, garden, scene.day)) {
            fail(place,
                 fmt::format("{} {} '{}', which is not drawn at that moment of the story", scene.name, what, id));
        }
    }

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

    void checkAct(const AuthoredStep& step, const Scene& scene, const Possible& garden,
                  const std::map<std::string, std::string>& pointOf) {
        const SerTaskAction& action = step.action;
        const auto hero = cast_.find(action.heroId());
        if (!world_ || hero == cast_.end()) {
            return;
        }
        if (!action.isoId().empty()) {
            checkDrawn(step.place, action.isoId(), garden, scene,
                       fmt::format("has {} {}", action.heroId(), action.actionId()));
            // The act walks up to it, as near as the character's track comes.
            const auto box = objectAt_.find(action.isoId());
            if (box == objectAt_.end()) {
                return;
            }
            const std::optional<float> nearest = nearestOfTrack(hero->second->track, box->second, scene.day);
            if (nearest && *nearest > kReach) {
                fail(step.place, fmt::format("{}: {} does {} on '{}' from {:.1f} units away, as near as the {} "
                                             "track comes on day {}",
                                             scene.name, action.heroId(), action.actionId(), action.isoId(), *nearest,
                                             hero->second->track, scene.day));
            }
            return;
        }
        if (!scene.task || scene.task->groupId.empty() || !isWork(action.actionId())) {
            return;
        }
        const auto boxes = groupAt_.find(scene.task->groupId);
        if (boxes == groupAt_.end()) {
            return;
        }
        const auto point = pointOf.find(action.heroId());
        if (point == pointOf.end()) {
            fail(step.place, fmt::format("{}: {} does {} on '{}' wherever they have wandered: no step of the scene "
                                         "brings them there",
                                         scene.name, action.heroId(), action.actionId(), scene.task->groupId));
            return;
        }
        const auto at = pointAt_.find(point->second);
        if (at == pointAt_.end()) {
            return;
        }
        float nearest = INFINITY;
        for (const Box& box : boxes->second) {
            nearest = std::min(nearest, box.distanceTo(at->second.first, at->second.second));
        }
        if (nearest > kReach) {
            fail(step.place, fmt::format("{}: {} does {} on '{}' from '{}', {:.1f} units away", scene.name,
                                         action.heroId(), action.actionId(), scene.task->groupId,
                                         point->second.substr(point->second.find(':') + 1), nearest));
        }
    }

    /// Whether the scene comes after the pet has turned up: its first start on the map, on a day or with a task.
    bool found(const std::string& pet, const Scene& scene) const {
        const auto start = petFound_.find(pet);
        if (start == petFound_.end()) {
            return false;
        }
        const auto [day, task] = start->second;
        return scene.day > day ||
               (scene.day == day && (task == 0 || scene.done.contains(task) ||
                                     (scene.task && !scene.underTimer && scene.task->taskId == task)));
    }

    void checkLine(const MDialogPhrase& phrase, const Scene& scene, const std::set<std::string>& onScreen) {
        const auto quoted = [&] { return fmt::format("\"{}\" ({})", phrase.text, scene.name); };
        for (const auto& [word, task, whose] :
             {std::tuple{"{name}", kTaskAsksPlayerName, "the player's"}, {"{dog}", kTaskAsksDogName, "the dog's"}}) {
            if (names(phrase.text, word) && tasks_.contains(task) && !scene.done.contains(task)) {
                fail(phrase.place, fmt::format("{} can play before task {} asks {} name", quoted(), task, whose));
            }
        }
        std::vector<std::string> named;
        for (const AuthoredCastHero& hero : story_.cast) {
            if (std::ranges::any_of(hero.petWords, [&](const std::string& word) { return names(phrase.text, word); })) {
                named.push_back(hero.id);
            }
        }
        if (named.empty()) {
            return;
        }
        if (std::ranges::none_of(named, [&](const std::string& pet) { return found(pet, scene); })) {
            fail(phrase.place,
                 fmt::format("{} speaks of {} before it has turned up", quoted(), fmt::join(named, " or ")));
        } else if (std::ranges::none_of(named, [&](const std::string& pet) { return onScreen.contains(pet); })) {
            fail(phrase.place,
                 fmt::format("{} speaks of {}, but no step of the scene shows it", quoted(), fmt::join(named, " or ")));
        }
    }

    /// Where a change of the group's look puts the camera: as the map reckons a group's centre, the mean of where
    /// its objects stand, not the middle of their bounds (a fence's long side would pull that away).
    std::optional<std::pair<float, float>> groupCentre(const std::string& group) const {
        const auto boxes = groupAt_.find(group);
        if (boxes == groupAt_.end() || boxes->second.empty()) {
            return std::nullopt;
        }
        float x = 0;
        float z = 0;
        for (const Box& box : boxes->second) {
            x += box.x;
            z += box.z;
        }
        const auto count = static_cast<float>(boxes->second.size());
        return std::pair(x / count, z / count);
    }

    /// A speech bubble is read on the map, so its speaker must stand where the scene has brought them and within
    /// the camera's view; a scene starts with the camera wherever the player left it.
    void checkBubble(const AuthoredStep& step, const Scene& scene, std::optional<std::pair<float, float>> camera,
                     const std::string& following, const std::map<std::string, std::string>& pointOf) {
        const std::string& hero = step.action.heroId();
        if (!world_ || hero.empty() || hero == following) {
            return;
        }
        // The camera goes where the character that it follows has been brought.
        if (const auto led = pointOf.find(following); !following.empty() && led != pointOf.end()) {
            if (const auto at = pointAt_.find(led->second); at != pointAt_.end()) {
                camera = at->second;
            }
        }
        if (!camera) {
            fail(step.place,
                 fmt::format("{}: {}'s bubble is said before any step puts the camera on the scene", scene.name, hero));
            return;
        }
        const auto point = pointOf.find(hero);
        const auto at = point == pointOf.end() ? pointAt_.end() : pointAt_.find(point->second);
        if (at == pointAt_.end()) {
            fail(step.place, fmt::format("{}: {}'s bubble is said wherever they have wandered: no step of the scene "
                                         "brings them there",
                                         scene.name, hero));
            return;
        }
        const float dx = at->second.first - camera->first;
        const float dz = at->second.second - camera->second;
        const float across = std::abs(dx - dz) * std::numbers::sqrt2_v<float> / 2;
        const float up = std::abs(dx + dz) * std::numbers::sqrt2_v<float> / 4;
        if (across > kSeenAcross || up > kSeenUp) {
            fail(step.place,
                 fmt::format("{}: {} says a bubble at '{}', out of the camera's view ({:.1f} across, "
                             "{:.1f} up the screen)",
                             scene.name, hero, point->second.substr(point->second.find(':') + 1), across, up));
        }
    }

    void checkScene(const Scene& scene) {
        Possible garden = gardenAt(scene);
        std::set<std::string> onScreen;
        std::map<std::string, std::string> pointOf;
        std::optional<std::pair<float, float>> camera;
        std::string following;
        const auto focusOnGroup = [&] {
            if (scene.task && !scene.task->groupId.empty()) {
                camera = groupCentre(scene.task->groupId);
                following.clear();
            }
        };
        const auto track = [this](const std::string& hero) {
            const auto found = cast_.find(hero);
            return found == cast_.end() ? std::string() : found->second->track;
        };
        const auto playDialog = [&](const std::string& id) {
            const auto dialog = dialogById_.find(id);
            if (dialog == dialogById_.end()) {
                return;
            }
            for (const MDialogPhrase& phrase : dialog->second->phrases) {
                for (const AuthoredStep& step : phrase.actions) {
                    if (!step.action.heroId().empty()) {
                        onScreen.insert(step.action.heroId());
                    }
                    if (step.action.actionType() == TaskActionType::HeroAction && !step.action.isoId().empty()) {
                        checkDrawn(step.place, step.action.isoId(), garden, scene, "acts on");
                    }
                }
                checkLine(phrase, scene, onScreen);
            }
        };
        for (const AuthoredStep& step : *scene.steps) {
            const SerTaskAction& action = step.action;
            const std::string& hero = action.heroId();
            if (action.actionType() == TaskActionType::HideHero) {
                onScreen.erase(hero);
                continue;
            }
            if (!hero.empty()) {
                onScreen.insert(hero);
            }
            const std::optional<std::string> set =
                scene.task
                    ? scene.task->getStateByServerId(
                          action.actionType() == TaskActionType::ChangeStateWithTimer ? kTimerId : action.serverId1())
                    : std::nullopt;
            switch (action.actionType()) {
                case TaskActionType::MoveTo: pointOf[hero] = track(hero) + ":" + action.trackId(); break;
                case TaskActionType::ChangeState:
                case TaskActionType::ChangeStateWithTimer:
                    if (set && scene.task && !scene.task->groupId.empty()) {
                        garden[scene.task->groupId] = {*set};
                    }
                    // What follows a timer plays after the camera is put on the group again.
                    if ((action.animated() && !action.manualFocus()) ||
                        action.actionType() == TaskActionType::ChangeStateWithTimer) {
                        focusOnGroup();
                    }
                    break;
                case TaskActionType::ChangeStateTemporary:
                    if (action.animated() && !action.manualFocus()) {
                        focusOnGroup();
                    }
                    break;
                case TaskActionType::ChangeStateChoose:
                    if (scene.task && !scene.task->groupId.empty()) {
                        garden[scene.task->groupId] = choices(*scene.task);
                    }
                    if (!action.manualFocus()) {
                        focusOnGroup();
                    }
                    break;
                case TaskActionType::HeroAction: checkAct(step, scene, garden, pointOf); break;
                case TaskActionType::CameraFocusOn:
                    checkDrawn(step.place, action.isoId(), garden, scene, "looks at");
                    if (const auto box = objectAt_.find(action.isoId()); box != objectAt_.end()) {
                        camera = std::pair(box->second.x, box->second.z);
                        following.clear();
                    }
                    break;
                case TaskActionType::CameraFollowHero: following = hero; break;
                case TaskActionType::RotateTo:
                    checkDrawn(step.place, action.isoId(), garden, scene, fmt::format("turns {} to", hero));
                    break;
                case TaskActionType::SmallDialog:
                    checkBubble(step, scene, camera, following, pointOf);
                    playDialog(action.dialogId());
                    break;
                case TaskActionType::BigDialog: playDialog(action.dialogId()); break;
                default: break;
            }
        }
        // A bubble that the scene does not wait for outlives it: the hub comes back and the speaker is left to wander
        // off, so the line is read with nobody under it.
        if (!scene.underTimer && !scene.steps->empty()) {
            const AuthoredStep& last = scene.steps->back();
            if (last.action.actionType() == TaskActionType::SmallDialog && !last.action.blocked()) {
                fail(last.place, fmt::format("{} ends on {}'s bubble without waiting for it to be read", scene.name,
                                             last.action.heroId()));
            }
        }
        // A line that announces a later day's task belongs to the scene that closes its own day.
        if (scene.task && !scene.underTimer) {
            for (const AuthoredStep& step : *scene.steps) {
                const auto dialog = dialogById_.find(step.action.dialogId());
                if ((step.action.actionType() != TaskActionType::SmallDialog &&
                     step.action.actionType() != TaskActionType::BigDialog) ||
                    dialog == dialogById_.end()) {
                    continue;
                }
                for (const MDialogPhrase& phrase : dialog->second->phrases) {
                    const auto closing = closing_.find(scene.day);
                    if (phrase.taskId != 0 && dayOf_.contains(phrase.taskId) && dayOf_.at(phrase.taskId) > scene.day &&
                        closing != closing_.end() && closing->second != scene.task->taskId) {
                        fail(phrase.place, fmt::format("\"{}\" announces task {} of a later day, but {} does not "
                                                       "close day {}",
                                                       phrase.text, phrase.taskId, scene.name, scene.day));
                    }
                }
            }
        }
    }

    struct Shown {
        int hideOnDay = 0;
        std::vector<std::pair<std::string, std::set<std::string>>> states;
    };
    struct TrackSpot {
        float x = 0;
        float z = 0;
        int first = 0;
        int last = 0;
    };
    std::map<std::string, Box> objectAt_;
    std::map<std::string, Shown> shown_;
    std::map<std::string, std::vector<Box>> groupAt_;
    std::map<std::string, std::pair<float, float>> pointAt_;
    std::map<std::string, std::vector<TrackSpot>> trackPoints_;
    std::map<int, std::set<int>> ancestors_;
    std::map<int, int> closing_;
    std::map<std::string, const MDialog*> dialogById_;
    /// A pet's first start on the map: its day, and the task after which it comes (0 for the day's start).
    std::map<std::string, std::pair<int, int>> petFound_;

    const AuthoredStory& story_;
    const StoryWorld* world_;
    std::map<std::string, const AuthoredCastHero*> cast_;
    std::map<std::string, const SerDialogHero*> speakers_;
    std::set<std::string> dialogs_;
    std::set<std::string> customTasks_;
    std::map<int, int> dayOf_;
    std::map<std::string, std::pair<int, int>> trackDays_;
    int day_ = 0; ///< The day whose tasks are checked; 0 outside the days.
    std::map<int, const TasksOneTask*> tasks_;
    std::vector<SourceError> errors_;
};

} // namespace

std::vector<SourceError> checkStory(const AuthoredStory& story, const StoryWorld* world) {
    return Checker(story, world).run();
}

} // namespace zovav
