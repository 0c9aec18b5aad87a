// Launching the game, its surroundings, and time.

#include "app/WindowSize.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "framework/config/GameConfig.h"
#include "framework/storage/KeyValue.h"
#include "platform/Environment.h"
#include "platform/Settings.h"
#include "stage/audio/Audio.h"

namespace zovav {
namespace {

using enum Commands::Needs;

void addSetUp(Commands& commands) {
    commands.add("profile NAME", "Runs profiles/NAME.drive, which prepares a player", Nothing,
                 [](Driver& driver, const Arguments& args) {
                     driver.runFile(driver.options().profileDir / (args.text(0) + ".drive"));
                 });
    commands.add("store-int KEY VALUE", "Writes a number to the preferences", Nothing,
                 [](Driver&, const Arguments& args) {
                     KeyValue::setPrefix(GameConfig::GameId);
                     KeyValue::writeInt(args.text(0), args.integer(1));
                 });
    commands.add("store-text KEY VALUE", "Writes a text, or a time, to the preferences", Nothing,
                 [](Driver&, const Arguments& args) {
                     KeyValue::setPrefix(GameConfig::GameId);
                     KeyValue::writeString(args.text(0), args.text(1));
                 });
    commands.add("setting NAME VALUE", "Overrides a line of settings.conf", Nothing,
                 [](Driver&, const Arguments& args) { settings().set(args.text(0), args.text(1)); });
    commands.add("locale NAME", "The machine's locale from the next launch on, such as de_DE", Nothing,
                 [](Driver&, const Arguments& args) { environment().locale = args.text(0); });
    commands.add("seed NUMBER", "The seed of all chance from the next launch on", Nothing,
                 [](Driver&, const Arguments& args) { environment().seed = static_cast<unsigned>(args.integer(0)); });
    commands.add("debug on|off", "Whether the game behaves as a debug build", Nothing,
                 [](Driver&, const Arguments& args) { environment().debugBuild = args.flag(0); });
    commands.add("size WxH", "Resizes the window", Nothing,
                 [](Driver& driver, const Arguments& args) { driver.setSize(parseWindowSize(args.text(0))); });
    commands.add("disk full|read-only|locked|unreadable|writable",
                 "The data folder fails writes as a full disk or a read-only one does, its save is locked by another "
                 "program or may not be read, or it is all as it should be again",
                 Nothing, [](Driver& driver, const Arguments& args) {
                     using enum DiskObstruction::Kind;
                     static const std::map<std::string, std::optional<DiskObstruction::Kind>, std::less<>> states{
                         {"full", Full},
                         {"read-only", ReadOnly},
                         {"locked", Locked},
                         {"unreadable", Unreadable},
                         {"writable", std::nullopt}};
                     const auto state = states.find(args.text(0));
                     if (state == states.end()) {
                         throw ScriptFailure("expected full, read-only, locked, unreadable or writable");
                     }
                     driver.obstructDisk(state->second);
                 });
}

void addLifeCycle(Commands& commands) {
    commands.add("quit", "Closes the game; the next command that needs it launches it again", Nothing,
                 [](Driver& driver, const Arguments&) { driver.quit(); });
    commands.add("restart", "Closes the game and launches it again", Nothing, [](Driver& driver, const Arguments&) {
        driver.quit();
        driver.game();
    });
    commands.add("minimise DURATION", "Pauses the game for so long, then resumes it", Launched,
                 [](Driver& driver, const Arguments& args) {
                     driver.game().setPaused(true);
                     driver.advanceClock(args.duration(0));
                     driver.game().setPaused(false);
                     driver.runFrames();
                 });
    commands.add("open ENTRY", "Opens a screen as that entry of the gallery does", Launched,
                 [](Driver& driver, const Arguments& args) { Gallery::all().get(args.text(0)).open(driver); });
}

void addTime(Commands& commands) {
    commands.add(
        "wait DURATION", "Runs every frame of so long: 1.5, 30s, 2m", Launched,
        [](Driver& driver, const Arguments& args) { driver.runSeconds(static_cast<float>(args.duration(0)) / 1000); });
    commands.add("wait-loaded", "Waits until no loading screen is up", Loaded, [](Driver&, const Arguments&) {});
    commands.add("skip DURATION", "Moves the clock at once (30m, 4h, 2d), then gives a running game a second", Nothing,
                 [](Driver& driver, const Arguments& args) {
                     driver.advanceClock(args.duration(0));
                     if (driver.isRunning()) {
                         driver.runSeconds(1);
                     }
                 });
    commands.add("skip-to DURATION",
                 "Moves the clock at once to so long after the script's start (460s, 8m), so that what follows "
                 "happens at the same time however long the steps before took; fails once the clock is past it",
                 Nothing, [](Driver& driver, const Arguments& args) {
                     const std::int64_t ahead = args.duration(0) - driver.clockSinceStart();
                     if (ahead < 0) {
                         throw ScriptFailure(
                             fmt::format("the clock is {:.1f} s past {} already", ahead / -1000.0, args.text(0)));
                     }
                     driver.advanceClock(ahead);
                 });
    commands.add("repeat COUNT COMMAND...", "Runs a command several times", Nothing,
                 [](Driver& driver, const Arguments& args) {
                     for (int round = 0; round < args.integer(0); ++round) {
                         driver.execute(args.from(1));
                     }
                 });
}

void addExpectations(Commands& commands) {
    commands.add("expect-error TEXT", "Lets later errors that contain the text pass; one must come", Nothing,
                 [](Driver& driver, const Arguments& args) { driver.expectError(args.text(0)); });
    commands.add("expect-sound NAME", "Waits until the effect has played", Launched,
                 [](Driver& driver, const Arguments& args) {
                     driver.waitUntil("the sound " + args.text(0), [&] { return driver.takeSound(args.text(0)); });
                 });
    commands.add("expect-music NAME", "Waits until the tune plays; \"\" for silence", Launched,
                 [](Driver& driver, const Arguments& args) {
                     driver.waitUntil(fmt::format("the tune \"{}\"", args.text(0)),
                                      [&] { return Audio::Instance().music() == args.text(0); });
                 });
    commands.add("expect-stored-int KEY VALUE", "Waits until the preferences hold the number", Launched,
                 [](Driver& driver, const Arguments& args) {
                     const int wanted = args.integer(1);
                     driver.waitUntil(fmt::format("{} to be {}", args.text(0), wanted),
                                      [&] { return KeyValue::readInt(args.text(0), ~wanted) == wanted; });
                 });
}

} // namespace

void addGameCommands(Commands& commands) {
    addSetUp(commands);
    addLifeCycle(commands);
    addTime(commands);
    addExpectations(commands);
}

} // namespace zovav
