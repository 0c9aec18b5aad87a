// The player's record, and the development server.

#include "backend/client/Api.h"
#include "backend/facades/ApiLevel.h"
#include "backend/progress/PlayerProgress.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "framework/util/TimeUtilsMS.h"
#include "sandbox/server/DevServer.h"

namespace zovav {
namespace {

using enum Commands::Needs;

// The score passLevels gives when the script leaves SCORE out.
constexpr int kUsualScore = 100;

// Starts at the player's next level, so levels already passed keep their scores, and LAST itself
// is included. With level 4 next, "pass-levels 6" scores 4, 5 and 6, while "pass-levels 3" does
// nothing.
void passLevels(Driver&, const Arguments& args) {
    const int score = args.size() > 1 ? args.integer(1) : kUsualScore;
    for (int level = playerNextLevel(); level <= args.integer(0); ++level) {
        ApiLevel::setLevelScore(level, score);
    }
}

/// "a.b" names the key "b" inside the object "a".
const JSONType* fieldOf(const JSONObject& record, std::string_view key) {
    // Only the first dot splits the key and the recursion deals with the rest: "a.b.c" looks up
    // "a", then "b.c" inside it. Without an object under the first part the result is null.
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos) {
        return record.get(key);
    }
    const auto inner = record.getObject(key.substr(0, dot));
    return inner ? fieldOf(*inner, key.substr(dot + 1)) : nullptr;
}

// Takes a function rather than a record, because the record has to be fetched again on every try;
// one fetched beforehand would never change. The game's own record and the server's are both
// checked through here.
void expectInRecord(Driver& driver, const Arguments& args, const std::function<Player()>& player) {
    // Lives outside the wait so that the failure message can still tell what was read last.
    std::string last = "nothing";
    try {
        driver.waitUntil(fmt::format("\"{}\" of the record to be {}", args.text(0), args.text(1)), [&] {
            const JSONObject record = player().toJSON();
            const JSONType* value = fieldOf(record, args.text(0));
            // A missing key reads as "nothing", so a script can also wait for a key to be absent
            // by giving that word as VALUE. Values without a text form are compared in the form
            // ToString gives.
            last = value ? value->toText().value_or(value->ToString()) : "nothing";
            return last == args.text(1);
        });
    } catch (const ScriptFailure& failure) {
        throw ScriptFailure(fmt::format("{}\n  it reads {}", failure.what(), last));
    }
}

/// "now", "now-80h" and "now+2d" are times of the game's clock; anything else is JSON.
JSONType valueOf(std::string_view text) {
    // No JSON value begins with these letters, so the shortcut hides none.
    if (text.starts_with("now")) {
        text.remove_prefix(3);
        int64_t time = TimeUtilsMS::Now();
        if (!text.empty()) {
            // For "now-80h" the front is '-', so the duration of "80h" is subtracted; for "now+2d"
            // that of "2d" is added. The sign is cut off before the rest is parsed.
            time += (text.front() == '-' ? -1 : 1) * Arguments::parse(text.substr(1)).duration(0);
        }
        return JSONType(time);
    }
    std::string error;
    std::optional<JSONType> value = JSONType::parse(text, &error);
    if (!value) {
        // A bare word is not JSON, so it ends up here; a text value has to arrive with its quotes.
        throw ScriptFailure(fmt::format("{} is no JSON value: {}", text, error));
    }
    return *value;
}

/// "a.b" changes the key "b" inside the object "a".
void setField(JSONObject& record, std::string_view key, JSONType value) {
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos) {
        record.set(key, std::move(value));
        return;
    }
    // This is a copy, or an empty object if there is none yet, so the change reaches the record
    // only through the set below. Setting "a.b" to 5 in an empty record gives {"a": {"b": 5}}.
    JSONObject inner = record.getObject(key.substr(0, dot)).value_or(JSONObject());
    setField(inner, key.substr(dot + 1), std::move(value));
    record.set(key.substr(0, dot), JSONType(inner));
}

// Reads, changes and writes the record within a single withStore call. The player is the one the
// game currently has, looked up on the server by its id.
void setOnServer(Driver& driver, const Arguments& args) {
    const std::string playerId = Api::Instance().currentPlayer().playerId;
    // Parsed before the store is opened, so a bad VALUE fails without touching the server. The
    // lambda moves it away, so it may run only once.
    JSONType value = valueOf(args.text(1));
    driver.server().withStore([&](ServerStore& store) {
        std::optional<Player> record = store.player(playerId);
        if (!record) {
            throw ScriptFailure(fmt::format("the server has no player {}", playerId));
        }
        // The detour through JSON lets the script name a field by its key instead of needing code
        // for each one.
        JSONObject json = record->toJSON();
        setField(json, args.text(0), std::move(value));
        record->fromJSON(json);
        // The record above is a copy, so without this the store would keep the old one.
        store.putPlayer(*record);
    });
}

} // namespace

void addPlayerCommands(Commands& commands) {
    commands.add("server", "Starts a development server, which the game uses from its next launch on", Nothing,
                 [](Driver& driver, const Arguments&) { driver.server().connectGame(); });
    commands.add("pass-levels LAST [SCORE]", "Wins every level up to that one, for 100 coins each", Loaded, passLevels);
    commands.add("expect-player KEY VALUE", "Waits until that key of the player's record, or a.b inside one, reads so",
                 Loaded, [](Driver& driver, const Arguments& args) {
                     // Asks for the current player on each try, so changes made while waiting are
                     // seen.
                     expectInRecord(driver, args, [] { return Api::Instance().currentPlayer(); });
                 });
    commands.add("expect-campaign LEVELS LIVES GIFTS",
                 "Waits until the player's campaign has so many levels passed, lives left and prizes taken", Loaded,
                 [](Driver& driver, const Arguments& args) {
                     // All three numbers have to match in the same look; matching one after
                     // another is not enough.
                     driver.waitUntil(fmt::format("the campaign at {} levels, {} lives, {} prizes", args.integer(0),
                                                  args.integer(1), args.integer(2)),
                                      [&] {
                                          const PlayerBonusCollection& campaign =
                                              Api::Instance().currentPlayer().bonusCollection;
                                          return campaign.levels == args.integer(0) &&
                                                 campaign.lives == args.integer(1) && campaign.gifts == args.integer(2);
                                      });
                 });
    commands.add("expect-on-server KEY VALUE", "The same for the development server's record of the player", Loaded,
                 [](Driver& driver, const Arguments& args) {
                     // The id is taken once, before the wait, while the server's record for it is
                     // fetched anew on each try.
                     const std::string playerId = Api::Instance().currentPlayer().playerId;
                     expectInRecord(driver, args, [&] { return driver.server().player(playerId); });
                 });
    commands.add(
        "set-on-server KEY VALUE",
        "Changes that key, or a.b inside one, of the development server's record of the player, which the game "
        "reads at its next log-in. VALUE is JSON, or a time such as now-80h",
        Loaded, setOnServer);
}

} // namespace zovav
