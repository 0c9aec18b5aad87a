#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/Json.h"
#include "world/WorldSource.h"
#include "world/tasks/SerAllTasks.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

// The story as it is written in content/tasks/: days of tasks with their scenes, the scenes started by name, the
// dialogs, and the cast that they may name. Each record keeps where it was written, for the checks' messages.
namespace zovav {

/// One decoration variant of a task: its server id, the state of the task's group that it shows and its price.
struct PaidDecorItem : JSONSupport {
    int serverId = 0;
    std::string mapState;
    int price = 0;

    bool hasValidState() const { return serverId > 0 && !mapState.empty(); }

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// A scene step and the line it was written on.
struct AuthoredStep {
    SourcePlace place;
    SerTaskAction action;
};

struct TasksOneTask {
    SourcePlace place;
    int taskId = 0;
    int stars = 1;
    std::string title;
    std::string icon;
    std::string timerHeroIcon;
    std::string timerCustomAction;
    bool isMultiPart = false;
    int doneParts = 0;
    int totalParts = 2;
    std::string groupId;
    /// The group's state that each server id records, in the order written.
    std::vector<std::pair<std::string, int>> serverIds;
    /// The free variants that a choice offers first (server ids 11 to 13).
    std::vector<PaidDecorItem> oldFreeDecorItems;
    /// The variants bought for coins, a video or money, in the order the choice shows them.
    std::vector<PaidDecorItem> paidDecorItems;
    std::vector<int> dependencies;
    std::vector<AuthoredStep> actions;

    static constexpr int INITIAL_SERVER_ID_PAID_DECOR = 15;
    static constexpr int MAX_PAID_DECOR = 15;

    /// The first state that the server id records, of a state pair or a paid variant.
    std::optional<std::string> getStateByServerId(int id) const;
    /// The ids of the choice steps' variants that show `state`, then those of the paid variants; duplicates stay.
    std::vector<int> getServerIdsByState(const std::string& state) const;
    /// None for 0 or less; an unknown id gives a new variant with no state, which is not added.
    std::optional<PaidDecorItem> getPaidDecorItem(int serverId) const;
    /// The first step that lets the player choose a variant, or null.
    const SerTaskAction* getVariationTask() const {
        for (const AuthoredStep& step : actions) {
            if (step.action.actionType() == TaskActionType::ChangeStateChoose) {
                return &step.action;
            }
        }
        return nullptr;
    }

    SerTask toRecord() const;
};

struct TasksOneCustomTask {
    SourcePlace place;
    std::string taskId;
    std::vector<AuthoredStep> actions;

    SerCustomTask toRecord() const;
};

struct TasksDay {
    SourcePlace place;
    int dayId = 0;
    std::string dayIcon;
    std::vector<std::pair<SourcePlace, SerTaskSpawningPoint>> spawningPoints;
    bool isDebug = false;
    std::vector<TasksOneTask> tasks;

    SerTaskDay toRecord() const;
};

struct MDialogPhrase {
    SourcePlace place;
    std::string hero;
    std::string heroEmoji;
    std::string heroBackground;
    int heroPosition = 0;
    std::string text;
    int taskId = 0;
    std::vector<AuthoredStep> actions;
};

struct MDialog {
    SourcePlace place;
    std::string id;
    std::vector<MDialogPhrase> phrases;

    SerDialog toRecord() const;
};

/// A speaker of the dialogs, with the name shown, its portrait and the emotions that it can show.
struct AuthoredSpeaker {
    SourcePlace place;
    SerDialogHero hero;
};

/// A character of the map that scenes may place, walk and pose: its walk track and the acts it knows.
struct AuthoredCastHero {
    SourcePlace place;
    std::string id;
    std::string track;
    std::vector<std::string> actions;
    /// A pet's: the words by which a line names it, such as "{dog}" or "puppy".
    std::vector<std::string> petWords;
};

struct AuthoredStory {
    std::vector<TasksDay> days;
    std::vector<TasksOneCustomTask> customTasks;
    std::vector<MDialog> dialogs;
    std::vector<AuthoredSpeaker> speakers;
    std::vector<AuthoredCastHero> cast;

    SerAllTasks tasksBook() const;
    SerAllDialogs dialogsBook() const;
};

/// Reads every .xml file of `folder`: `cast.xml` the speakers and characters, the others days and scenes with their
/// dialogs. Throws `SourceError` at the first fault of form.
AuthoredStory readStorySources(const Path& folder);

} // namespace zovav
