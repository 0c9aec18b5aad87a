/*
 * Draws two groups of testing controls, one for the hub and one for a level in play. On every draw
 * each group looks up the active scene and returns at once if it isn't its own. The chosen level
 * and the crash toggle live in the widget, so they last from one draw to the next and serve
 * whichever button is pressed later. The hub's buttons rewrite the player's progress, send a score
 * or open a bonus level, while the level's buttons work directly on the running game's state.
 */
#include "devtools/widgets/LevelGameTest.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/facades/ApiLevel.h"
#include "backend/progress/PlayerProgress.h"
#include "events/campaign/BonusCollectionLevel.h"
#include "events/campaign/BonusCollectionManager.h"
#include "hub/scene/ChooseLevelScene.h"
#include "level/LevelManager.h"
#include "level/LevelSceneLoader.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/AimPanelProtocol.h"
#include "match3/presentation/BasicAnimation.h"

#include <fmt/format.h>

namespace zovav {

namespace {

// The table is indexed by the enum's numeric value, so its order must follow the enum's: 7 gives
// "HardAssistAddFruit", and 12, one past the end, is shown as "12".
std::string assistanceTypeName(LevelAssistanceType type) {
    static constexpr const char* names[] = {"None",
                                            "Probability1Fruit20",
                                            "Probability1Fruit25",
                                            "Probability1Fruit28",
                                            "Probability2Fruit14",
                                            "Probability2Fruit15",
                                            "Probability2Fruit16",
                                            "HardAssistAddFruit",
                                            "HardAssistMixFruitSpawn",
                                            "HardAssistMixFruitSpawn05",
                                            "HardAssistMixFruitSpawn02",
                                            "HardAssistMixFruitSpawn03"};
    // A negative value turns into a huge unsigned one here, so the single comparison below covers
    // both ends of the table.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : std::to_string(index);
}

// The levels lie around zero, so adding 3 makes them an index: -3 gives "Easy3", 0 gives "Normal",
// 3 gives "Hard3". Anything outside is printed as its unshifted number.
std::string assistanceLevelName(AssistanceLevel level) {
    static constexpr const char* names[] = {"Easy3", "Easy2", "Easy1", "Normal", "Hard1", "Hard2", "Hard3"};
    const int index = static_cast<int>(level) + 3;
    return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index]
                                                                    : std::to_string(static_cast<int>(level));
}

} // namespace

// Integer division drops the lower digits, so 153 gives 100, 150 and 153, while 7 gives "0/0/7".
std::string LevelGameTest::optionOf(int number) {
    return fmt::format("{}/{}/{}", number / 100 * 100, number / 10 * 10, number);
}

void LevelGameTest::drawWidget() {
    levelDebugger();
    levelSceneDebugger();
}

void LevelGameTest::levelDebugger() {
    if (dynamic_cast<ChooseLevelScene*>(GameScene::activeScene()) == nullptr) {
        return;
    }
    // Filled on the first draw in the hub and kept. Numbers begin at 1 and positions at 0, so
    // position 152 holds the text of level 153, and `kGameLastLevelId` itself is not listed.
    if (levelOptions_.empty()) {
        for (int number = 1; number < kGameLastLevelId; ++number) {
            levelOptions_.push_back(optionOf(number));
        }
    }
    choosen_level = Dropdown("Level", choosen_level, levelOptions_);
    if (Button("Make next")) {
        // The chosen level becomes the next one, as if every level before it had been passed.
        Player player = Api::Instance().currentPlayer();
        // Every entry is set to its own index, so position 4 leaves 0, 1, 2, 3. A lower choice
        // cuts later progress off. The `max` keeps a negative choice from becoming an enormous
        // size.
        player.level.resize(static_cast<std::size_t>(std::max(choosen_level, 0)));
        for (std::size_t index = 0; index < player.level.size(); ++index) {
            player.level[index] = static_cast<int>(index);
        }
        Api::Instance().updatePlayer(std::move(player));
        LevelManager::openChooseLevelScene({}, nullptr, LoadingStyle::Loading);
    }
    simulate_crash = Toggle("Simulate label", simulate_crash);
    if (Button("Send to backend")) {
        // For level 1 this sends the score of level index -1, which tests how the server takes a bad record.
        ApiLevel::setLevelScore(choosen_level, 100);
        // The flush comes before the app is stopped, so the simulated crash falls after both calls
        // and not between them.
        ApiPendingActions::Instance().flush();
        if (simulate_crash) {
            parent().manager().stopApp();
        }
    }
    if (Button("Open as BonusCollection")) {
        openAsBonusLevel();
    }
}

// The content comes from the player's next level and the id from the campaign; the level chosen in
// the menu plays no part.
void LevelGameTest::openAsBonusLevel() {
    auto* hub = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
    std::shared_ptr<const LevelInfo> info = LevelManager::Instance().getLevelById(playerNextLevel());
    if (!hub || !info) {
        return;
    }
    auto level =
        std::make_shared<BonusCollectionLevelInfoExtra>(BonusCollectionManager::Instance().getNextLevelId(), info);
    hub->levelRoute().openLevelPopUp(
        *hub, {.level = level, .mode = LevelPopUp::Mode::OpenLevel}, [level](LevelPopUp& popUp) {
            // The lambda holds its own share of the level, which must outlive this function
            // because the click comes later.
            popUp.signalPlayClick.add(&popUp, [level] { LevelSceneLoader::openScene({level}); });
        });
}

void LevelGameTest::levelSceneDebugger() {
    auto* scene = dynamic_cast<LevelScene*>(GameScene::activeScene());
    // The level is tested here because the labels below go through its pointer without another
    // check.
    if (scene == nullptr || !scene->hasGame() || !scene->currentLevel()) {
        return;
    }
    Label("Assistance: " + assistanceTypeName(scene->currentLevel()->assistanceType()));
    Label("Assistance Level: " + assistanceLevelName(scene->currentLevel()->assistanceLevel()));
    VevidOrare3Core& game = scene->manager();
    if (Button("Finish current level")) {
        // Wins by emptying the list of aims: filled slots first, then the aims still pending. The
        // runner is called last, so that it finds nothing left to collect.
        AimList& aims = game.gameStatus.tasks;
        for (int slot = 0; slot < aims.getSlotsCount(); ++slot) {
            if (aims.isSlotEmpty(slot)) {
                continue;
            }
            // The panel may be missing; the slot is emptied all the same.
            if (AimPanelProtocol* panel = scene->animation->aimPanel.get()) {
                panel->hideAim(slot);
            }
            aims.removeFromSlot(slot);
        }
        aims.clearPendingAims();
        game.gameRunner.onAnimationEnd();
    }
    if (Button("Use all moves")) {
        // One move stays, so the level isn't over yet: with 20 left, 19 are taken.
        game.gameStatus.subtractMoves(game.gameStatus.moves() - 1);
    }
}

} // namespace zovav
