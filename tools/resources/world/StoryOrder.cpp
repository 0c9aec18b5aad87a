#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "world/StoryIndex.h"

// What a player would meet out of order: tasks that wait for each other or for later days, a day's close before
// its other tasks, a choice that a later task undoes, lines that speak of what is not yet known or not there or by
// someone not brought on, and walks that hold up the "Some time later" cover.
namespace zovav::story {
namespace {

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

class Order {
public:
    explicit Order(StoryIndex& index) : index_(index) {}

    void run() {
        checkDependencies();
        checkChoices();
        checkDayEnds();
        checkStill();
        for (const Scene& scene : index_.scenes()) {
            checkNight(scene);
            checkCover(scene);
            index_.play(scene, {.line = [&](const MDialogPhrase& phrase, const SceneMoment& now) {
                            checkLine(phrase, scene, now.onScreen);
                            checkSpeaker(phrase, scene, now);
                        }});
            checkAnnouncements(scene);
        }
    }

private:
    void fail(const SourcePlace& place, const std::string& message) { index_.fail(place, message); }

    void checkDependencies() {
        for (const auto& [id, task] : index_.tasks) {
            for (const int dependency : task->dependencies) {
                if (!index_.tasks.contains(dependency)) {
                    fail(task->place, fmt::format("task {} waits for task {}, which is no task", id, dependency));
                } else if (index_.dayOf.at(dependency) > index_.dayOf.at(id)) {
                    fail(task->place, fmt::format("task {} waits for task {} of a later day", id, dependency));
                }
            }
        }
        // A circle leaves its tasks waiting for each other for ever.
        std::map<int, int> mark; // 1 while on the path, 2 once cleared.
        std::function<bool(int, std::vector<int>&)> visit = [&](int id, std::vector<int>& path) {
            if (mark[id] == 2 || !index_.tasks.contains(id)) {
                return false;
            }
            if (mark[id] == 1) {
                path.push_back(id);
                return true;
            }
            mark[id] = 1;
            path.push_back(id);
            for (const int dependency : index_.tasks.at(id)->dependencies) {
                if (visit(dependency, path)) {
                    return true;
                }
            }
            path.pop_back();
            mark[id] = 2;
            return false;
        };
        for (const auto& [id, task] : index_.tasks) {
            std::vector<int> path;
            if (visit(id, path)) {
                fail(index_.tasks.at(path.front())->place,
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
        for (const TasksDay& day : index_.story.days) {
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

    /// A day's last task closes it, with its evening and its look at the next day: it must wait for every other task
    /// of the day. A line that announces a later day's task belongs to that closing scene.
    void checkDayEnds() {
        for (const TasksDay& day : index_.story.days) {
            if (day.tasks.size() < 2) {
                continue;
            }
            const TasksOneTask& last = day.tasks.back();
            const std::set<int>& before = index_.ancestors(last.taskId);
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
        }
    }

    /// Every task but one brings a change to the garden; a second that changes nothing reads as a day marking time.
    void checkStill() {
        const TasksOneTask* still = nullptr;
        for (const TasksDay& day : index_.story.days) {
            for (const TasksOneTask& task : day.tasks) {
                const bool changes = std::ranges::any_of(task.actions, [](const AuthoredStep& step) {
                    const TaskActionType type = step.action.actionType();
                    return type == TaskActionType::ChangeState || type == TaskActionType::ChangeStateWithTimer ||
                           type == TaskActionType::ChangeStateChoose;
                });
                if (changes) {
                    continue;
                }
                if (still) {
                    fail(task.place, fmt::format("task {} changes nothing on the map, but task {} is already the "
                                                 "story's one task that does not",
                                                 task.taskId, still->taskId));
                } else {
                    still = &task;
                }
            }
        }
    }

    /// Night falls only as a day closes: in its last task, or in the scene that ends every day. A night in the middle
    /// of a day is followed by its other tasks in daylight.
    void checkNight(const Scene& scene) {
        const bool closes = scene.task ? !scene.underTimer && index_.lastOfDay.at(scene.day) == scene.task->taskId
                                       : scene.custom && scene.custom->taskId == kDayEndScene;
        if (closes) {
            return;
        }
        for (const AuthoredStep& step : *scene.steps) {
            if (step.action.actionType() == TaskActionType::SomeTimeLaterStart &&
                step.action.someTimeLaterMode() == 1) {
                fail(step.place, scene.task ? fmt::format("{} brings a night, but only the close of day {} may: "
                                                          "task {} closes it",
                                                          scene.name, scene.day, index_.lastOfDay.at(scene.day))
                                            : fmt::format("{} brings a night, but only a day's close may: its last "
                                                          "task, or the scene '{}'",
                                                          scene.name, kDayEndScene));
            }
        }
    }

    /// The "Some time later" cover stands for time passing: who is elsewhere once it lifts is placed there. A walk
    /// under it keeps the player looking at the card until the walker arrives.
    void checkCover(const Scene& scene) {
        const auto walks = [&](const AuthoredStep& step) {
            const SerTaskAction& action = step.action;
            if (action.actionType() == TaskActionType::MoveTo && action.valBool1) {
                fail(step.place, fmt::format("{}: {} walks to '{}' under the cover: a place puts them there",
                                             scene.name, action.heroId(), action.trackId()));
            } else if (action.actionType() == TaskActionType::HeroAction && !action.isoId().empty()) {
                fail(step.place, fmt::format("{}: {} walks up to '{}' to {} under the cover: a place puts them there",
                                             scene.name, action.heroId(), action.isoId(), action.actionId()));
            }
        };
        bool covered = false;
        for (const AuthoredStep& step : *scene.steps) {
            const SerTaskAction& action = step.action;
            if (action.actionType() == TaskActionType::SomeTimeLaterStart) {
                covered = true;
            } else if (action.actionType() == TaskActionType::SomeTimeLaterHide) {
                covered = false;
            } else if (!covered) {
                continue;
            } else if (const auto dialog = index_.dialogById.find(action.dialogId());
                       (action.actionType() == TaskActionType::SmallDialog ||
                        action.actionType() == TaskActionType::BigDialog) &&
                       dialog != index_.dialogById.end()) {
                // A line's acts play under the cover as well.
                for (const MDialogPhrase& phrase : dialog->second->phrases) {
                    std::ranges::for_each(phrase.actions, walks);
                }
            } else {
                walks(step);
            }
        }
    }

    /// A speaker of a dialog with portraits is seen on the map beside their portrait; the scene hides a character
    /// that no step of it names, so a step must have brought them on.
    void checkSpeaker(const MDialogPhrase& phrase, const Scene& scene, const SceneMoment& now) {
        if (!now.talk || phrase.hero.empty() || !index_.cast.contains(phrase.hero)) {
            return;
        }
        if (!now.pointOf.contains(phrase.hero) || !now.onScreen.contains(phrase.hero)) {
            fail(phrase.place, fmt::format("\"{}\" ({}): {} speaks, but no step of the scene brings them on",
                                           phrase.text, scene.name, phrase.hero));
        }
    }

    /// Whether the scene comes after the pet has turned up: its first start on the map, on a day or with a task.
    bool found(const std::string& pet, const Scene& scene) const {
        const auto start = index_.petFound.find(pet);
        if (start == index_.petFound.end()) {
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
            if (names(phrase.text, word) && index_.tasks.contains(task) && !scene.done.contains(task)) {
                fail(phrase.place, fmt::format("{} can play before task {} asks {} name", quoted(), task, whose));
            }
        }
        std::vector<std::string> named;
        for (const AuthoredCastHero& hero : index_.story.cast) {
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

    /// A line that announces a later day's task belongs to the scene that closes its own day.
    void checkAnnouncements(const Scene& scene) {
        if (!scene.task || scene.underTimer) {
            return;
        }
        for (const AuthoredStep& step : *scene.steps) {
            const auto dialog = index_.dialogById.find(step.action.dialogId());
            if ((step.action.actionType() != TaskActionType::SmallDialog &&
                 step.action.actionType() != TaskActionType::BigDialog) ||
                dialog == index_.dialogById.end()) {
                continue;
            }
            for (const MDialogPhrase& phrase : dialog->second->phrases) {
                const auto closing = index_.lastOfDay.find(scene.day);
                const bool closes = closing == index_.lastOfDay.end() || closing->second == scene.task->taskId;
                // Elsewhere a line may point back at a task already met; what the day's close points at is ahead.
                if (phrase.taskId == 0 || !index_.dayOf.contains(phrase.taskId) ||
                    (index_.dayOf.at(phrase.taskId) <= scene.day && !closes)) {
                    continue;
                }
                if (!closes) {
                    fail(phrase.place, fmt::format("\"{}\" announces task {} of a later day, but {} does not "
                                                   "close day {}",
                                                   phrase.text, phrase.taskId, scene.name, scene.day));
                    continue;
                }
                checkOpens(phrase, scene.day);
            }
        }
    }

    /// What the close of a day announces is a task that the next morning offers: of the next day, and waiting for
    /// none of its own day.
    void checkOpens(const MDialogPhrase& phrase, int day) {
        const int announced = phrase.taskId;
        if (const int its = index_.dayOf.at(announced); its != day + 1) {
            fail(phrase.place, fmt::format("\"{}\" announces task {} of day {}, but the next day is day {}",
                                           phrase.text, announced, its, day + 1));
            return;
        }
        for (const int before : index_.ancestors(announced)) {
            if (const auto its = index_.dayOf.find(before); its != index_.dayOf.end() && its->second == day + 1) {
                fail(phrase.place, fmt::format("\"{}\" announces task {}, but day {} does not open with it: it waits "
                                               "for task {}",
                                               phrase.text, announced, day + 1, before));
                return;
            }
        }
    }

    StoryIndex& index_;
};

} // namespace

void checkOrder(StoryIndex& index) {
    Order(index).run();
}

} // namespace zovav::story
