/*
 * Keeps the promotion last received from the backend and answers which games are in which zone.
 * Each promotion that arrives is parsed into a new record, replaces the old one whole and has its
 * pictures preloaded; a new login empties the record. Games are shared through pointers to
 * constant objects, so a window that holds one can go on using it after the record has changed.
 */
#include "services/promotion/PromoGames.h"

#include "backend/client/ApiAuth.h"
#include "framework/json/Json.h"
#include "framework/text/Translation.h"
#include "framework/util/Random.h"
#include "services/pictures/WebSprite.h"

#include <algorithm>

namespace zovav {
namespace {

struct CurrentPromotion : Singleton<CurrentPromotion> {
    PromoGames record;
};

std::string textOf(const JSONObject& json, std::string_view key, const std::string& otherwise = "") {
    return json.getString(key).value_or(otherwise);
}

} // namespace

void PromoGame::fromJSON(const JSONObject& json) {
    title = textOf(json, "title");
    // The text in the player's language comes first, and the plain description stands in when
    // there is none.
    description = textOf(json.getObject("descriptionLocalized").value_or(JSONObject()),
                         Translation::Instance().language(), textOf(json, "description"));
    // A wide promotion supplies both pictures. If it lacks one, that address stays empty and the
    // ordinary images are not tried.
    if (const auto wide = json.getObject("widePromo")) {
        smallIcon = textOf(*wide, "icon");
        bigIcon = textOf(*wide, "background");
    } else {
        smallIcon = textOf(json, "image_v2", textOf(json, "image"));
        bigIcon = textOf(json, "bigImage_v2", textOf(json, "bigImage"));
    }
    const JSONObject store = json.getObject("package").value_or(JSONObject());
    package = {.iosSchema = textOf(store, "iosSchema"),
               .androidPackage = textOf(store, "androidPackage"),
               .iosAppStoreId = textOf(store, "iosAppStoreId"),
               .fbLink = textOf(store, "fbLink")};
    customId = textOf(json, "customId");
}

const PromoGames& PromoGames::current() {
    return CurrentPromotion::Instance().record;
}

void PromoGames::followBackend() {
    CurrentPromotion& promotion = CurrentPromotion::Instance();
    ApiAuth::Instance().signalOnPromo.add(&promotion, [&promotion](const JSONObject& json) {
        promotion.record = JSONObject::read<PromoGames>(json);
        promotion.record.preloadImages();
    });
    // The promotion belonged to the previous login, so nothing of it is offered until the backend
    // sends another.
    ApiAuth::Instance().signalOnRelogin.add(&promotion, [&promotion] { promotion.record = {}; });
}

void PromoGames::fromJSON(const JSONObject& json) {
    const auto zones = json.getObject("zones");
    const auto games = json.getObject("games");
    // Without both parts the record keeps no games, and each lookup finds nothing.
    if (!zones || !games) {
        return;
    }
    for (const std::string_view zone : {ZoneRight, ZoneBottom, ZonePopup, ZoneCustom}) {
        for (const std::string& gameId : JSONArray::readString(zones->getArray(zone))) {
            // Games that could not be read are left out, so the zone lists hold no null pointers.
            // The searches and the windows rely on that.
            if (PromoGamePtr game = readGame(*games, gameId)) {
                zoneGames_[std::string(zone)].push_back(std::move(game));
            }
        }
    }
}

PromoGamePtr PromoGames::readGame(const JSONObject& games, const std::string& gameId) {
    // Each id is read once, and a failure is remembered as null. A game named in two zones is
    // therefore one shared object, and an invalid one is not parsed again.
    const auto [entry, isNew] = gamesCache_.try_emplace(gameId);
    if (isNew) {
        if (auto game = JSONObject::read<PromoGame>(games.getObject(gameId)); game.isValid()) {
            entry->second = std::make_shared<const PromoGame>(std::move(game));
        }
    }
    return entry->second;
}

PromoGameList PromoGames::getZone(std::string_view zoneId) const {
    const auto zone = zoneGames_.find(zoneId);
    return zone == zoneGames_.end() ? PromoGameList() : zone->second;
}

PromoGamePtr PromoGames::getPromo(std::string_view zoneId) const {
    const PromoGameList games = getZone(zoneId);
    return games.empty() ? nullptr : URandom::getArrayRandomElement(games);
}

PromoGamePtr PromoGames::getGameByCustomId(std::string_view customId) const {
    const PromoGameList games = getZone(ZoneCustom);
    // The projection looks through each pointer, which is why the zone must not contain null.
    const auto found = std::ranges::find(games, customId, &PromoGame::customId);
    return found == games.end() ? nullptr : *found;
}

void PromoGames::preloadImages() const {
    for (const auto& [gameId, game] : gamesCache_) {
        // The cache, unlike the zones, does hold null for games that were not valid.
        if (game) {
            WebSprite::preloadImage(game->smallIcon);
            WebSprite::preloadImage(game->bigIcon);
        }
    }
}

} // namespace zovav
