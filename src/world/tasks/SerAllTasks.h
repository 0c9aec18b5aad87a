#pragma once

#include "framework/json/Json.h"
#include "framework/util/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The task book: the days of the story with their tasks, and the custom tasks started by name. Read once and never
// changed; the game only reads it, the content tool writes it.
namespace zovav {

/// The tasks after whose scenes the player names themselves and the puppy; a line may use `{name}` and `{dog}` only
/// once these are done.
inline constexpr int kTaskAsksPlayerName = 3;
inline constexpr int kTaskAsksDogName = 8;

enum class TaskActionType {
    MoveTo = 1,
    SmallDialog = 2,
    HeroAction = 3,
    Delay = 4,
    SomeTimeLaterStart = 5,
    SomeTimeLaterHide = 6,
    ChangeState = 7,
    BigDialog = 8,
    ChangeStateChoose = 9,
    CameraFollowHero = 10,
    ChangeStateWithTimer = 11,
    ChangeStateTemporary = 12,
    HideHero = 13,
    MarkTaskDone = 14,
    CameraFocusOn = 15,
    GivePrize = 16,
    RotateTo = 17,
    DialogAutoAnimations = 18,
};

/// One scripted step. The slots are generic: each step type gives them meaning through the named views.
struct SerTaskAction : JSONSupport {
    int type = 0;
    float valFloat1 = 0;
    float valFloat2 = 0;
    int valInt1 = 0;
    int valInt2 = 0;
    int valInt3 = 0;
    std::string valString1;
    std::string valString2;
    std::string valString3;
    bool valBool1 = false;
    bool valBool2 = false;

    TaskActionType actionType() const { return static_cast<TaskActionType>(type); }

    float& time() { return valFloat1; }
    float time() const { return valFloat1; }
    float& zoomLevel() { return valFloat2; }
    float zoomLevel() const { return valFloat2; }
    int& serverId1() { return valInt1; }
    int serverId1() const { return valInt1; }
    int& prizeCoins() { return valInt1; }
    int prizeCoins() const { return valInt1; }
    int& someTimeLaterMode() { return valInt1; }
    int someTimeLaterMode() const { return valInt1; }
    int& walkTargetAction() { return valInt1; }
    int walkTargetAction() const { return valInt1; }
    int& serverId2() { return valInt2; }
    int serverId2() const { return valInt2; }
    int& chestCoinsIcon() { return valInt2; }
    int chestCoinsIcon() const { return valInt2; }
    int& serverId3() { return valInt3; }
    int serverId3() const { return valInt3; }
    /// Seconds.
    int& timerTime() { return valInt3; }
    int timerTime() const { return valInt3; }
    int& chestCoinsText() { return valInt3; }
    int chestCoinsText() const { return valInt3; }
    std::string& dialogId() { return valString1; }
    const std::string& dialogId() const { return valString1; }
    std::string& isoId() { return valString1; }
    const std::string& isoId() const { return valString1; }
    std::string& trackId() { return valString1; }
    const std::string& trackId() const { return valString1; }
    std::string& stateId() { return valString1; }
    const std::string& stateId() const { return valString1; }
    std::string& heroId() { return valString2; }
    const std::string& heroId() const { return valString2; }
    std::string& actionId() { return valString3; }
    const std::string& actionId() const { return valString3; }
    bool& blocked() { return valBool1; }
    bool blocked() const { return valBool1; }
    bool& animated() { return valBool1; }
    bool animated() const { return valBool1; }
    bool& disabledAnimation() { return valBool1; }
    bool disabledAnimation() const { return valBool1; }
    bool& parallel() { return valBool1; }
    bool parallel() const { return valBool1; }
    bool& parallelWalk() { return valBool2; }
    bool parallelWalk() const { return valBool2; }
    bool& manualFocus() { return valBool2; }
    bool manualFocus() const { return valBool2; }

    /// The flags are set by the presence of their keys, whatever the value.
    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// Where a hero stands on a day, from the start or once a task is done.
struct SerTaskSpawningPoint : JSONSupport {
    std::optional<std::string> trackId;
    std::optional<std::string> heroId;
    int taskId = 0; ///< 0: from the start of the day.
    bool isTemporary = false;
    int spawnUntilTaskId = 0; ///< Only for a temporary point: it holds until this task is done.

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

struct SerTask : JSONSupport {
    /// Which server id stands for which state of the task's group.
    struct Pair : JSONSupport {
        std::optional<std::string> stateId;
        int serverId = 0;

