// Touching the screen and looking at it.

#include <algorithm>

#include "autoplay/Screen.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "shell/scenes/LoadingScene.h"
#include "stage/Stage.h"
#include "stage/widgets/Label.h"

namespace zovav {
namespace {

using enum Commands::Needs;

// The names that the "key" command accepts. They are compared exactly, so "Back" is unknown and
// fails the script.
constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
    {"left", Key::Left}, {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End},
};

// Asks for the tap point over and over until there is one, and returns it in the stage's units.
// Tap, drag, wheel and pinch all start here, so none of them touches a node before it can be
// tapped.
glm::vec2 waitForNode(Driver& driver, const std::string& name) {
    return driver.waitForTarget(fmt::format("'{}' to be tappable", name), [&] { return Screen::tapPoint(name); });
}

// Presses on the node, moves in equal steps, rests and lets go. The finger stays where it was
// pressed until the first move.
void drag(Driver& driver, const Arguments& args) {
    constexpr int kSteps = 12;
    const glm::vec2 start = waitForNode(driver, args.text(0));
    const glm::vec2 distance{args.number(1), args.number(2)};
    driver.sendPointer(PointerInput::Phase::Down, start);
    for (int step = 1; step <= kSteps; ++step) {
        // With DX 120 the first step is 10 units from the start and the twelfth is 120. Without
        // the cast the division would be between integers and give 0 for every step but the last.
        driver.sendPointer(PointerInput::Phase::Move, start + distance * (static_cast<float>(step) / kSteps));
    }
    // Coming to rest first leaves no inertia, so the script knows where things are.
    driver.runSeconds(0.3f);
    // The same point as the last move, so letting go adds no movement of its own.
    driver.sendPointer(PointerInput::Phase::Up, start + distance);
}

/// Two fingers on the node, each this many units from its middle, move apart (or together) by `spread` in all.
void pinch(Driver& driver, const Arguments& args) {
    constexpr int kSteps = 12;
    // On each side of the middle, so the fingers start 300 units apart.
    constexpr float kApart = 150;
    const glm::vec2 middle = waitForNode(driver, args.text(0));
    const float spread = args.number(1);
    const auto fingers = [&](float step) {
        // Each finger covers half of the spread. For a spread of 60 the offset grows from 150 to
        // 180 and the gap from 300 to 360; for -100 it shrinks to 100 and the gap to 200. Below
        // -300 the fingers would pass each other.
        const glm::vec2 offset{kApart + spread / 2 * step / kSteps, 0};
        return std::pair{middle - offset, middle + offset};
    };
    driver.sendPointer(PointerInput::Phase::Down, fingers(0).first);
    // The second finger is sent as a plain input event, which takes pixels, whereas sendPointer is
    // given units.
    driver.send(SecondFingerInput{PointerInput::Phase::Down, driver.game().viewport().toPixels(fingers(0).second)});
    for (int step = 1; step <= kSteps; ++step) {
        const auto [first, second] = fingers(static_cast<float>(step));
        driver.sendPointer(PointerInput::Phase::Move, first);
        driver.send(SecondFingerInput{PointerInput::Phase::Move, driver.game().viewport().toPixels(second)});
    }
    const auto [first, second] = fingers(kSteps);
    // Lifted in the reverse order of pressing, so the first finger is down for as long as the
    // second one is.
    driver.send(SecondFingerInput{PointerInput::Phase::Up, driver.game().viewport().toPixels(second)});
    driver.sendPointer(PointerInput::Phase::Up, first);
}

void pressKey(Driver& driver, const Arguments& args) {
    for (const auto& [name, key] : kKeys) {
        if (name == args.text(0)) {
            driver.send(KeyInput{key});
            return;
        }
    }
    throw ScriptFailure(fmt::format("unknown key '{}'", args.text(0)));
}

void addInput(Commands& commands) {
    commands.add("tap NAME", "Waits until the node is at rest and uncovered, and taps it", Launched,
                 [](Driver& driver, const Arguments& args) { driver.tapAt(waitForNode(driver, args.text(0))); });
    commands.add("tap-text CAPTION", "The same for the button with this caption", Launched,
                 [](Driver& driver, const Arguments& args) {
                     // Finds its point by caption instead of by node name, but waits and taps in
                     // the same way as "tap".
                     driver.tapAt(driver.waitForTarget(fmt::format("\"{}\" to be tappable", args.text(0)),
                                                       [&] { return Screen::captionTapPoint(args.text(0)); }));
                 });
    commands.add("tap-at X Y", "Taps a point, in units from the centre", Launched,
                 [](Driver& driver, const Arguments& args) {
                     // No wait here: the point is tapped at once, whatever lies there.
                     driver.tapAt({args.number(0), args.number(1)});
                 });
    commands.add("drag NAME DX DY", "Drags from the node's middle, by so many units", Launched, drag);
    commands.add("wheel NAME NOTCHES", "Turns the wheel over the node; negative scrolls down", Launched,
                 [](Driver& driver, const Arguments& args) {
                     // The wheel event takes pixels too, so the node's point is converted first.
                     // The notches go into the vertical part and the horizontal one stays 0.
                     const glm::vec2 pixel = driver.game().viewport().toPixels(waitForNode(driver, args.text(0)));
                     driver.send(WheelInput{pixel, {0.0f, args.number(1)}});
                 });
    commands.add("pinch NAME SPREAD", "Two fingers on the node move apart by so many units, or together if negative",
                 Launched, pinch);
    // The whole text goes in as one event, not letter by letter.
    commands.add("type TEXT", "Types into the text field that was tapped", Launched,
                 [](Driver& driver, const Arguments& args) { driver.send(TypedInput{args.text(0)}); });
    commands.add("key KEY", "back, enter, backspace, delete, left, right, home or end", Launched, pressKey);
}

/// A scene counts only once it has been shown; a pop-up may lie over the loading screen.
bool isTopScreen(const std::string& name) {
    const std::vector<std::string> layers = Screen::layers();
    const GameScene* scene = GameScene::activeScene();
    // Holds back the active scene while interactive loading still runs. The loading scene itself
    // is exempt, or it could not be expected during that time. A pop-up has a name other than the
    // scene's, so it counts as soon as it is on top.
    const bool isStillLoading = scene != nullptr && scene->node().name() == name &&
                                dynamic_cast<const LoadingScene*>(scene) == nullptr &&
                                LoadingScene::IsInteractiveLoadingActive();
    // The check for emptiness has to come first, since back() on an empty vector is undefined.
    return !layers.empty() && layers.back() == name && !isStillLoading;
}

bool showsText(const std::string& text) {
    return !Screen::labels(Stage::Instance().root(), text).empty();
}

// Several nodes may share a name and each may hold several labels; one label that matches is
// enough. The whole text has to be equal, while showsText is content with a part of it.
bool reads(const std::string& name, const std::string& text) {
    return std::ranges::any_of(Screen::find(name), [&text](const Node* node) {
        return std::ranges::any_of(Screen::labels(*node), [&text](Label* label) { return label->plainText() == text; });
    });
}

/// Adds a command that waits until `holds` for its first argument.
void addExpectation(Commands& commands, std::string usage, const std::string& what,
                    bool (*holds)(const std::string& argument)) {
    // `what` completes both the help text and the message of the wait: "visible" gives "Waits
    // until it is visible" and "\"NAME\" to be visible". It is captured by value because the
    // command outlives this call. `holds` is a plain function pointer, so a lambda passed for it
    // can't capture anything.
    commands.add(
        std::move(usage), "Waits until it is " + what, Launched, [what, holds](Driver& driver, const Arguments& args) {
            driver.waitUntil(fmt::format("\"{}\" to be {}", args.text(0), what), [&] { return holds(args.text(0)); });
        });
}

void addLooking(Commands& commands) {
    addExpectation(commands, "expect-screen NAME", "the topmost scene or pop-up", isTopScreen);
    addExpectation(commands, "expect NAME", "visible",
                   [](const std::string& name) { return !Screen::find(name).empty(); });
    // Also true of a node that has not appeared yet. To test that something goes away, a script
    // should expect it first.
    addExpectation(commands, "expect-no NAME", "hidden or gone",
                   [](const std::string& name) { return Screen::find(name).empty(); });
    // Both halves are checked in the same look, so a node that is missing altogether does not pass
    // as blocked.
    addExpectation(commands, "expect-blocked NAME", "visible but not tappable",
                   [](const std::string& name) { return !Screen::find(name).empty() && !Screen::tapPoint(name); });
    addExpectation(commands, "expect-text TEXT", "part of a visible label", showsText);
    // The exact opposite of expect-text, so it too holds at once if the text was never there.
    addExpectation(commands, "expect-no-text TEXT", "part of no visible label",
                   [](const std::string& text) { return !showsText(text); });
    commands.add("expect-label NAME TEXT", "Waits until a label at or below the node reads exactly so", Launched,
                 [](Driver& driver, const Arguments& args) {
                     driver.waitUntil(fmt::format("'{}' to read \"{}\"", args.text(0), args.text(1)),
                                      [&] { return reads(args.text(0), args.text(1)); });
                 });
    commands.add("screenshot NAME", "Writes NAME.png to the screenshot folder", Launched,
                 [](Driver& driver, const Arguments& args) {
                     driver.screenshot(driver.options().screenshotDir / (args.text(0) + ".png"));
                 });
    // Prints the tree as it is at this moment, without waiting. The tree is passed as an argument,
    // not as the format, so braces in a node's text do no harm.
    commands.add("dump", "Prints every visible node", Launched,
                 [](Driver&, const Arguments&) { fmt::print("{}", Screen::tree()); });
}

} // namespace

void addStageCommands(Commands& commands) {
    addInput(commands);
    addLooking(commands);
}

} // namespace zovav
