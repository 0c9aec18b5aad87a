#pragma once

#include "framework/device/ApplicationPackage.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace zovav {

class JSONObject;

/// One of our other games, as the backend describes it. Its texts are plain, never markup.
struct PromoGame {
    void fromJSON(const JSONObject& json);
    bool isValid() const { return !smallIcon.empty() && !bigIcon.empty(); }

    std::string title;
    std::string description;
    std::string smallIcon; ///< The address of its icon.
    std::string bigIcon;   ///< The address of its banner.
    ApplicationPackage package;
    std::string customId; ///< Names the game's own pop-up, if it has one.
};

using PromoGamePtr = std::shared_ptr<const PromoGame>;
using PromoGameList = std::vector<PromoGamePtr>;

/// The backend's promotion record: which games are promoted where.
class PromoGames {
public:
    static constexpr std::string_view ZoneRight = "right";
    static constexpr std::string_view ZoneBottom = "bottom";
    static constexpr std::string_view ZonePopup = "popup";
    static constexpr std::string_view ZoneCustom = "custom";

    /// The record of this login; empty offline.
    static const PromoGames& current();
    /// Makes `current` follow the logins, and fetches each record's pictures.
    static void followBackend();

    /// Leaves out the games that are unknown or lack a picture.
    void fromJSON(const JSONObject& json);

    /// In the backend's order; empty for a zone that the record lacks.
    PromoGameList getZone(std::string_view zoneId) const;
    /// A random game of the zone, or null.
    PromoGamePtr getPromo(std::string_view zoneId) const;
    PromoGameList getAllPromos() const { return getZone(ZonePopup); }
    /// The first such game of the custom zone, or null.
    PromoGamePtr getGameByCustomId(std::string_view customId) const;

    void preloadImages() const;

private:
    PromoGamePtr readGame(const JSONObject& games, const std::string& gameId);

    std::map<std::string, PromoGameList, std::less<>> zoneGames_;
    /// Null for an id that gave no valid game.
    std::map<std::string, PromoGamePtr> gamesCache_;
};

} // namespace zovav
