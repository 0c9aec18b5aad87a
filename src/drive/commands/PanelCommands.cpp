/*
 * Registers three script commands that work with the game's test panel or make sure it is absent.
 * The commands tap-panel and expect-panel both hand panelPlaceOf to the driver, which waits until
 * it gives a point; the first then taps that point, the second drops it. The command
 * expect-no-panel has nothing to wait for, so it runs two frames, looks once and throws
 * ScriptFailure if it finds anything.
 */
#include "devtools/GameTestDevice.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "stage/Stage.h"

#include <fmt/format.h>

namespace zovav {

using enum Commands::Needs;

namespace {

/// Where the test panel last drew a control with that text.
std::optional<glm::vec2> panelPlaceOf(std::string_view label) {
    // Searched for on every call, so a panel that appears while a command is waiting is found. No
    // panel and no such control both give nullopt.
    const UGameTestDeviceUi* panel = Stage::Instance().root().findFirst<UGameTestDeviceUi>();
    return panel ? panel->placeOf(label) : std::nullopt;
}

} // namespace

void addPanelCommands(Commands& commands) {
    commands.add("tap-panel LABEL", "Taps the test panel's control with this text, once it is drawn", Launched,
                 [](Driver& driver, const Arguments& args) {
                     driver.tapAt(driver.waitForTarget(fmt::format("the test panel's \"{}\"", args.text(0)),
                                                       [&] { return panelPlaceOf(args.text(0)); }));
                 });
    commands.add("expect-panel LABEL", "Waits until the test panel draws a control with this text", Launched,
                 [](Driver& driver, const Arguments& args) {
                     driver.waitForTarget(fmt::format("the test panel's \"{}\"", args.text(0)),
                                          [&] { return panelPlaceOf(args.text(0)); });
                 });
    commands.add("expect-no-panel", "The game has no test panel, as outside a debug build", Launched,
                 [](Driver& driver, const Arguments&) {
                     driver.runFrames(2);
                     // Either one is enough to fail: the panel in the stage's tree, or any overlay
                     // at all.
                     if (Stage::Instance().root().findFirst<UGameTestDeviceUi>() != nullptr ||
                         Stage::Instance().overlay() != nullptr) {
                         throw ScriptFailure("the test panel is there");
                     }
                 });
}

} // namespace zovav
