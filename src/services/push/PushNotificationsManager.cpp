/*
 * Turns push kinds from the catalogue into plans, collects them in one waiting list and sends the
 * whole list to the push server once the device has a token. The schedule methods add a plan and
 * then try to send; without a token the plan stays in the list until a later `sendAll`, such as
 * the one that `init` ties to the token's arrival. The list holds at most one plan of a kind, as a
 * new one replaces the old.
 */
#include "services/push/PushNotificationsManager.h"

#include "backend/client/Api.h"
#include "framework/native/PushNotifications.h"
#include "framework/text/Translation.h"

#include <fmt/core.h>

namespace zovav {
namespace {

// The placeholders of a personal push's texts.
constexpr const char* PLAYER_NAME_KEY = "name";
constexpr const char* PET_NAME_KEY = "dog";

/// It outlives a re-login.
struct PendingPushes : Singleton<PendingPushes> {
    // Does nothing if no plan of this kind is waiting.
    void remove(std::string_view pushId) {
        std::erase_if(plans, [pushId](const PushNotification& plan) { return plan.pushTypeId == pushId; });
    }

    std::vector<PushNotification> plans;
};

// Appends one content for each variant. Numbering starts at 1 on each call, so `idSuffix` must
// differ between calls for the same plan: the second personal wording becomes "v2-per", the second
// general one "v2".
void addContents(std::vector<NotificationContent>& contents, const std::vector<VariantInfo>& variants,
                 std::string_view idSuffix, Translation::Values values) {
    int number = 0;
    for (const VariantInfo& variant : variants) {
        contents.push_back(
            {.variantId = fmt::format("v{}{}", ++number, idSuffix),
             .title = variant.title.empty() ? std::nullopt : std::optional(Translation::_(variant.title, values)),
             .text = Translation::_(variant.text, values)});
    }
}

// The texts are translated and filled in here, so a waiting plan keeps the name and the language
// it was made with.
std::vector<NotificationContent> getNotificationContent(const PushInfo& info) {
    const Player& player = Api::Instance().currentPlayer();
    std::vector<NotificationContent> contents;
    // Without a name the personal wordings are left out, since "{name}" could not be filled in.
    if (const std::string name = player.dialogName().value_or(""); !name.empty()) {
        // A pet without a name is called by the translated word for a dog, so "Your {dog}" still
        // reads well.
        const std::string dog = player.petName.empty() ? Translation::_("dog") : player.petName;
        addContents(contents, info.namedVariants, "-per", {{PLAYER_NAME_KEY, name}, {PET_NAME_KEY, dog}});
    }
    // The general wordings are added in either case, so a named player's plan offers both sorts.
    addContents(contents, info.unnamedVariants, "", {});
    return contents;
}

/// Plans a kind in place of any plan of it that is still waiting; without `timing`, for the catalogue's time.
void createNotification(std::string_view pushId, const std::optional<PushInfoParams>& timing = std::nullopt) {
    const PushInfo& info = NotificationsInfoHolder::get(pushId);
    const PushInfoParams params = timing.value_or(info.pushInfoParams);
    PushNotification plan{.pushTypeId = std::string(pushId), .contents = getNotificationContent(info)};
    // The catalogue's offset becomes a point in time here: day0 is due 2 hours after this call,
    // however long the plan then waits for a token.
    plan.setSchedule(TimeUtilsMS::Now() + params.interval, params.repeatTimes, params.pushInterval, params.repeatDiff,
                     info.nightMode);
    // Runs after the new plan is complete, so an unknown id, for which the lookup throws, leaves
    // the old plan in place.
    PendingPushes::Instance().remove(pushId);
    PendingPushes::Instance().plans.push_back(std::move(plan));
}

void scheduleNow(std::string_view operation, std::string_view pushId,
                 const std::optional<PushInfoParams>& timing = std::nullopt) {
    Log::info("[PushNotifications] {}", operation);
    createNotification(pushId, timing);
    PushNotificationsManager::sendAll();
}

} // namespace

void PushNotificationsManager::init() {
    // The token itself is ignored, because `sendAll` reads the current one.
    PushNotifications::onPushNotificationTokenReady([](bool success, const PushToken&) {
        if (success) {
            sendAll();
        }
    });
}

void PushNotificationsManager::scheduleNotificationsOnAppLaunch() {
    using namespace PushId;
    for (const std::string_view pushId :
         {PUSH_ID_PLANNED_REMINDER_1, PUSH_ID_PLANNED_REMINDER_4, PUSH_ID_PLANNED_REMINDER_10,
          PUSH_ID_PLANNED_REMINDER_30, PUSH_ID_PLANNED_REMINDER_0}) {
        createNotification(pushId);
    }
    // Sent once after the loop, so the five plans share one request.
    sendAll();
}

void PushNotificationsManager::scheduleConstructionNotification(const PushInfoParams& infoParams) {
    scheduleNow("scheduleConstructionNotification", constructionTaskIdToPushId(infoParams.taskId), infoParams);
}

void PushNotificationsManager::cancelConstructionPushNotification(int taskId) {
    cancelNotification(constructionTaskIdToPushId(taskId));
}

std::string_view PushNotificationsManager::constructionTaskIdToPushId(int taskId) {
    // Three tasks have wordings of their own; the others share one kind. Planning a push for one
    // of those others therefore replaces a waiting plan for another.
    switch (taskId) {
        case 102: return PushId::PUSH_ID_CONSTRUCTION_1;
        case 112: return PushId::PUSH_ID_CONSTRUCTION_2;
        case 133: return PushId::PUSH_ID_CONSTRUCTION_3;
        default: return PushId::PUSH_ID_CONSTRUCTION_X;
    }
}

void PushNotificationsManager::scheduleFullLivesNotification(const PushInfoParams& infoParams) {
    scheduleNow("scheduleFullLivesNotification", PushId::PUSH_ID_FULL_LIVES, infoParams);
}

void PushNotificationsManager::scheduleUnlimitedLivesNotification(const PushInfoParams& infoParams) {
    scheduleNow("scheduleUnlimitedLivesNotification", PushId::PUSH_ID_UNLIMITED_LIVES, infoParams);
}

void PushNotificationsManager::scheduleDailyBonusNotification() {
    scheduleNow("scheduleDailyBonusNotification", PushId::PUSH_ID_DAILY_BONUS);
}

void PushNotificationsManager::scheduleCoinsPopUpRewardedNotification() {
    scheduleNow("scheduleCoinsPopUpRewardedNotification", PushId::PUSH_ID_COINS_POPUP_REWARDED);
}

void PushNotificationsManager::cancelNotification(std::string_view pushId) {
    // The waiting plan has to go too, or a later `sendAll` would still send it.
    PendingPushes::Instance().remove(pushId);
    Api::Instance().cancelNotification(std::string(pushId), nullptr);
}

void PushNotificationsManager::sendAll() {
    std::vector<PushNotification>& pending = PendingPushes::Instance().plans;
    // Without a token the plans are left untouched for a later call.
    if (pending.empty() || PushNotifications::getCurrentToken().value_or("").empty()) {
        return;
    }
    std::vector<JSONObject> plans;
    // The exchange empties the waiting list before the request is made, so the next call does not
    // send the same plans again.
    for (const PushNotification& plan : std::exchange(pending, {})) {
        plans.push_back(plan.toJSON());
    }
    Api::Instance().scheduleNotifications(plans, nullptr);
}

} // namespace zovav
