// The player's record, and the development server.

#include "backend/client/Api.h"
#include "backend/facades/ApiLevel.h"
#include "backend/progress/PlayerProgress.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "sandbox/server/DevServer.h"

namespace zovav {
namespace {

using enum Commands::Needs;

constexpr int kUsualScore = 100;

void passLevels(Driver&, const Arguments& args) {
    const int score = args.size() > 1 ? args.integer(1) : kUsualScore;
    for (int level = playerNextLevel(); level <= args.integer(0); ++level) {
        ApiLevel::setLevelScore(level, score);
    }
}

void expectInRecord(Driver& driver, const Arguments& args, const std::function<Player()>& player) {
    driver.waitUntil(fmt::format("\"{}\" of the record to be {}", args.text(0), args.text(1)), [&] {
        const JSONObject record = player().toJSON();
        const JSONType* value = record.get(args.text(0));
        return value && value->toText().value_or(value->ToString()) == args.text(1);
    });
}

} // namespace

void addPlayerCommands(Commands& commands) {
    commands.add("server", "Starts a development server, which the game uses from its next launch on", Nothing,
                 [](Driver& driver, const Arguments&) { driver.server().connectGame(); });
    commands.add("pass-levels LAST [SCORE]", "Wins every level up to that one, for 100 coins each", Loaded, passLevels);
    commands.add("expect-player KEY VALUE", "Waits until that key of the player's record reads so", Loaded,
                 [](Driver& driver, const Arguments& args) {
                     expectInRecord(driver, args, [] { return Api::Instance().currentPlayer(); });
                 });
    commands.add("expect-on-server KEY VALUE", "The same for the development server's record of the player", Loaded,
                 [](Driver& driver, const Arguments& args) {
                     const std::string playerId = Api::Instance().currentPlayer().playerId;
                     expectInRecord(driver, args, [&] { return driver.server().player(playerId); });
                 });
}

} // namespace zovav
