/*
 * Plays the game with random input and checks the player's balances as it goes. play and playStory
 * loop over steps: each runs frames, picks an action from what is on screen, then calls wait,
 * whose observe counts events and does the checks. General moves are drawn by weight from a table,
 * and chooseButton, which favours buttons tapped less often, finds targets for them. returnToHub
 * steers back to a hub whose play button answers, or throws. Counts go to `round_`, and input goes
 * through `driver_`.
 */
#include "soak/RandomPlayer.h"

#include <algorithm>
#include <numeric>

#include "autoplay/Screen.h"
#include "backend/client/Api.h"
#include "devtools/GameTestDevice.h"
#include "economy/wallet/lives/LifeManager.h"
#include "hub/scene/ChooseLevelScene.h"
#include "level/popups/LevelPopUp.h"
#include "level/scene/LevelScene.h"
#include "level/scene/MouseInput.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/BasicAnimation.h"
#include "sandbox/server/DevServer.h"
#include "shell/popups/PopUps.h"
#include "shell/widgets/StateLayout.h"
#include "stage/Stage.h"
#include "stage/input/Collider.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/tasks/ChooseDecorPopUp.h"
#include "world/tasks/TasksActionViewer.h"

namespace zovav {
namespace {

ChooseLevelScene* activeHub() {
    return dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
}

using Phase = PointerInput::Phase;

// Each step waits at least half a second, so the search gives up after 200 seconds or more of
// play.
constexpr int kMostStepsToHub = 400;

// Looked for inside lower-cased node names, so the words must be lower case themselves: "close"
// matches "closeButton".
constexpr std::string_view kWaysOut[] = {"close", "quit", "skip", "cancel", "continue", "accept", "reconsider"};
constexpr std::string_view kWaysIn[] = {"play", "buy", "price", "video", "login", "account", "retry", "accept"};

/// The story's way on from the hub, in the order that it takes them; the store's sheet takes the money for a
/// decoration.
constexpr std::string_view kStoryWays[] = {
    "StandInStoreSheet/buyButton", "continueButton", "buttonSkip", "okButton", "doItButton", "tasks-button"};

constexpr const char* kTexts[] = {"Ann",
                                  " ",
                                  "[b]{0}%s",
                                  "名前はとても長いですよ",
                                  "\U0001F600\u202e",
                                  "\"\\\n\t",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

bool mentionsAny(std::string name, std::span<const std::string_view> words) {
    // `name` is a copy, so it can be changed here. The letters go through unsigned char because
    // tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(words, [&name](std::string_view word) { return name.find(word) != name.npos; });
}

std::string topScreen() {
    const std::vector<std::string> layers = Screen::layers();
    return layers.empty() ? "" : layers.back();
}

LevelScene* findLevel() {
    auto* scene = dynamic_cast<LevelScene*>(GameScene::activeScene());
    return scene && scene->hasGame() ? scene : nullptr;
}

bool isBoardWaiting() {
    const LevelScene* scene = findLevel();
    return scene && Screen::isLoaded() && scene->userInput->isTrackingTouch() && Screen::layers().size() == 1;
}

std::optional<glm::vec2> hubPlayButton() {
    const auto* hub = activeHub();
    return hub && Screen::isLoaded() && Screen::layers().size() == 1 ? Screen::tapPoint("playButton") : std::nullopt;
}

/// What stands between a tap on the hub's play button and the level's pop-up.
std::string whyPlayIsDead() {
    auto* hub = activeHub();
    std::vector<std::string> popUps;
    for (const LevelPopUp* popUp : Stage::Instance().root().findAll<LevelPopUp>()) {
        const Node& node = popUp->node();
        popUps.push_back(fmt::format("{}{}{}{}", popUp->hideStarted() ? "hiding" : "open",
                                     node.isActiveInTree() ? "" : " inactive", node.isDestroyed() ? " destroyed" : "",
                                     popUp->parentScene() ? "" : " without scene"));
    }
    return fmt::format("  level route: {}; pop-up loading: {}; level pop-ups: {}",
                       !hub                         ? "no hub"
                       : hub->levelRoute().isOpen() ? "open"
                                                    : "free",
                       PopUps::Instance().isPending() ? "yes" : "no",
                       popUps.empty() ? "none" : fmt::format("{}", fmt::join(popUps, ", ")));
}

WorldRenderer* findMap() {
    auto* hub = activeHub();
    return hub && Screen::isLoaded() ? hub->node().findFirst<WorldRenderer>() : nullptr;
}

bool isScenePlaying() {
    const TasksActionViewer* viewer = TasksActionViewer::Instance();
    return viewer && viewer->isPlaying() && Screen::isLoaded();
}

const ChooseDecorPopUp* findDecorChoice() {
    const std::vector<Node*> found = Screen::find("ChooseDecorPopUp");
    return found.empty() || !Screen::isLoaded() ? nullptr : found.back()->component<ChooseDecorPopUp>();
}

/// A hero at an act of its own or of a tap's, not just walking.
bool isHeroActing() {
    const WorldRenderer* map = findMap();
    return map && std::ranges::any_of(map->node().findAll<Hero3D>(),
                                      [](const Hero3D* hero) { return hero->isBusy() && !hero->isWalking(); });
}

void requireSoundBalances() {
    const Player& player = Api::Instance().currentPlayer();
    require(player.coins >= 0 && player.crystals >= 0, "{} coins and {} crystals", player.coins, player.crystals);
    for (const int count : player.boosters) {
        require(count >= 0, "{} boosters of one kind", count);
    }
    const LifeManager& lives = LifeManager::Instance();
    // A count below zero passes only while lives are unlimited; zero passes in every check here.
    require(lives.lifeQuantity() >= 0 || lives.isUnlimitedLives(), "{} lives", lives.lifeQuantity());
}

} // namespace

void RandomPlayer::play(int steps) {
    for (int step = 0; step < steps; ++step) {
        driver_.runFrames();
        // The board takes about three of four steps while it waits for input; the rest go to
        // makeMove, so buttons beside the board get their turn as well.
        if (isBoardWaiting() && random_.chance(0.75f)) {
            playOnBoard();
        } else {
            makeMove();
        }
        // Mostly as a player would, but often in the middle of whatever the last move set going.
        wait(random_.chance(0.3f) ? 0 : random_.range(0.1f, 1.0f));
        if (round_.isOnline && random_.chance(0.2f)) {
            driver_.server().resume();
        }
        if (random_.chance(0.2f)) {
            driver_.game().draw();
        }
    }
}

void RandomPlayer::playStory(int steps) {
    for (int step = 0; step < steps; ++step) {
        driver_.runFrames();
        // Comes before this step's action, since a new approval would overwrite `decorWay_`, the
        // way that the last purchase is put down to.
        countDecorBought();
        // The choice is a step of the scene, which waits for it.
        if (const ChooseDecorPopUp* choice = findDecorChoice(); choice && random_.chance(0.7f)) {
            chooseDecor(*choice);
        } else if (isScenePlaying()) {
            round_.count("moves during task scenes");
            makeMapMove();
        } else if (isHeroActing() && random_.chance(0.5f)) {
            round_.count("moves during hero actions");
            makeMapMove();
        } else if (!random_.chance(0.75f) || !takeStoryStep()) {
            // Reached on a quarter of the draws, and also when takeStoryStep found no button. In
            // the other cases takeStoryStep has already made its tap inside the condition.
            makeMove();
        }
        wait(random_.chance(0.3f) ? 0 : random_.range(0.1f, 1.0f));
        if (round_.isOnline && random_.chance(0.2f)) {
            driver_.server().resume();
        }
    }
}

/// Mostly what a finger does to the map, now and then a button that shows over it, such as a dialog's skip.
void RandomPlayer::makeMapMove() {
    // The weights add up to 25, so a drag comes up in 4 of 25 moves, or 16%.
    static constexpr Move kMoves[] = {
        {"drags", 4, &RandomPlayer::drag},
        {"pinches", 4, &RandomPlayer::pinch},
        {"wheel turns", 3, &RandomPlayer::turnWheel},
        {"stray taps", 3, &RandomPlayer::tapAnywhere},
        {"taps on the map", 4, &RandomPlayer::tapMapObject},
        {"long presses on the map", 2, &RandomPlayer::pressMapObject},
        {"double taps", 1, &RandomPlayer::doubleTap},
        {"taps", 3, &RandomPlayer::tapButton},
        {"escapes", 1, &RandomPlayer::pressEscape},
    };
    makeOneOf(kMoves);
}

/// False when none of the story's buttons shows.
bool RandomPlayer::takeStoryStep() {
    // The first way that can be tapped wins, so a shown "continueButton" is taken before
    // "tasks-button".
    for (const std::string_view way : kStoryWays) {
        if (const auto point = Screen::tapPoint(way)) {
            if (round_.verbose) {
                fmt::print("> the story's {}\n", way);
            }
            round_.count(fmt::format("taps on {}", way));
            driver_.tapAt(*point);
            return true;
        }
    }
    return false;
}

/// Looks at a variant or two, then takes the one shown, for whatever it costs.
void RandomPlayer::chooseDecor(const ChooseDecorPopUp& popUp) {
    if (!popUp.items().empty() && random_.chance(0.6f)) {
        driver_.tapAt(random_.pick(popUp.items())->node().worldRect().center());
        return;
    }
    const std::vector<Node*> mode = Screen::find("ChooseDecorPopUp/infoPanel/mode");
    const auto* way = mode.empty() ? nullptr : mode.back()->component<StateLayout>();
    // The mode is looked up before the tap, as the approval may change or close the pop-up. Its
    // active variant names the payment on offer, so "Video" is counted as "for a video".
    if (const auto yes = Screen::tapPoint("ChooseDecorPopUp/yesButton"); yes && way) {
        static const std::map<std::string, std::string> kWays = {
            {"Coins", "for coins"}, {"Video", "for a video"}, {"RealMoney", "for money"}};
        // A free one is the player's already.
        const auto paid = kWays.find(way->activeState());
        // A variant outside the table leaves the way empty, which countDecorBought reads as free.
        decorWay_ = paid == kWays.end() ? "" : paid->second;
        round_.count(decorWay_.empty() ? "decor chosen free" : "decor chosen " + decorWay_);
        driver_.tapAt(*yes);
    }
}

/// Puts each decoration that the record gains down to the way of the last approval, or to the choice's own gift.
void RandomPlayer::countDecorBought() {
    if (!Screen::isLoaded()) {
        return;
    }
    const std::size_t bought = Api::Instance().currentPlayer().newPaidDecor.size();
    // The first reading only sets the base, so decorations owned from the start are not counted. A
    // rise from 3 to 5 counts once. Taking the way out with exchange means that a further gain
    // without a new approval counts as given free.
    if (decorBought_ && bought > *decorBought_) {
        round_.count(decorWay_.empty() ? "decor given free" : "decor paid " + std::exchange(decorWay_, ""));
    }
    decorBought_ = bought;
}

void RandomPlayer::returnToHub() {
    for (int step = 0; step < kMostStepsToHub; ++step) {
        if (round_.isOnline) {
            driver_.server().resume();
        }
        wait(0.5f);
        if (const auto button = hubPlayButton()) {
            driver_.tapAt(*button);
            wait(1);
            // A tap that worked has put something over the hub or replaced it; if the hub is still
            // alone, the loop goes on. On success the hub is therefore left with whatever the play
            // button opened.
            if (Screen::layers() != std::vector<std::string>{"ChooseLevelScene"}) {
                round_.count("returns to the hub");
                return;
            }
        } else {
            takeStepToHub();
        }
    }
    const TasksActionViewer* viewer = TasksActionViewer::Instance();
    const SerTask* task = viewer ? viewer->currentTask() : nullptr;
    throw ScriptFailure(fmt::format("there is no way to a hub whose play button answers{}\n{}\n{}",
                                    task ? fmt::format(" while the scene of task {} plays", task->taskId) : "",
                                    Screen::summary(), whyPlayIsDead()));
}

void RandomPlayer::takeStepToHub() {
    if (random_.chance(0.3f)) {
        pressEscape();
    } else if (isBoardWaiting() && random_.chance(0.3f)) {
        driver_.run("tap-best");
    } else if (const Node* button = chooseButton(true); button && random_.chance(0.9f)) {
        driver_.tapAt(button->worldRect().center());
    } else {
        tapAnywhere();
    }
}

void RandomPlayer::makeMove() {
    // The weights add up to 190: taps take 110 of them, about 58%, and a restart comes up once in
    // 190 moves on average.
    static constexpr Move kMoves[] = {
        {"taps", 110, &RandomPlayer::tapButton},
        {"stray taps", 10, &RandomPlayer::tapAnywhere},
        {"double taps", 16, &RandomPlayer::doubleTap},
        {"taps in a row", 12, &RandomPlayer::tapTwoButtons},
        {"drags", 8, &RandomPlayer::drag},
        {"pinches", 4, &RandomPlayer::pinch},
        {"wheel turns", 2, &RandomPlayer::turnWheel},
        {"escapes", 10, &RandomPlayer::pressEscape},
        {"typed texts", 4, &RandomPlayer::type},
        {"resizes", 4, &RandomPlayer::resize},
        {"pauses", 5, &RandomPlayer::pause},
        {"clock jumps", 4, &RandomPlayer::jumpClock},
        {"restarts", 1, &RandomPlayer::restart},
    };
    makeOneOf(kMoves);
}

void RandomPlayer::makeOneOf(std::span<const Move> moves) {
    // The table is not consulted while this pop-up is on top and `resetsProgress` is off: the step
    // declines it, or runs frames until its button can be tapped.
    if (!resetsProgress && topScreen() == "ResetProgressConfirmationPopUp") {
        // Any other tap could be its yes.
        if (const auto no = Screen::tapPoint("ResetProgressConfirmationPopUp/noButton")) {
            round_.count("resets of progress declined");
            driver_.tapAt(*no);
        } else {
            driver_.runFrames();
        }
        return;
    }
    const auto addWeight = [](int sum, const Move& move) { return sum + move.weight; };
    // A lot from 0 to the total less one always falls inside a weight, so the search finds a move
    // and may be dereferenced. With weights 4, 4, 3 a lot of 5 drops to 1, then to -3, and picks
    // the second. The lambda changes `lot`, so the moves must be visited in order.
    int lot = random_.range(0, std::accumulate(moves.begin(), moves.end(), 0, addWeight));
    const Move& move = *std::ranges::find_if(moves, [&lot](const Move& each) { return (lot -= each.weight) < 0; });
    if (round_.verbose) {
        fmt::print("> {} on {}\n", move.name, topScreen());
    }
    round_.count(move.name);
    (this->*move.make)();
}

/// Whole levels would leave little time for anything else, so some are cut short.
void RandomPlayer::playOnBoard() {
    round_.count("moves on a board");
    // isBoardWaiting has just been true, so there is a level to dereference.
    LevelScene& level = *findLevel();
    const Table& table = level.manager().algorithm.table;
    if (random_.chance(0.05f)) {
        driver_.run(random_.chance(0.7f) ? "set-moves 1" : "set-moves 40");
    } else if (random_.chance(0.15f)) {
        // The upper bound of `range` is exclusive, so cells run from -1 to the width and height:
        // one row or column outside each edge is tapped too. On a table 9 wide, x is -1 to 9.
        const glm::vec2 cell(random_.range(-1, table.width() + 1), random_.range(-1, table.height() + 1));
        driver_.tapAt(level.animation->tablePointToRealWorldSpace(cell));
    } else {
        for (int moves = random_.range(1, 4); moves > 0 && isBoardWaiting(); --moves) {
            driver_.run("tap-best");
            // Between moves the board gets up to 20 rounds of frames to settle; if it has not, the
            // outer loop ends. After the last move nothing waits here, so the next step can come
            // in the middle of its effects.
            for (int frames = 0; frames < 20 && moves > 1 && !isBoardWaiting(); ++frames) {
                driver_.runFrames();
            }
        }
    }
}

void RandomPlayer::wait(float seconds) {
    driver_.runSeconds(seconds);
    observe();
}

void RandomPlayer::observe() {
    // The exchange stores the current screen while comparing it with the last one, so a screen is
    // counted when it appears and not again while it stays on top.
    if (const std::string screen = topScreen(); screen != std::exchange(lastScreen_, screen) && !screen.empty()) {
        round_.count("screen " + screen);
    }
    const bool isInAdvert = Stage::Instance().root().findNode("StandInAdvert") != nullptr;
    if (!std::exchange(wasInAdvert_, isInAdvert) && isInAdvert) {
        round_.count("adverts");
        // About seven of ten adverts get six more seconds, and the rest are met by the next move
        // at once. This calls the driver and not wait, which would enter observe again.
        driver_.runSeconds(random_.chance(0.7f) ? 6 : 0);
    }
    const bool isWon = findLevel() && findLevel()->manager().gameRunner.mainLevelFinished();
    if (!std::exchange(wasWon_, isWon) && isWon) {
        round_.count("levels won");
    }
    if (Screen::isLoaded()) {
        const std::string& identity = Api::Instance().currentPlayer().verifiedServiceId;
        // An empty identity is stored too, so logging out and in again with the same one counts
        // twice.
        if (identity != std::exchange(lastIdentity_, identity) && !identity.empty()) {
            round_.count("social log-ins");
        }
        requireSoundBalances();
    }
}

Node* RandomPlayer::chooseButton(bool wantsToLeave) {
    const std::string screen = topScreen();
    std::multimap<float, Node*> byTurn;
    for (Collider* collider : Stage::Instance().root().findAll<Collider>()) {
        Node& node = collider->node();
        if (!Screen::isVisible(node)) {
            continue;
        }
        // A button starts at weight 1 and has 1/4 after three taps. Counts are kept by screen and
        // name, so nodes with the same name on one screen share them.
        float weight = 1.0f / static_cast<float>(1 + tapCounts_[screen + "/" + node.name()]);
        if (wantsToLeave ? mentionsAny(node.name(), kWaysOut) : mentionsAny(node.name(), kWaysIn)) {
            // When leaving, a way out weighs 10 however often it was tapped. Otherwise a way in
            // starts at 4 (1 + 3 × 1) and falls towards 1, never below a plain button.
            weight = wantsToLeave ? 10 : 1 + 3 * weight;
        }
        // The earliest of these draws falls to each button in proportion to its weight.
        byTurn.emplace(-std::log(random_.value()) / weight, &node);
    }
    // The map is sorted by draw. Buttons that cannot be tapped are passed over without changing
    // the odds among the rest, and only the one returned has its count raised.
    for (const auto& [turn, node] : byTurn) {
        if (Screen::isTappable(*node)) {
            ++tapCounts_[screen + "/" + node->name()];
            if (round_.verbose) {
                fmt::print(">   {}/{}\n", screen, node->name());
            }
            return node;
        }
    }
    return nullptr;
}

glm::vec2 RandomPlayer::anyPoint() {
    const Rect screen = Stage::Instance().root().rect();
    // The test panel of a debug build is a tester's tool: once open, it would take every tap of the round,
    // so a drag or double tap that happened to open it is undone, and taps keep clear of its button.
    UGameTestDeviceUi* panel = Stage::Instance().root().findFirst<UGameTestDeviceUi>();
    if (panel != nullptr && panel->isWindowOpened()) {
        panel->closeGameTest();
    }
    while (true) {
        // Factors beyond 0.5 put some points just outside: on a stage 1000 wide and centred on
        // zero, x runs from -520 to 520.
        const float x = random_.range(-0.52f, 0.52f) * screen.width();
        const glm::vec2 point{x, random_.range(-0.52f, 0.52f) * screen.height()};
        if (panel == nullptr || !panel->takesPressAt(point)) {
            return point;
        }
    }
}

glm::vec2 RandomPlayer::anyTarget() {
    const Node* button = chooseButton(false);
    return button ? button->worldRect().center() : anyPoint();
}

void RandomPlayer::tapButton() {
    driver_.tapAt(anyTarget());
}

void RandomPlayer::tapAnywhere() {
    driver_.tapAt(anyPoint());
}

/// Both taps may come within one frame.
void RandomPlayer::doubleTap() {
    const glm::vec2 point = anyTarget();
    if (random_.chance(0.5f)) {
        driver_.tapAt(point);
        driver_.tapAt(point);
        return;
    }
    // Raw events carry pixels, whereas tapAt takes stage points, so the point is converted once
    // for all four events, which then go into a single step.
    const glm::vec2 pixel = driver_.game().viewport().toPixels(point);
    const InputEvent down = PointerInput{Phase::Down, pixel};
    const InputEvent up = PointerInput{Phase::Up, pixel};
    driver_.step(std::array{down, up, down, up});
}

/// The second is tapped before the screen has answered the first.
void RandomPlayer::tapTwoButtons() {
    // Aimed before the first tap, while the old screen still shows. Choosing it also lowers its
    // weight for tapButton, from 1 to 1/2 for a plain new button, so the two taps tend to differ.
    const glm::vec2 second = anyTarget();
    tapButton();
    driver_.tapAt(second);
}

void RandomPlayer::drag() {
    glm::vec2 point = anyTarget();
    const glm::vec2 stride = anyPoint() / 6.0f;
    driver_.sendPointer(Phase::Down, point);
    for (int strides = random_.range(1, 6); strides > 0; --strides) {
        driver_.sendPointer(Phase::Move, point += stride);
    }
    if (random_.chance(0.1f)) {
        pressEscape();
    }
    // The drag must end in one of these, or the pointer would stay pressed into the next move.
    driver_.sendPointer(random_.chance(0.1f) ? Phase::Cancel : Phase::Up, point);
}

/// Two fingers move apart or together, the second often pressed or lifted in the same frame as the first; when the
/// first lifts first, the second is cancelled, as the window does.
void RandomPlayer::pinch() {
    const glm::vec2 middle = anyTarget();
    const glm::vec2 apart = anyPoint() / 4.0f;
    // A positive factor spreads the fingers and a negative one closes them. At -0.3 each finger's
    // offset from the middle goes 1, 0.7, 0.4, 0.1, -0.2, so they cross on the fourth stride.
    const glm::vec2 stride = apart * random_.range(-0.3f, 0.3f);
    const Viewport& viewport = driver_.game().viewport();
    glm::vec2 first = middle - apart;
    glm::vec2 second = middle + apart;
    const auto both = [&](Phase phase, Phase secondPhase) {
        const std::array<InputEvent, 2> fingers{PointerInput{phase, viewport.toPixels(first)},
                                                SecondFingerInput{secondPhase, viewport.toPixels(second)}};
        if (random_.chance(0.5f)) {
            driver_.step(fingers);
        } else {
            driver_.send(fingers[0]);
            driver_.send(fingers[1]);
        }
    };
    both(Phase::Down, Phase::Down);
    for (int strides = random_.range(1, 8); strides > 0; --strides) {
        first -= stride;
        second += stride;
        both(Phase::Move, Phase::Move);
    }
    if (random_.chance(0.7f)) {
        driver_.send(SecondFingerInput{Phase::Up, viewport.toPixels(second)});
        driver_.sendPointer(random_.chance(0.1f) ? Phase::Cancel : Phase::Up, first);
    } else {
        driver_.step(std::array<InputEvent, 2>{SecondFingerInput{Phase::Cancel, viewport.toPixels(second)},
                                               PointerInput{Phase::Up, viewport.toPixels(first)}});
    }
}

/// A map object in view, such as a bench, the fountain or a pet, that a hero would answer.
glm::vec2 RandomPlayer::anyMapObject() {
    const WorldRenderer* map = findMap();
    std::vector<glm::vec2> points;
    // Without a map the list is empty, and without an object in view anyPoint stands in, so there
    // is always a point to tap.
    for (const IsoTransform* object : map ? map->node().findAll<IsoTransform>() : std::vector<IsoTransform*>()) {
        if (const glm::vec2 point = object->node().worldPosition(); Stage::Instance().root().rect().contains(point)) {
            points.push_back(point);
        }
    }
    return points.empty() ? anyPoint() : random_.pick(points);
}

void RandomPlayer::tapMapObject() {
    driver_.tapAt(anyMapObject());
}

/// Held long enough to open a decoration's choice again, or let go just before.
void RandomPlayer::pressMapObject() {
    const glm::vec2 point = anyMapObject();
    driver_.sendPointer(Phase::Down, point);
    driver_.runSeconds(random_.range(0.2f, 1.2f));
    driver_.sendPointer(Phase::Up, point);
}

void RandomPlayer::turnWheel() {
    const glm::vec2 pixel = driver_.game().viewport().toPixels(anyTarget());
    driver_.send(WheelInput{pixel, {0.0f, random_.range(-20.0f, 20.0f)}});
}

void RandomPlayer::pressEscape() {
    for (int presses = random_.chance(0.3f) ? 2 : 1; presses > 0; --presses) {
        driver_.send(KeyInput{Key::Back});
    }
}

void RandomPlayer::type() {
    driver_.send(TypedInput{random_.pick(kTexts)});
    // The + 1 makes End itself a possible key; the cast relies on the keys from Enter to End
    // having consecutive values.
    driver_.send(
        KeyInput{static_cast<Key>(random_.range(static_cast<int>(Key::Enter), static_cast<int>(Key::End) + 1))});
}

void RandomPlayer::resize() {
    driver_.setSize({random_.range(320, 3840), random_.range(240, 2160)});
}

void RandomPlayer::pause() {
    driver_.run(fmt::format("minimise {}", random_.pick(std::array{"0", "5s", "10m", "5h", "3d"})));
}

void RandomPlayer::jumpClock() {
    const std::array ahead{"1m", "31m", "4h", "1d", "8d", "400d"};
    const std::array both{"1m", "31m", "4h", "1d", "8d", "400d", "-1h", "-2d"};
    // Only `turnsClockBack` admits the two negative jumps, which are then 2 of 8 choices.
    driver_.run(fmt::format("skip {}", turnsClockBack ? random_.pick(both) : random_.pick(ahead)));
}

void RandomPlayer::restart() {
    // Checked here and not in the table, so with `restarts` off this draw of the move does
    // nothing.
    if (restarts) {
        driver_.run("restart");
    }
}

} // namespace zovav
