/*
 * Checks the names, ids and form of an indexed story and hands what is wrong to the index as
 * faults tied to a source place. One pass goes from repeated ids through the days with their
 * tasks, the scenes started by name and the dialogs to the speakers' portraits. The steps of
 * tasks, scenes and dialog lines all end in the same step check, which gets a task only when one
 * owns the step. The day being checked is kept as shared state, so that a named point can be
 * tested against the days on which it is there. Look-ups in the world are skipped when the index
 * has none, while those in the story itself still run.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Files.h"
#include "world/StoryIndex.h"

// The names that the story uses, against the world, the cast and its own ids, and the form of its tasks.
namespace zovav::story {
namespace {

// Built for a single run over the index. The constructor prepares the two look-ups that the index
// does not offer, speakers by id and the days of the named points; the check methods read them and
// report through fail(), then carry on, so one run can report many faults.
class Names {
public:
    explicit Names(StoryIndex& index) : index_(index) {
        // The pointers lead into the index's story, so the story must stay in place while this
        // object lives. Of two speakers with one id the later wins here; checkUnique() reports the
        // pair.
        for (const AuthoredSpeaker& speaker : index.story.speakers) {
            speakers_[*speaker.hero.id] = &speaker.hero;
        }
        if (index.world) {
            for (const std::string& entry : index.world->trackDays) {
                const std::vector<std::string> words = split(entry);
                // An entry is a "track:point" key, its first day and its last day. One that does
                // not split into three words is left out, and its point is then tested for
                // existence only, not for the day.
                if (words.size() == 3) {
                    trackDays_[words[0]] = {std::stoi(words[1]), std::stoi(words[2])};
                }
            }
        }
    }

    // Days set day_ while they are checked and clear it afterwards, so the scenes and dialogs that
    // follow are checked without a day.
    void run() {
        checkUnique();
        for (const TasksDay& day : index_.story.days) {
            checkDay(day);
        }
        for (const TasksOneCustomTask& task : index_.story.customTasks) {
            // No task owns these steps, so checkStep() gets null. What would need an owner, a
            // recorded state or a prize, has to be reported here, because checkGroupStep() returns
            // silently without a task.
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
        for (const MDialog& dialog : index_.story.dialogs) {
            checkDialog(dialog);
        }
        checkSpeakers();
    }

private:
    void fail(const SourcePlace& place, const std::string& message) { index_.fail(place, message); }

    // Reports each item whose key an earlier item already has. The key function returns by value,
    // so the map owns its keys, but the places are pointers into `items`, which must outlive the
    // call.
    template <class Item, class Key>
    void unique(const std::vector<Item>& items, Key key, std::string_view what) {
        std::map<decltype(key(items.front())), const SourcePlace*> seen;
        for (const Item& item : items) {
            // emplace() leaves an existing entry alone, so a third copy of an id is reported
            // against the first one, not the second.
            const auto [at, fresh] = seen.emplace(key(item), &item.place);
            if (!fresh) {
                fail(item.place, fmt::format("{} {} is already written at line {} of {}", what, key(item),
                                             at->second->line, at->second->file.filename().string()));
            }
        }
    }

    void checkUnique() {
        // Tasks of all days go into one list because their ids must differ across the whole story:
        // task 7 on day 1 and again on day 3 is a fault, though neither day repeats it.
        std::vector<TasksOneTask> all;
        for (const TasksDay& day : index_.story.days) {
            all.insert(all.end(), day.tasks.begin(), day.tasks.end());
        }
        if (!all.empty()) {
            unique(
                all, [](const TasksOneTask& task) { return task.taskId; }, "task");
        }
        if (!index_.story.days.empty()) {
            unique(
                index_.story.days, [](const TasksDay& day) { return day.dayId; }, "day");
        }
        if (!index_.story.customTasks.empty()) {
            unique(
                index_.story.customTasks, [](const TasksOneCustomTask& task) { return task.taskId; }, "scene");
        }
        if (!index_.story.dialogs.empty()) {
            unique(
                index_.story.dialogs, [](const MDialog& dialog) { return dialog.id; }, "dialog");
        }
        if (!index_.story.speakers.empty()) {
            unique(
                index_.story.speakers, [](const AuthoredSpeaker& speaker) { return *speaker.hero.id; }, "speaker");
        }
        if (!index_.story.cast.empty()) {
            unique(
                index_.story.cast, [](const AuthoredCastHero& hero) { return hero.id; }, "character");
        }
    }

    // Sets day_ before any task is looked at, since the moves in the tasks' scenes and the
    // spawning points are both tested against it by checkHeroOnTrack().
    void checkDay(const TasksDay& day) {
        day_ = day.dayId;
        int stars = 0;
        for (const TasksOneTask& task : day.tasks) {
            stars += task.stars;
            checkTask(task);
        }
        if (index_.world && !index_.world->sprites.contains(day.dayIcon)) {
            fail(day.place, fmt::format("day {} shows the picture '{}', which no sheet draws", day.dayId, day.dayIcon));
        }
        // The sum over the day's tasks counts, so a task that costs 0 stars is accepted as long as
        // others bring the total above 0.
        if (stars <= 0) {
            fail(day.place, fmt::format("day {} costs no stars, so its progress cannot be shown", day.dayId));
        }
        for (const auto& [place, point] : day.spawningPoints) {
            checkHeroOnTrack(place, point.heroId.value_or(""), point.trackId.value_or(""));
            // Both task fields use 0 for "no task", which is why 0 is not looked up.
            for (const int task : {point.taskId, point.spawnUntilTaskId}) {
                if (task != 0 && !index_.tasks.contains(task)) {
                    fail(place, fmt::format("task {} is no task of the book", task));
                }
            }
        }
        // Without this, the scenes and dialogs checked later would be held to the last day's
        // points.
        day_ = 0;
    }

    // Checks the task's own fields first, then the ids of its states and variants, and last its
    // steps in playing order, where the position of a step matters.
    void checkTask(const TasksOneTask& task) {
        const std::string name = fmt::format("task {}", task.taskId);
        if (task.taskId <= 0) {
            fail(task.place, "a task's id is 1 or more");
        }
        // Either picture may be left out; only one that is named must be drawn by a sheet.
        for (const std::string* sprite : {&task.icon, &task.timerHeroIcon}) {
            if (index_.world && !sprite->empty() && !index_.world->sprites.contains(*sprite)) {
                fail(task.place, fmt::format("{} shows the picture '{}', which no sheet draws", name, *sprite));
            }
        }
        if (task.stars < 0) {
            fail(task.place, name + " costs fewer than 0 stars");
        }
        // The number of parts is looked at only when the task is marked as having several.
        if (task.isMultiPart && task.totalParts != 2 && task.totalParts != 3) {
            fail(task.place,
                 name + " has parts=\"" + std::to_string(task.totalParts) + "\", but a task is shown in 2 or 3 parts");
        }
        if (!task.timerCustomAction.empty() && !index_.customTasks.contains(task.timerCustomAction)) {
            fail(task.place,
                 fmt::format("{} plays '{}' under its timer, which is no scene", name, task.timerCustomAction));
        }
        // Shared by the two loops below, so an id is also caught when it stands once among the
        // task's states and once among its paid variants.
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
            // The upper bound is exclusive: 999 passes and 1000 is reported. Ids below the first
            // paid one are left to ordinary states and the free variants of a choice.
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

        // Finds the first timer step, or end() when the task has none; the search for a finishing
        // step below starts from it.
        const auto timer = std::ranges::find_if(task.actions, [](const AuthoredStep& step) {
            return step.action.actionType() == TaskActionType::ChangeStateWithTimer;
        });
        if (timer != task.actions.end() && !task.getStateByServerId(kTimerId)) {
            fail(timer->place, name + " runs a timer, but no state of its group has server id 1");
        }
        // Only what plays after the timer finishes the task; a scene cut off by a timer comes back there.
        const auto finishes = [](const AuthoredStep& step) {
            // A choice counts as finishing whatever its ids are, since checkGroupStep() holds them
            // to 11 to 13. A plain state change counts only from id 10 up.
            const SerTaskAction& action = step.action;
            return action.actionType() == TaskActionType::MarkTaskDone ||
                   action.actionType() == TaskActionType::ChangeStateChoose ||
                   (action.actionType() == TaskActionType::ChangeState && action.serverId1() >= kFirstDoneId);
        };
        // With the steps "state 10, timer, delay" only the delay is searched, so the task is
        // reported although it records 10 before the timer. A timer as the last step leaves an
        // empty range, for which none_of() is true, and is reported too.
        const auto rest = timer == task.actions.end() ? task.actions.begin() : timer + 1;
        if (std::none_of(rest, task.actions.end(), finishes)) {
            fail(task.place, fmt::format("{} records no server id of 10 or more{}, so it can never be finished", name,
                                         timer == task.actions.end() ? "" : " after its timer"));
        }

        // Both flags tell what the steps before the current one did. They are therefore updated
        // after the tests in the loop; set earlier, a step would count as its own predecessor.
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
            // A timer or a temporary change does not count here, so a task may still mark itself
            // done after one of those.
            if (type == TaskActionType::ChangeState || type == TaskActionType::ChangeStateChoose) {
                changed = true;
            }
            hasEntry = hasEntry || records(type);
            checkStep(step, &task);
        }
    }

    // The world keys its states as "group:state". A task without a group passes here, and
    // checkGroupStep() reports it if a step tries to change a state.
    void checkState(const SourcePlace& place, const TasksOneTask& task, const std::string& state) {
        if (index_.world && !task.groupId.empty() && !index_.world->states.contains(task.groupId + ":" + state)) {
            fail(place, fmt::format("task {} sets '{}' to '{}', a state that the world lacks", task.taskId,
                                    task.groupId, state));
        }
    }

    // Serves paid variants and the free ones of a choice. That the id leads to a state is tested
    // even without a world; only then is there a state name with which to look up the icon.
    void checkVariant(const SourcePlace& place, const TasksOneTask& task, int id) {
        const std::optional<std::string> state = task.getStateByServerId(id);
        if (!state) {
            fail(place, fmt::format("task {}: the variant {} shows no state", task.taskId, id));
            return;
        }
        if (index_.world && !index_.world->icons.contains(task.groupId + ":" + *state)) {
            fail(place,
                 fmt::format("task {}: the variant {} ('{}') has no icon in the world", task.taskId, id, *state));
        }
    }

    // The hero comes first because the cast entry gives the track, and a point's name means
    // something only on a track. For an unknown hero the point is therefore not judged at all.
    void checkHeroOnTrack(const SourcePlace& place, const std::string& heroId, const std::string& track) {
        const auto hero = index_.cast.find(heroId);
        if (hero == index_.cast.end()) {
            fail(place, fmt::format("'{}' is no character of the cast", heroId));
            return;
        }
        const std::string key = hero->second->track + ":" + track;
        if (index_.world && !index_.world->tracks.contains(key)) {
            fail(place, fmt::format("'{}' is no named point of the {} track, where {} walks", track,
                                    hero->second->track, heroId));
            return;
        }
        // A scene of a day can reach only the points that are there on that day.
        if (const auto days = trackDays_.find(key); day_ > 0 && days != trackDays_.end()) {
            const auto [first, last] = days->second;
            // Both days are inclusive and 0 leaves a side open. With 3 and 0, day 2 is reported
            // and day 3 onwards passes; with 0 and 5, day 6 is reported.
            if ((first > 0 && day_ < first) || (last > 0 && day_ > last)) {
                fail(place, fmt::format("'{}' is not there on day {}", track, day_));
            }
        }
    }

    void checkObject(const SourcePlace& place, const std::string& id) {
        if (index_.world && !index_.world->objects.contains(id)) {
            fail(place, fmt::format("'{}' is no object of the world", id));
        }
    }

    // Used for steps of tasks, named scenes and dialog lines; `task` is null for the latter two.
    // Whether a step is allowed in that setting is for the caller to say; here only what the step
    // names is tested.
    void checkStep(const AuthoredStep& step, const TasksOneTask* task) {
        const SerTaskAction& action = step.action;
        const auto hero = index_.cast.find(action.heroId());
        switch (action.actionType()) {
            // Returns instead of breaking: checkHeroOnTrack() reports an unknown character itself,
            // and the test after the switch would report it a second time.
            case TaskActionType::MoveTo: checkHeroOnTrack(step.place, action.heroId(), action.trackId()); return;
            case TaskActionType::SmallDialog:
            case TaskActionType::BigDialog:
                if (!index_.dialogById.contains(action.dialogId())) {
                    fail(step.place, fmt::format("'{}' is no dialog", action.dialogId()));
                }
                break;
            case TaskActionType::HeroAction:
                // An unknown character is passed over here, as the test after the switch reports
                // it. The act must be one that this character's cast entry lists.
                if (hero != index_.cast.end() &&
                    std::ranges::find(hero->second->actions, action.actionId()) == hero->second->actions.end()) {
                    fail(step.place, fmt::format("{} knows no act '{}'", action.heroId(), action.actionId()));
                }
                // An act may go without an object, unlike a camera focus or a turn, whose object
                // is looked up unconditionally.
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
            // These need no look-up of their own, but a character named by one of them is still
            // tested below.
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
        // A step that names no character is accepted.
        if (!action.heroId().empty() && hero == index_.cast.end()) {
            fail(step.place, fmt::format("'{}' is no character of the cast", action.heroId()));
        }
    }

    void checkGroupStep(const AuthoredStep& step, const TasksOneTask* task) {
        if (!task) {
            return; // Said already: a scene that belongs to no task records nothing.
        }
        const SerTaskAction& action = step.action;
        // Every look-up below goes by the group, so one message about the missing group replaces
        // those that would follow from it.
        if (task->groupId.empty()) {
            fail(step.place, fmt::format("task {} changes a state but names no group", task->taskId));
            return;
        }
        switch (action.actionType()) {
            case TaskActionType::ChangeState:
                // Only the link from id to state is tested here. That the world has the state is
                // checked where checkTask() goes through the task's server ids.
                if (!task->getStateByServerId(action.serverId1())) {
                    fail(step.place, fmt::format("task {} records server id {}, which shows no state", task->taskId,
                                                 action.serverId1()));
                }
                break;
            case TaskActionType::ChangeStateChoose:
                // All three ids are tested, so a choice cannot offer fewer than three variants. An
                // id out of range still goes on to checkVariant(), and 14 may thus be reported
                // twice, for its range and for its missing state.
                for (const int id : {action.serverId1(), action.serverId2(), action.serverId3()}) {
                    if (id < 11 || id > 13) {
                        fail(step.place,
                             fmt::format("task {}: a choice's free variants are 11 to 13, not {}", task->taskId, id));
                    }
                    checkVariant(step.place, *task, id);
                }
                break;
            // This step names its state directly rather than by a server id, so the name goes
            // straight to the world's list.
            case TaskActionType::ChangeStateTemporary: checkState(step.place, *task, action.stateId()); break;
            // A timer step lands here, since checkTask() has already looked for the state of its
            // fixed id.
            default: break;
        }
    }

    void checkSpeakers() {
        for (const AuthoredSpeaker& speaker : index_.story.speakers) {
            // The default portrait is tested together with those of the moods, and each missing
            // one gives its own message at the speaker's place.
            std::vector<std::string> pictures{speaker.hero.defaultImage.value_or("")};
            for (const auto& [mood, picture] : speaker.hero.emojiImages) {
                pictures.push_back(picture);
            }
            for (const std::string& picture : pictures) {
                if (index_.world && !index_.world->sprites.contains(picture)) {
                    fail(speaker.place, fmt::format("{} has no portrait '{}'", *speaker.hero.id, picture));
                }
            }
        }
    }

    // A line's speaker is sought among the story's speakers, while the characters that its steps
    // move are sought in the cast. These are separate lists, so a name may be known to one and not
    // the other.
    void checkDialog(const MDialog& dialog) {
        for (const MDialogPhrase& phrase : dialog.phrases) {
            if (!phrase.hero.empty()) {
                const auto speaker = speakers_.find(phrase.hero);
                if (speaker == speakers_.end()) {
                    fail(phrase.place, fmt::format("'{}' is no speaker of the cast", phrase.hero));
                } else {
                    // Mood and backdrop are optional and tested independently, so one line can be
                    // reported for both.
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
            // 0 means that the line refers to no task.
            if (phrase.taskId != 0 && !index_.tasks.contains(phrase.taskId)) {
                fail(phrase.place, fmt::format("task {} is no task of the book", phrase.taskId));
            }
            // A forbidden step is reported and still checked, so a wrong name in it shows up as
            // well. No day is set at this point: a move in a line must reach an existing point,
            // but not one present on a certain day.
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

    StoryIndex& index_;
    std::map<std::string, const SerDialogHero*> speakers_;
    // Keyed "track:point", the same form that checkHeroOnTrack() builds, with the first and last
    // day as values.
    std::map<std::string, std::pair<int, int>> trackDays_;
    int day_ = 0; ///< The day whose tasks are checked; 0 outside the days.
};

} // namespace

void checkNames(StoryIndex& index) {
    Names(index).run();
}

} // namespace zovav::story
