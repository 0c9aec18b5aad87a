/*
 * Brings up the pop-ups and scenes around playing a level: before it, during it, and after a win,
 * a loss or a quit. Most entries use level 30, so that their pictures are comparable. Pop-ups that
 * need special parameters are built in code from getLevel or runOutOfMoves, while the others are
 * reached by playing through a script. The end screens are loaded directly by openEndScene,
 * without a level being played.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/gallery/GalleryLevels.h"
#include "economy/wallet/products/ProductId_Inner.h"
#include "framework/loading/LoadingTask.h"
#include "level/GeneratedScore.h"
#include "level/LevelManager.h"
#include "level/end/EndLevelScene.h"
#include "level/features/MainLevelInfoExtra.h"
#include "level/popups/HintForStarterBoostersPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "match3/engine/level/LevelInfo.h"
#include "shell/resources/ResourceHolder.h"

namespace zovav {
namespace {

/// It has three orders and no tutorial.
constexpr int kLevel = 30;

// Fetches a level ready for display. A number without a level shows itself by an empty levelInfo,
// which becomes a ScriptFailure that names the number.
LevelPtr getLevel(int levelId) {
    LevelPtr level = LevelManager::Instance().getMainLevelInfo(levelId);
    if (!level->levelInfo()) {
        throw ScriptFailure(fmt::format("there is no level {}", levelId));
    }
    // Loaded synchronously, so the resources are there before a pop-up is built from the level.
    level->getResourcesHolder()->loadSync();
    return level;
}

} // namespace

// Plays the level down to no moves, then builds the parameters for a lose pop-up over it. The
// caller can still change them, as addLosePopUps does, before creating the pop-up.
LoseLevelPopUp::Params runOutOfMoves(Driver& driver, int levelId) {
    // The lose logic opens the pop-up over the level, whose board it leaves as the last move did.
    driver.run(fmt::format("play-level {}\nwait-board\nset-moves 0", levelId));
    LoseLevelPopUp::Params params{.level = getLevel(levelId), .movesProduct = ProductId_Inner::AdditionalMoves()};
    params.tasks = *params.level->levelInfo()->tasks;
    params.tasks.start();
    // The tasks have to be started before their slots are filled. With three slots, 0, 1 and 2
    // each get their next part.
    for (int slot = 0; slot < params.tasks.getSlotsCount(); ++slot) {
        params.tasks.assignNextPartIntoSlot(slot);
    }
    return params;
}

namespace {

void openEndScene(Driver& driver, LevelEndType endType, int score = 0) {
    driver.scene();
    // Executes the scene's loading task straight away. The expect-screen that follows makes the
    // entry fail if another screen is up.
    LoadingTaskExecutor::execute(EndLevelScene::getLoadingTask({getLevel(kLevel), endType, score}));
    driver.run("expect-screen EndLevelScene");
}

void addLevelPopUps(Gallery& gallery) {
    // Captures nothing, so the entries below can keep their own copy of it after this function has
    // returned.
    const auto open = [](Driver& driver, int levelId) {
        GameScene& scene = driver.scene();
        LevelPopUp::createPopUp(scene, {.level = getLevel(levelId)});
    };
    gallery.add("level/LevelPopUp-first", [=](Driver& driver) { open(driver, 2); });
    // The type is std::string so that the name can be joined with + and captured by value. For
    // super, the entry is level/LevelPopUp-super and the script taps super/button.
    for (const std::string button : {"bombStripe", "super", "moves5"}) {
        gallery.add("level/LevelPopUp-" + button, [=](Driver& driver) {
            driver.run("pass-levels 8\ngive 2 1\ngive 3 3\ngive 4 2");
            open(driver, kLevel);
            driver.run(fmt::format("tap {}/button", button));
        });
    }
    gallery.add("level/LevelPopUp-hard", [](Driver& driver) {
        driver.run("pass-levels 8");
        // The last, whose number is as long as they come.
        const int hardLevel = GeneratedScore::HardLevels().back();
        // Combines the number of the last hard level with the board of level 30, so only the
        // number shown is the long one.
        const auto info = std::make_shared<LevelInfo>(hardLevel, getLevel(kLevel)->levelInfo()->json(), 1);
        LevelPopUp::createPopUp(driver.scene(),
                                {std::make_shared<MainLevelInfoExtra>(info, LevelAssistanceType::None)});
    });
    gallery.add("level/LevelPopUp-lost", [](Driver& driver) { openEndScene(driver, LevelEndType::LoseLevel); });
    gallery.add("level/LevelPopUp-quit", [](Driver& driver) { openEndScene(driver, LevelEndType::Quit); });
    gallery.add("level/HintForStarterBoostersPopUp", [](Driver& driver) {
        HintForStarterBoostersPopUp::createPopUp(driver.scene(), {Booster::Start_Super});
    });
}

void addLosePopUps(Gallery& gallery) {
    // The change is a plain function pointer, so the lambdas passed here cannot capture anything.
    // The optional script runs before the level is played.
    const auto add = [&gallery](const std::string& state, void (*change)(LoseLevelPopUp::Params&),
                                const std::string& before = "") {
        gallery.add("level/LoseLevelPopUp-" + state, [change, before](Driver& driver) {
            driver.run(before);
            LoseLevelPopUp::Params params = runOutOfMoves(driver, kLevel);
            // Taken after runOutOfMoves, whose script opens the level. Taken earlier, it would be
            // the scene from before the level.
            GameScene& scene = driver.scene();
            change(params);
            LoseLevelPopUp::createPopUp(scene, params);
        });
    };
    add("fruits", [](auto& params) {
        params.fruitsOffer = FruitsOffer{{OfferFruitType::Super, OfferFruitType::Bomb}};
    });
    add("video", [](auto& params) {
        params.watchVideo = true;
        params.additionalMoves = 3;
    });
    // The lives are used up before the level starts, to go with the last-life discount.
    add(
        "discount", [](auto& params) { params.discount = Discount{AdditionalMovesDiscount::LastLifeDiscount}; },
        "use-lives 4\n");
    add("stuck", [](auto& params) { params.noAdditionalMoves = true; });

    // Ends in a line break so that further commands can follow it directly.
    const std::string lose = "set-moves 1\nlose-level\n";
    gallery.add("level/LoseLevelPopUp-coins", fmt::format("play-level {}\n{}", kLevel, lose));
    // Three orders of one type, told apart by their colours.
    gallery.add("level/LoseLevelPopUp-colours",
                fmt::format("pass-levels 4\nplay-level 5\ntap tutorialContent/skipButton\n{}", lose));
    // The placeholder {0} puts in the losing steps twice: lose, close the pop-up, retry and lose
    // again. The picture is of the second loss.
    gallery.add("level/LoseLevelPopUp-free",
                fmt::format("pass-levels 17\nplay-level 18\n{0}tap closePopUpButton\ntap retryButton\n{0}", lose));
}

void addLevelScenes(Gallery& gallery) {
    const auto add = [&gallery](const std::string& name, const std::string& script, float seconds) {
        gallery.add("level/" + name, fmt::format("give 0 3\nplay-level {}\n{}", kLevel, script)).seconds = seconds;
    };
    const std::string quit = "wait-board\ntap openButton\ntap quitButton";
    add("AimLevelPopUp-start", "", 1.3f);
    add("AimLevelPopUp-quit", quit, 1.3f);
    add("AimLevelPopUp-win", "set-moves 60\nwin-level", 1.1f);
    add("LevelScene", "repeat 3 tap-best\nwait-board", 0.5f);
    add("LevelScene-settings", "set-moves 4\ntap openButton\ntap musicButton", 0.5f);
    // The same script as AimLevelPopUp-win, but caught at 4.4 seconds instead of 1.1, when the
    // bonus is running.
    add("LevelScene-bonus", "set-moves 60\nwin-level", 4.4f);

    const auto win = [](Driver& driver) {
        driver.run("pass-levels 8");
        openEndScene(driver, LevelEndType::WinLevel, 124);
    };
    gallery.add("level/EndLevelScene-win", win).seconds = 2.2f;
    // Runs win again itself, so it does not depend on EndLevelScene-win having been opened before.
    gallery
        .add("level/EndLevelScene-collect",
             [win](Driver& driver) {
                 win(driver);
                 driver.run("tap getButton");
             })
        .seconds = 0.9f; // the score has faded out, the coins and the star are on their way
}

} // namespace

void addLevelGallery(Gallery& gallery) {
    addLevelPopUps(gallery);
    addLevelScenes(gallery);
    addLosePopUps(gallery);
}

} // namespace zovav
