#include "world/StoryCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

namespace zovav {
namespace {

constexpr int kTimerId = 1;
constexpr int kFirstDoneId = 10;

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
        }
        for (const TasksDay& day : story.days) {
            for (const TasksOneTask& task : day.tasks) {
                dayOf_[task.taskId] = day.dayId;
                tasks_[task.taskId] = &task;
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
