#include "sandbox/server/ServicePaths.h"

#include "platform/files/Resources.h"
#include "sandbox/server/DevServer.h"
#include "services/push/NotificationsInfoHolder.h"

#include <fmt/core.h>

namespace zovav {
namespace {

constexpr const char* kPromotions = "promotion";
constexpr const char* kCurrentPromotion = "current";

struct SiblingGame {
    const char* id;
    const char* title;
    const char* description;
};

constexpr SiblingGame kSiblingGames[] = {
    {"quenby", "Quenby", "Build a kingdom of honey"},
    {"fenwhistle", "Fenwhistle", "Puzzles by firefly light"},
    {"carrowdell", "Carrowdell", "The cosiest farm in the valley"},
    {"brindlemark", "Brindlemark", "Sail for lost treasure"},
    {"hobbledeen", "Hobbledeen", "Wake up a snowy village"},
};

std::string pushesOf(const std::string& playerId) {
    return "push:" + playerId;
}

std::string pushTypeOf(const JSONObject& json) {
    const std::string pushTypeId = json.getString("pushTypeId").value_or("");
    if (pushTypeId.empty()) {
        throw Refusal("the push has no kind");
    }
    return pushTypeId;
}

void planPushes(ServerCall& call) {
    if (JSONArray::readString(call.body.getArray("tokens")).empty()) {
        throw Refusal("there is no device to push to");
    }
    const JSONArray plans = call.body.getArray("pushes").value_or(JSONArray());
    for (const JSONType& plan : plans) {
        call.store.put(pushesOf(call.player.playerId), pushTypeOf(plan.toObject().value_or(JSONObject())),
                       plan.ToString());
    }
}

void cancelPush(ServerCall& call) {
    call.store.remove(pushesOf(call.player.playerId), pushTypeOf(call.body));
}

void allowVideos(ServerCall& call) {
    call.player.allowRewardedVideo = true;
    call.player.rewardedVideoEvery = NotificationsInfoHolder::COINS_POPUP_REWARDED_USAGE_INTERVAL;
}

void sendPromotion(ServerCall& call) {
    if (const auto record = call.store.get(kPromotions, kCurrentPromotion)) {
        call.reply.set("promo", JSONObject(*record));
    }
}

std::string readResource(const std::string& name) {
    auto bytes = Resources::read(name);
    if (!bytes) {
        throw std::runtime_error("The game's resource " + name + " is missing");
    }
    return std::move(*bytes);
}

/// The file of a sprite that has an atlas page to itself.
std::string pictureOf(const JSONObject& atlas, const std::string& sprite) {
    const int page = atlas.getObject("sprites").value().getObject(sprite).value().getInt("page");
    return readResource(atlas.getArray("pages").value().getObject(page).value().getString("file").value());
}

} // namespace

void addServicePaths(ServerPaths& server) {
    server.onLogIn.push_back(allowVideos);
    server.onLogIn.push_back(sendPromotion);
    server.paths.push_back({"/planPush/", ServerPath::Access::Validated, planPushes});
    server.paths.push_back({"/cancelPush/", ServerPath::Access::Validated, cancelPush});
}

std::optional<JSONObject> plannedPush(ServerStore& store, const std::string& playerId, const std::string& pushTypeId) {
    const auto plan = store.get(pushesOf(playerId), pushTypeId);
    return plan ? std::optional(JSONObject(*plan)) : std::nullopt;
}

void publishPromotion(DevServer& server, const JSONObject& record) {
    server.withStore([&](ServerStore& store) { store.put(kPromotions, kCurrentPromotion, record.ToString()); });
}

JSONObject siblingGamesPromotion(DevServer& server) {
    const JSONObject atlas(readResource("sprites.json"));
    JSONArray ids;
    JSONObject games;
    for (const SiblingGame& game : kSiblingGames) {
        const auto serve = [&](const std::string& folder, std::string_view kind) {
            const std::string name = fmt::format("{}-{}", game.id, kind);
            return server.serveFile(name + ".png", pictureOf(atlas, folder + "/" + name));
        };
        ids.Add(game.id);
        games.set(game.id,
                  JSONObject()
                      .set("title", game.title)
                      .set("description", game.description)
                      .set("image", serve("promotion", "icon"))
                      .set("bigImage", serve("backgrounds", "banner"))
                      .set("package", JSONObject().set("androidPackage", fmt::format("com.vantrel.{}", game.id)))
                      .set("customId", game.id));
    }
    return JSONObject().set("zones", JSONObject().set("popup", ids).set("custom", ids.clone())).set("games", games);
}

} // namespace zovav
