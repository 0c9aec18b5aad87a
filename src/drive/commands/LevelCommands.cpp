// Opening levels and playing them, by taps on the board.

#include "autoplay/Board.h"
#include "autoplay/Screen.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "level/LevelManager.h"
#include "level/LevelSceneLoader.h"
#include "match3/engine/VevidOrare3Core.h"

#include <algorithm>

namespace zovav {
namespace {

using enum Commands::Needs;

/// More than any level can last, even with bought moves.
constexpr int kMostTaps = 200;

using Board::isLost;
using Board::isWon;
using Board::MoveChooser;
using Board::takesTaps;

// Callers that poll test the result for null; `waitForBoard` dereferences it only once `takesTaps`
// has held.
LevelScene* findLevel() {
    return Board::level();
}

// The level is looked up after the wait, not before it, since the scene may change in the frames
// that the wait runs. Hold the reference no longer than the next step that runs frames.
LevelScene& waitForBoard(Driver& driver) {
    driver.waitUntil("a board that takes taps", takesTaps);
    return *findLevel();
}

// Waits for the board itself, so it can be called while the last move still plays. The two frames
// let the game act on the tap before a caller looks at the board again.
void tapCell(Driver& driver, Point cell) {
    driver.tapAt(Board::cellCenter(waitForBoard(driver), cell));
    driver.runFrames(2);
}

/// Does as a tutorial says, if one is speaking.
void makeMove(Driver& driver, MoveChooser choose) {
    // `move.cell` counts only when `move.button` is empty; a button, the tutorial's or another,
    // goes first.
    const Board::Move move = Board::nextMove(waitForBoard(driver), choose);
    if (move.button == Board::kTutorialContinue) {
        // The tutorial may end while its button comes to rest, and then the move is left to the next call.
        const auto button = driver.waitForTargetUnless(
            "the tutorial's button to be tappable", [] { return Screen::tapPoint(Board::kTutorialContinue); },
            [] { return Screen::find(Board::kTutorialContinue).empty(); });
        // Empty when the button went away before it could be tapped. Nothing is tapped then, and
        // the caller has to ask for a move again, as `playOut` does on its next turn.
        if (button) {
            driver.tapAt(*button);
            driver.runSeconds(0.6f);
        }
    } else if (!move.button.empty()) {
        driver.run(fmt::format("tap {}\nwait 0.6", move.button));
    } else {
        tapCell(driver, move.cell);
    }
}

/// The notice that the game can't save comes over whatever is shown, the board too; a player reads it and plays on.
bool showsSavingNotice() {
    return !Screen::find("CannotSavePopUp/continueButton").empty();
}

/// True for a win, false when the lose pop-up has come.
bool playOut(Driver& driver, MoveChooser choose) {
    // Each pass uses up a turn, even one that only closes the notice or finds the tutorial gone:
    // after 3 notices, 197 turns are left for moves.
    for (int taps = 0; taps < kMostTaps; ++taps) {
        driver.waitUntil("the next move, or the level's end",
                         [] { return isWon() || isLost() || takesTaps() || showsSavingNotice(); });
        // Has to come before the test of `takesTaps`: if the notice keeps the board from taking
        // taps, the code below would take that for the level's end and report a loss.
        if (showsSavingNotice()) {
            driver.run("tap CannotSavePopUp/continueButton\nwait 0.6");
            continue;
        }
        // With no notice up and no taps taken, the wait can only have ended on a win or a loss,
        // and `isWon` tells which.
        if (!takesTaps()) {
            return isWon();
        }
        makeMove(driver, choose);
    }
    throw ScriptFailure("the level does not end");
}

// Each round of `playOut` starts with a fresh count of turns. The number of rounds has no limit of
// its own: the loop ends on a win or when a step throws.
void winLevel(Driver& driver, const Arguments&) {
    while (!playOut(driver, Board::chooseBest)) {
        if (driver.options().verbose) {
            fmt::print("    (win-level plays on with more moves)\n");
        }
        // The free offer is taken whenever it is on screen; the other button is tapped only
        // without it.
        driver.run(Screen::find("buttonPlayOnFree").empty() ? "tap buttonPlayOn" : "tap buttonPlayOnFree");
        // Without this wait the next `playOut` could still find the lose pop-up, return false at
        // once and lead to a second tap on the button.
        driver.waitUntil("the level to go on with more moves", [] { return findLevel() && !findLevel()->hasPopUps(); });
    }
}

// Returns with the lose pop-up still open. Small groups make a loss likely but not certain, so a
// win fails the command.
void loseLevel(Driver& driver, const Arguments&) {
    if (playOut(driver, Board::chooseSmallestGroup)) {
        throw ScriptFailure("the level was won all the same");
    }
}

void playLevel(Driver& driver, const Arguments& args) {
    LevelSceneLoader::openSceneSync({.level = LevelManager::Instance().getMainLevelInfo(args.integer(0))});
    // `findLevel()` alone would be content with a level that was open already. Waiting for this
    // handle to go empty as well makes sure that the scene being left is gone.
    const Handle<GameScene> before = GameScene::activeScene();
    driver.waitUntil("the level's scene", [&] { return !before && findLevel(); });
}

void damageLevel(Driver&, const Arguments& args) {
    const int levelId = args.integer(0);
    Collection* collection = LevelManager::Instance().getCollectionSync(LevelManager::getLevelCollectionId(levelId));
    if (!collection) {
        throw ScriptFailure("there is no such level");
    }
    // The new data has a move count and no other key.
    collection->setLevelJSON(levelId, JSONObject(R"({"moves": 10})"));
}

void expectSpecialPieces(Driver& driver, const Arguments& args) {
    // A cell may hold no fruit, so the pointer is tested first.
    const auto isSpecial = [](const Cell& cell) { return cell.fruit && cell.fruit->isSpecial(); };
    const int count = waitForBoard(driver).manager().algorithm.table.findPoints(isSpecial).size();
    // The count must match exactly, so 0 checks that no special piece is there.
    if (count != args.integer(0)) {
        throw ScriptFailure(fmt::format("the board has {}", count));
    }
}

void dismissUntil(Driver& driver, const Arguments& args) {
    const auto findCloseButton = [] { return Screen::tapPoint("popUpBackground/closeButton"); };
    // An event's little scene on the map, such as the one that starts the campaign, is skipped like a pop-up.
    const auto findSkipButton = [] { return Screen::tapPoint("mainDialogViewer/buttonSkip"); };
    // The skip button must be gone too, because the little scene can play while the wanted screen
    // is already the top layer.
    const auto isThere = [&] {
        return !Screen::layers().empty() && Screen::layers().back() == args.text(0) && !findSkipButton();
    };
    while (true) {
        driver.waitUntil(args.text(0), [&] { return isThere() || findCloseButton() || findSkipButton(); });
        // Tested before any button is tapped, so a wanted screen that has a close button of its
        // own is not closed.
        if (isThere()) {
            return;
        }
        // A pop-up still leaving may leave the one that comes next as the only close button to tap.
        driver.runSeconds(0.3f);
        if (isThere()) {
            return;
        }
        // If neither button is left after the pause, nothing is tapped and the loop waits afresh.
        if (findCloseButton()) {
            driver.run("tap popUpBackground/closeButton\nwait 0.3");
        } else if (findSkipButton()) {
            driver.run("tap mainDialogViewer/buttonSkip\nwait 0.3");
        }
    }
}

} // namespace

// The commands that go to `LevelManager` need `Loaded`; those that act on what is on screen need
// only `Launched`.
void addLevelCommands(Commands& commands) {
    commands.add("play-level NUMBER", "Opens that level at once, without its pop-up or a life", Loaded, playLevel);
    commands.add("damage-level NUMBER", "Spoils the data of a level that has not been read yet", Loaded, damageLevel);
    commands.add("dismiss-until NAME", "Closes the hub's offers and prompts until that screen is on top", Launched,
                 dismissUntil);
    commands.add("wait-board", "Waits until the board takes taps", Launched,
                 [](Driver& driver, const Arguments&) { waitForBoard(driver); });
    commands.add("tap-cell X Y", "Taps a cell of the board, counted from its bottom left", Launched,
                 [](Driver& driver, const Arguments& args) {
                     tapCell(driver, {args.integer(0), args.integer(1)});
                 });
    // Makes a single move, and may tap nothing if a tutorial ends meanwhile.
    commands.add("tap-best", "Taps the solver's move, or the one that a tutorial shows", Launched,
                 [](Driver& driver, const Arguments&) { makeMove(driver, Board::chooseBest); });
    commands.add("win-level", "Taps the solver's moves until the level is won, buying more if need be", Launched,
                 winLevel);
    commands.add("lose-level", "Taps the smallest groups until the lose pop-up comes", Launched, loseLevel);
    commands.add("expect-special-pieces COUNT", "Counts the rockets, bombs and super pieces on the board", Launched,
                 expectSpecialPieces);
    commands.add("set-moves COUNT", "Leaves the level that many moves", Launched,
                 [](Driver& driver, const Arguments& args) {
                     GameStatus& status = waitForBoard(driver).manager().gameStatus;
                     status.setMoves(args.integer(0));
                     // Raised after the count is set, so that listeners read the new number.
                     status.signalMovesChanged.raise();
                 });
    commands.add("expect-moves COUNT", "Waits until the board is at rest with that many moves left", Launched,
                 [](Driver& driver, const Arguments& args) {
                     // Read once, when the board first takes taps: a different count fails at once
                     // and is not waited for.
                     const int moves = waitForBoard(driver).manager().gameStatus.moves();
                     if (moves != args.integer(0)) {
                         throw ScriptFailure(fmt::format("{} moves are left", moves));
                     }
                 });
}

} // namespace zovav
