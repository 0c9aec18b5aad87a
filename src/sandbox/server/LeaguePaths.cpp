/*
 * Enrols the caller in the running league and answers with the rows of the rivals. Seeded rivals
 * are not stored: each request computes them again from the league's id and the player's, so names
 * and paces stay the same while the clock moves the counts. The order of the random draws is
 * therefore part of the result, and a draw added or moved changes the rivals of leagues already
 * running. A list stored by `setLeagueRivals` takes precedence and stands still.
 */
#include "sandbox/server/LeaguePaths.h"

#include <algorithm>

#include "backend/progress/PlayerProgress.h"
#include "events/league/ApiMagicBallsEvent.h"
#include "events/league/MagicBallsActions.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "sandbox/server/EventSchedule.h"

#include <fmt/core.h>

namespace zovav {
namespace {

constexpr const char* kSetRivals = "league-rivals";
constexpr int kRivalCount = 14;
constexpr int kAvatarCount = 12;
// As the game asks: past the first levels, and not about to run out of them.
constexpr int kFewestLevelsPassed = 20;
constexpr int kLevelsLeftAtLeast = 50;

constexpr const char* kRivalNames[] = {
    "Mirelle", "Tobin", "Fennick", "Oona",    "Brask",  "Ilvie",  "Corran", "Haddie", "Welmo", "Sarrow",
    "Pim",     "Lotte", "Quill",   "Dunstan", "Ysolde", "Marrek", "Tansy",  "Orvin",  "Bette", "Kell",
};
// The search for a free name ends only because there are at least as many names as rivals.
static_assert(static_cast<size_t>(kRivalCount) <= std::size(kRivalNames));

// The 64-bit FNV-1a hash. Unlike std::hash, it is the same in every build, so a restarted server
// gives a player the same rivals. The cast keeps the result independent of whether char is signed.
uint64_t seedOf(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (const char letter : text) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3u;
    }
    return hash;
}

/// Each rival plays at a pace of its own and in sessions: the count grows in steps, faster at first for some.
std::vector<MagicBallsPlayer> seededRivals(const BackendEventData& league, const std::string& playerId, int64_t now) {
    Random random(seedOf(fmt::format("{}:{}", league.id, playerId)));
    // Zero before the start and the whole length after the end, so the counts freeze when the
    // league closes.
    const int64_t played =
        std::clamp<int64_t>(now, league.startDate, BackendEventData::getEndTime(&league)) - league.startDate;
    const int64_t hours = played / TimeUtilsMS::kHour;
    std::vector<MagicBallsPlayer> rivals;
    std::vector<bool> named(std::size(kRivalNames));
    for (int i = 0; i < kRivalCount; ++i) {
        MagicBallsPlayer rival;
        rival.playerId = fmt::format("league-{}-{}", league.id, i + 1);
        // No two rivals share a name: a name taken gives the next free one.
        size_t name = random.range(0, static_cast<int>(std::size(kRivalNames)));
        while (named[name]) {
            // Wraps round: when the last of the 20 names, 19, is taken, the search goes on at 0.
            name = (name + 1) % named.size();
        }
        named[name] = true;
        rival.playerName = kRivalNames[name];
        rival.avatar = random.range(1, kAvatarCount + 1);
        const int pacePerHour = random.range(0, 7);
        const int firstSession = random.range(0, 6);
        rival.lastLevel = random.range(25, 700) + static_cast<int>(hours / 3);
        // Hours before the first session count nothing; each hour after it adds its pace, less one hour in four.
        const int64_t active = std::max<int64_t>(hours - firstSession, 0);
        // With a pace of 4 and a first session of 2, hour 12 has 10 active hours, of which 10 / 4
        // = 2 are taken off: 4 * 8 = 32 balls. The count never falls, but it rests at each fourth
        // active hour: 3 and 4 both give 12. A pace of 0 stays at 0.
        rival.ballsCount = static_cast<int>(pacePerHour * (active - active / 4));
        rivals.push_back(std::move(rival));
    }
    return rivals;
}

void answerLeague(ServerCall& call) {
    const auto running = scheduledEvent(call.store, BackendEventsTypes::MagicBallsEvent);
    MagicBallsEvent& record = call.player.magicBallsEvent;
    const int passed = call.player.getLastLevel();
    // Were the last level 1000, the players who have passed 21 to 949 levels would qualify.
    const bool qualifies = passed > kFewestLevelsPassed && passed <= kGameLastLevelId - 1 - kLevelsLeftAtLeast;
    // A record that already names the running league is left alone, so asking again does not start
    // the player's race over.
    if (qualifies && running && BackendEventData::isActive(&*running, call.now) && record.eventId != running->id) {
        MagicBallsStartEvent(running->id).updatePlayer(call.player);
        record.league = {fmt::format("league-{}", running->id)};
    }
    // Looks among all the runs and not just the current one, so a player still gets the rows of a
    // league that has ended or been replaced. Without a league the list is empty and the request
    // still succeeds.
    if (record.eventId == 0 || !eventRun(call.store, BackendEventsTypes::MagicBallsEvent, record.eventId)) {
        call.reply.set("playersInEvent", JSONArray());
        return;
    }
    JSONArray rows;
    for (const MagicBallsPlayer& rival : leagueRivals(call.store, record.eventId, call.player.playerId, call.now)) {
        rows.Add(rival.toJSON());
    }
    call.reply.set("playersInEvent", rows);
}

} // namespace

void addLeaguePaths(ServerPaths& server) {
    server.paths.push_back({ApiMagicBallsEvent::kLeagueUrl, ServerPath::Access::Login, answerLeague});
}

std::vector<MagicBallsPlayer> leagueRivals(ServerStore& store, int eventId, const std::string& playerId, int64_t now) {
    // A stored list counts even when it is empty, which gives a league without rivals. It is kept
    // by league alone, so all its players meet the same ones.
    if (const auto set = store.get(kSetRivals, std::to_string(eventId))) {
        return JSONArray::read<MagicBallsPlayer>(JSONArray(*set));
    }
    const auto league = eventRun(store, BackendEventsTypes::MagicBallsEvent, eventId);
    return league ? seededRivals(*league, playerId, now) : std::vector<MagicBallsPlayer>();
}

void setLeagueRivals(ServerStore& store, int eventId, const std::vector<MagicBallsPlayer>& rivals) {
    JSONArray rows;
    for (const MagicBallsPlayer& rival : rivals) {
        rows.Add(rival.toJSON());
    }
    store.put(kSetRivals, std::to_string(eventId), rows.ToString());
}

} // namespace zovav