        void fromJSON(const JSONObject& json) override;
        JSONObject toJSON() const override;
    };

    /// The coin price of a paid decoration variant.
    struct PricePair : JSONSupport {
        int serverId = 0;
        int price = 0;

        void fromJSON(const JSONObject& json) override;
        JSONObject toJSON() const override;
    };

    int taskId = 0;
    int stars = 0;
    std::optional<std::string> title; ///< English; shown through the translations.
    std::optional<std::string> icon;
    std::optional<std::string> timerHeroIcon;
    std::optional<std::string> timerCustomAction; ///< A custom task played while the task's timer shows.
    bool isMultiPart = false;
    int doneParts = 0;
    int totalParts = 2;
    std::optional<std::string> groupId; ///< The map state group that the task changes.
    bool isVariationTask = false;       ///< It lets the player choose a variant of its group.
    std::vector<Pair> serverIds;
    std::vector<PricePair> paidDecorPrices;
    std::vector<int> paidDecorOrder;
    std::vector<int> dependencies;
    std::vector<SerTaskAction> actions;

    /// Of the first pair with that server id.
    std::optional<std::string> getStateByServerId(int serverId) const;
    /// -1 when no pair names the state.
    int getServerIdByState(std::string_view state) const;
    /// Milliseconds, from the first timer step; 0 without one.
    int64_t getTimerTime() const;
    /// The first step that lets the player choose a variant.
    const SerTaskAction* getVariationTask() const;

    /// A line feed becomes a blank; carriage returns and tabs go.
    static std::string removeLines(std::string_view text);

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// A named sequence of steps that belongs to no day. Only its id and its steps are kept.
struct SerCustomTask : SerTask {
    /// Hides the number of an ordinary task, which stays 0.
    std::optional<std::string> taskId;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

struct SerTaskDay : JSONSupport {
    int dayId = 0;
    std::optional<std::string> dayIcon;
    std::vector<SerTask> tasks;
    std::vector<SerTaskSpawningPoint> spawningPoints;
    bool isDebug = false; ///< Dropped on reading.

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

struct SerTaskCustomDay : JSONSupport {
    std::vector<SerCustomTask> tasks;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// One book. The lookups point into the lists, so a book moves but is never copied.
class SerAllTasks : public JSONSupport {
public:
    /// The resources of the ordinary and the holiday book, as the resource build writes them.
    static constexpr const char* kResource = "tasks";
    static constexpr const char* kHolidayResource = "holidayTasks";

    SerAllTasks() = default;
    SerAllTasks(SerAllTasks&&) = default;
    SerAllTasks& operator=(SerAllTasks&&) = default;
    SerAllTasks(const SerAllTasks&) = delete;
    SerAllTasks& operator=(const SerAllTasks&) = delete;

    /// Keeps the days marked debug when set; nothing turns it on.
    static inline bool isDebugMode = false;

    /// Called before every reading; there is nothing to prepare.
    static void init() {}

    std::vector<SerTaskDay> days;
    std::vector<SerTaskCustomDay> customDays;

    const SerTask* getTaskById(int id) const;
    const SerCustomTask* getCustomTaskById(const std::string& id) const;
    /// The day that holds the task of that id.
    const SerTaskDay* getTaskDay(int id) const;
    /// The day of that id, or null.
    const SerTaskDay* getDayById(int dayId) const;
    const SerTask* getVariationTaskForGroup(const std::string& groupId) const;

    const OrderedMap<int, const SerTask*>& allTasks() const { return tasks_; }

    /// A later record with the same key replaces an earlier one in the lookups.
    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;

private:
    OrderedMap<int, const SerTask*> tasks_;
    OrderedMap<std::string, const SerCustomTask*> customTasks_;
    OrderedMap<int, const SerTaskDay*> tasksDays_;
    OrderedMap<std::string, const SerTask*> variationTasks_;
};

} // namespace zovav
