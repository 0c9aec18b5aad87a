/*
 * Plays a dialog as a chain of delayed callbacks: the opening wait leads to the first phrase, a
 * phrase sets its portraits, background and map heroes and then starts the typer, and the typer's
 * callback asks for the next phrase until none is left and the stage closes. The steps share the
 * copied dialog, the index of the shown phrase and the hiding flag; a late callback must check
 * these before it reads a phrase, because phraseAt does not. Hero actions on the map run as a
 * second chain beside the typing, and the next phrase does not wait for them. The end, whether
 * reached or skipped to, goes through hideDialog and then finishHiding, which clears the state and
 * reports.
 */
#include "world/tasks/dialogs/MainDialogViewer.h"

#include "framework/text/Translation.h"
#include "platform/Log.h"
#include "shell/resources/SoundManager.h"
#include "shell/widgets/Buttons.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/map/walking/WalkController.h"
#include "world/tasks/TaskHeroSteps.h"
#include "world/tasks/dialogs/DialogPhraseTyper.h"
#include "world/tasks/dialogs/MDialogHero.h"
#include "world/tasks/dialogs/MapNewTask.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr std::string_view kSoundPhraseChange = "dialog-turn";
constexpr std::string_view kSoundNewTask = "dialog-new-task";
constexpr std::string_view kNewTaskTemplate = "map-new-task";
constexpr float kPartnerPlateScale = 0.86f;

// Gives null when there is no holder or the phrase names no hero. Callers take null as a reason to
// leave the portrait, background or map hero as it is.
const MDialogHero* templateOf(const SerDialogPhrase& phrase) {
    MDialogHerosHolder* holder = MDialogHerosHolder::Instance();
    return holder && phrase.hero ? holder->getHero(*phrase.hero) : nullptr;
}

} // namespace

// Looks up the nodes and puts the stage in its closed pose: borders of zero height, the text box
// below its place, portraits and names scaled to nothing. Opening and closing animate between this
// pose and the shown one.
void MainDialogViewer::onCreate() {
    tween_ = node().component<UTweenManager>();
    if (!tween_) {
        tween_ = &node().add<UTweenManager>();
    }
    topBorder_ = &get("topBorder");
    bottomBorder_ = &get("bottomBorder");
    dialogBackgroundNode_ = &get("dialogBackgroundNode");
    heroBackgroundHolder_ = &get("heroBackgroundHolder");
    heroBackgroundSprite_ = &get<SpriteWidget>("heroBackgroundHolder/sprite");
    heroBackgroundHolderFullScreen_ = &get("heroBackgroundHolderFullScreen");
    heroBackgroundSpriteFullScreen_ = &get<SpriteWidget>("heroBackgroundHolderFullScreen/sprite");
    clickEater_ = &get("clickEater");
    taskIconPlace_ = &get("taskIconPlace");
    textViewer_ = &get<DialogPhraseTyper>("text");

    heroBackgroundHolder_->setActive(false);
    heroBackgroundHolderFullScreen_->setActive(false);
    topBorder_->setScale({1, 0});
    bottomBorder_->setScale({1, 0});
    // The position laid out in the scene counts as the shown one, so it is read before the box is
    // moved. With a background 300 units high, the hidden position lies 300 + 280 = 580 units
    // lower in y.
    dialogShownPosition_ = dialogBackgroundNode_->position();
    dialogHiddenPosition_ = dialogShownPosition_ - glm::vec2(0, get("dialogBackground").size().y + 280);
    dialogBackgroundNode_->setPosition(dialogHiddenPosition_);
    initHero(leftHero_, "leftHero");
    initHero(rightHero_, "rightHero");
    clickEater_->setActive(false);
}

void MainDialogViewer::onStart() {
    get<GGButton>("dialogBackground").signalOnClick.add(this, [this] { onSkipClick(); });
    get<GGButton>("clickEater").signalOnClick.add(this, [this] { onSkipClick(); });
    get<GGButton>("buttonSkip").signalOnClick.add(this, [this] { onSkipWholeDialogClick(); });
    heroBackgroundSprite_->setSprite(static_cast<const Sprite*>(nullptr));
    heroBackgroundSpriteFullScreen_->setSprite(static_cast<const Sprite*>(nullptr));
    // Has to run before the picture is placed: until then heroBackHideDist_ is 0, which is also
    // the speaker's shown position, and the first picture would not slide in.
    updateAspectRatioDependentDistances();
    heroBackgroundHolder_->setPosition({heroBackHideDist_, heroBackgroundHolder_->position().y});
    // Idle, the viewer is away: its skip button would otherwise stand over the hub's buttons and take their taps.
    setVisible(false);
}

// The portrait sprite and the name label may be absent, and updateHero checks them before use. The
// nodes taken with get are used later without a check.
void MainDialogViewer::initHero(Hero& hero, std::string_view id) {
    const std::string side(id);
    hero.spriteNode = &get(side + "/portrait");
    hero.sprite = find<SpriteWidget>(side + "/portrait");
    hero.nameNode = &get(side + "/name");
    hero.nameLabel = find<Label>(side + "/name/label");
    hero.bubble = &get(side + "/bubble");
    hero.spriteNode->setScale({0, 0});
    hero.nameNode->setScale({0, 0});
    hero.bubble->setActive(false);
    hero.isVisible = false;
}

void MainDialogViewer::updateAspectRatioDependentDistances() {
    // The half-screen picture hangs from the right edge: off by its own width it is gone.
    heroBackHideDist_ = heroBackgroundHolder_->size().x;
    // For a picture 1000 units wide the hidden x is 1000, the partner's is 320 and the speaker's
    // is 0, so a partner's picture stays about a third off the edge.
    heroSecondaryBackDist_ = heroBackHideDist_ * 0.32f;
    heroMainBackDist_ = 0;
}

// The id is taken by reference and always left at None, so callers may stop a wait that has
// already fired or was never started.
void MainDialogViewer::stopWait(UTweenManager::ActionId& id) {
    if (id != UTweenManager::ActionId::None && tween_) {
        tween_->stopAction(id);
    }
    id = UTweenManager::ActionId::None;
}

// Gives the first phrase already during the opening wait, because rotateHeroesOnDialogStarted sets
// the index early. The pointer leads into activeDialog_ and must not be kept past the end of the
// dialog.
const SerDialogPhrase* MainDialogViewer::currentPhrase() const {
    return activeDialog_ && currentPhrase_ ? &phraseAt(*currentPhrase_) : nullptr;
}

// A side keeps its last speaker after hideHero, even into the next dialog, so visibility decides
// whether there is one to report.
std::optional<std::string> MainDialogViewer::shownSpeaker(DialogHeroPosition position) const {
    const Hero& hero = position == DialogHeroPosition::Right ? rightHero_ : leftHero_;
    return hero.isVisible ? hero.speaker : std::nullopt;
}

bool MainDialogViewer::isSideMain(DialogHeroPosition position) const {
    const Hero& hero = position == DialogHeroPosition::Right ? rightHero_ : leftHero_;
    return hero.isVisible && hero.isMain;
}

void MainDialogViewer::startDialog(const SerDialog& dialog, CallbackSuccess callback) {
    setVisible(true);
    // The dialog stays set while the closing tweens run, so a request made in that time is refused
    // as well.
    if (activeDialog_) {
        Log::warning("The dialog is running");
        callIfSet(callback, false);
        return;
    }
    activePhrase_ = 0;
    // A copy, so the phrases stay valid whatever the caller does with its own dialog afterwards.
    activeDialog_ = dialog;
    dialogCallback_ = std::move(callback);
    lastHero_.reset();
    lastScreenInfo_.reset();
    currentPhrase_.reset();
    initialRotations_.clear();
    currentPhraseHeroes_.clear();
    allPreviousHeroes_.clear();
    areActionsFinished_ = true;
    isHiding_ = false;
    showDialog();
}

// Listeners are told when isRunning() is already true. The map heroes turn now and not with the
// first phrase, so they use the opening wait for it.
void MainDialogViewer::showDialog() {
    signalOnDialogStarted.raise();
    rotateHeroesOnDialogStarted();
    clickEater_->setActive(true);
    heroBackgroundHolder_->setActive(true);
    showBorder();
}

void MainDialogViewer::showBorder() {
    for (Node* border : {topBorder_.get(), bottomBorder_.get()}) {
        // A scale tween still left on a border would work against the opening one, so it is
        // stopped before the height is reset.
        tween_->stopAllActionsByField(*border, UTweenAction::Field::Scale);
        border->setScale({1, 0});
    }
    // The opening in seconds: the top border grows from 0 to 0.4, the bottom one from 0.4 to 1.0,
    // the text box rises from 1.0 to 1.6, and the first phrase comes at OPENING_TIME, 2.
    tween_->runAction(*topBorder_, Tween::ScaleTo(0.4f, 1, 1));
    tween_->runAction(*bottomBorder_, Tween::DelayTime(0.4f).then(Tween::ScaleTo(0.6f, 1, 1)));
    tween_->stopAllActionsByField(*dialogBackgroundNode_, UTweenAction::Field::Position);
    tween_->runAction(*dialogBackgroundNode_, Tween::DelayTime(1).then(Tween::Ease(
                                                  Easing::EaseOutBack, Tween::MoveTo(0.6f, dialogShownPosition_))));
    openingWait_ = tween_->delayTime(OPENING_TIME, owned(this, [this] {
                                         // Cleared as the wait fires, so a later stopWait does not
                                         // try to stop an action that is over.
                                         openingWait_ = UTweenManager::ActionId::None;
                                         showNextPhrase();
                                     }));
}

// The one way forward for the opening wait, the typer and the skip button. A dialog without
// phrases goes from the opening straight to hiding.
void MainDialogViewer::showNextPhrase() {
    if (!activeDialog_ || isHiding_) {
        return;
    }
    if (activePhrase_ < activeDialog_->phrases.size()) {
        // The counter moves on before the phrase is shown, so activePhrase_ is one past the phrase
        // on screen. With three phrases it stands at 3 during the last, and the next call hides
        // the dialog.
        const size_t phraseId = activePhrase_++;
        showPhrase(phraseId);
        return;
    }
    hideDialog();
    rotateHeroesToInitialPositions();
}

void MainDialogViewer::showPhrase(size_t phraseId) {
    // Set first, because the action chain and the typing wait compare their own phrase number with
    // it to tell whether they are still wanted.
    currentPhrase_ = phraseId;
    const SerDialogPhrase& phrase = phraseAt(phraseId);
    hideTaskIcon();

    const WorldHolder* holder = WorldHolder::existing();
    // A taskId of 0 means the phrase announces no task. An id that cannot be looked up leaves the
    // phrase without a banner, and the dialog goes on.
    const SerTask* task =
        phrase.taskId != 0 && holder && holder->tasks ? holder->tasks->getTaskById(phrase.taskId) : nullptr;
    if (task) {
        if (MapNewTask* banner =
                Templates::Instance().create<MapNewTask>(std::string(kNewTaskTemplate), *taskIconPlace_)) {
            currentTaskIcon_ = banner;
            banner->setTween(*tween_);
            banner->setTaskInfo(*task);
            banner->show();
            SoundManager::playEffect(kSoundNewTask);
        }
    }

    const NextScreenInfo screen = getScreenInfo(phraseId);
    // Stored only after getScreenInfo has run, which may still need the previous screen to find a
    // partner.
    lastScreenInfo_ = screen;
    const std::optional<size_t> partner = screen.secondaryPhrase;
    // The background follows whoever stands on the right: fully in place while that hero speaks,
    // pushed aside while the left one does. If the left hero speaks without a partner, the
    // background stays as it was.
    if (screen.activeHeroPosition == DialogHeroPosition::Right) {
        showHero(DialogHeroPosition::Right, phrase);
        updateBackground(phrase, false);
        if (partner) {
            showSecondaryHero(DialogHeroPosition::Left, phraseAt(*partner));
        }
    } else {
        showHero(DialogHeroPosition::Left, phrase);
        if (partner) {
            showSecondaryHero(DialogHeroPosition::Right, phraseAt(*partner));
            updateBackground(phraseAt(*partner), true);
        }
    }

    // Comes before rotateHeroes because it records the heroes with actions of their own, whom
    // performHeroesRotation must leave alone.
    showHeroActions(phraseId);
    rotateHeroes(screen);
    textViewer_->clean();
    stopWait(typingWait_);
    typingWait_ =
        tween_->delayTime(TYPING_DELAY, owned(this, [this, phraseId] {
                              typingWait_ = UTweenManager::ActionId::None;
                              // The dialog may have ended or moved on since the wait began, and
                              // phraseAt needs a live dialog.
                              if (!activeDialog_ || isHiding_ || currentPhrase_ != phraseId) {
                                  return;
                              }
                              textViewer_->typePhrase(phraseAt(phraseId), owned(this, [this] { showNextPhrase(); }));
                          }));
}

// The partner is the next phrase spoken from the other side, so a hero stands there before its
// turn to speak. For phrases Left, Left, Right, Left, the first two take the third as partner and
// the third takes the fourth.
MainDialogViewer::NextScreenInfo MainDialogViewer::getScreenInfo(size_t mainPhraseId) const {
    NextScreenInfo screen;
    screen.mainPhrase = mainPhraseId;
    screen.activeHeroPosition = phraseAt(mainPhraseId).heroPosition;
    const DialogHeroPosition other = otherSide(screen.activeHeroPosition);
    for (size_t i = mainPhraseId + 1; i < activeDialog_->phrases.size(); ++i) {
        if (phraseAt(i).heroPosition == other) {
            screen.secondaryPhrase = i;
            return screen;
        }
    }
    // Nobody speaks from the other side any more, so whoever stood there on the last screen stays.
    // In the same example the fourth phrase keeps the third as partner. A dialog with one side
    // only gets no partner.
    if (lastScreenInfo_) {
        screen.secondaryPhrase = lastScreenInfo_->getPhraseInPosition(other);
    }
    return screen;
}

// Without a template the side keeps its old speaker, name and portrait. Only showSecondaryHero can
// come here in that case, as showHero checks beforehand.
void MainDialogViewer::updateHero(Hero& hero, const SerDialogPhrase& phrase) {
    const MDialogHero* speaker = templateOf(phrase);
    if (!speaker) {
        return;
    }
    hero.speaker = phrase.hero;
    if (hero.nameLabel) {
        hero.nameLabel->setText(Translation::_(speaker->heroName));
    }
    if (hero.sprite) {
        hero.sprite->setSprite(speaker->getSpriteForPhrase(phrase));
    }
}

// Either plate may be missing from the name node and is then passed over.
void MainDialogViewer::showPlate(Hero& hero, bool speaks) {
    if (Node* plate = hero.nameNode->find("plateSpeaker")) {
        plate->setActive(speaks);
    }
    if (Node* plate = hero.nameNode->find("plateQuiet")) {
        plate->setActive(!speaks);
    }
}

void MainDialogViewer::showHero(DialogHeroPosition position, const SerDialogPhrase& phrase) {
    if (!templateOf(phrase)) {
        return;
    }
    Hero& hero = side(position);
    // The sound marks a change of the speaking side, not of the phrase: Left, Left, Right plays it
    // for the first and the third. startDialog resets lastHero_, so the first speaker is heard
    // too.
    if (lastHero_ != position) {
        lastHero_ = position;
        SoundManager::playEffectOnce(kSoundPhraseChange, 250);
    }
    updateHero(hero, phrase);
    hero.bubble->setActive(true);
    tween_->stopAllActions(*hero.spriteNode);
    tween_->stopAllActions(*hero.nameNode);
    // The right portrait is mirrored by a negative x scale. showSecondaryHero has to keep the
    // sign, giving -0.8 there, or the hero would turn over when the speaker changes.
    const float flip = position == DialogHeroPosition::Right ? -1.0f : 1.0f;
    tween_->runAction(*hero.spriteNode, Tween::ScaleTo(0.15f, flip, 1));
    tween_->runAction(*hero.nameNode,
                      Tween::DelayTime(0.1f).then(Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.3f, 1))));
    // Brings back the full brightness after the 0.8 a partner is dimmed to. It has to start after
    // stopAllActions above, which would end it.
    tween_->runAction(*hero.spriteNode, Tween::ColorToUI2DSprite(0.3f, 1));
    tween_->runAction(*hero.nameNode, Tween::ColorToUI2DSprite(0.3f, 1));
    showPlate(hero, true);
    hero.isVisible = true;
    hero.isMain = true;
}

void MainDialogViewer::showSecondaryHero(DialogHeroPosition position, const SerDialogPhrase& phrase) {
    Hero& hero = side(position);
    hero.bubble->setActive(false);
    updateHero(hero, phrase);
    tween_->stopAllActions(*hero.spriteNode);
    tween_->stopAllActions(*hero.nameNode);
    const float flip = position == DialogHeroPosition::Right ? -1.0f : 1.0f;
    tween_->runAction(*hero.spriteNode, Tween::ScaleTo(0.15f, 0.8f * flip, 0.8f));
    tween_->runAction(*hero.nameNode, Tween::DelayTime(0.1f).then(
                                          Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.3f, kPartnerPlateScale))));
    tween_->runAction(*hero.spriteNode, Tween::ColorToUI2DSprite(0.3f, 0.8f));
    // The partner's plate is flat, smaller and dimmed with its portrait; the speaker's is glossy and full size.
    tween_->runAction(*hero.nameNode, Tween::ColorToUI2DSprite(0.3f, 0.8f));
    showPlate(hero, false);
    hero.isVisible = true;
    hero.isMain = false;
}

// Both sides shrink to zero, mirrored or not, which is the pose initHero gave them and from which
// showHero grows them again.
void MainDialogViewer::hideHero(Hero& hero) {
    if (!hero.isVisible) {
        return;
    }
    tween_->stopAllActions(*hero.spriteNode);
    tween_->stopAllActions(*hero.nameNode);
    tween_->runAction(*hero.spriteNode, Tween::ScaleTo(0.1f, 0));
    tween_->runAction(*hero.nameNode,
                      Tween::DelayTime(0.05f).then(Tween::Ease(Easing::EaseInBack, Tween::ScaleTo(0.1f, 0))));
    hero.isVisible = false;
    hero.isMain = false;
    hero.bubble->setActive(false);
}

void MainDialogViewer::updateBackground(const SerDialogPhrase& phrase, bool isSecondary) {
    const MDialogHero* speaker = templateOf(phrase);
    if (!speaker) {
        return;
    }
    const Sprite* picture = speaker->getBackgroundSpriteForPhrase(phrase);
    // A full-screen picture has its own holder and appears without sliding, so isSecondary makes
    // no difference to it. Only one of the two holders is active after this method.
    if (speaker->typeOfBackgroundSprite(phrase) == DialogBackgroundType::FullScreen) {
        heroBackgroundSpriteFullScreen_->setSprite(picture);
        heroBackgroundHolderFullScreen_->setActive(true);
        heroBackgroundHolder_->setActive(false);
        return;
    }
    heroBackgroundSprite_->setSprite(picture);
    // A speaker without a picture hides the sprite but leaves its holder active and moving, so the
    // next picture starts from the right place.
    heroBackgroundSprite_->node().setActive(picture != nullptr);
    heroBackgroundHolder_->setActive(true);
    heroBackgroundHolderFullScreen_->setActive(false);
    tween_->stopAllActionsByField(*heroBackgroundHolder_, UTweenAction::Field::Position);
    const float x = isSecondary ? heroSecondaryBackDist_ : heroMainBackDist_;
    tween_->runAction(*heroBackgroundHolder_, Tween::MoveTo(0.3f, {x, heroBackgroundHolder_->position().y}));
}

// The handle is dropped at once, so the next phrase can put up its own banner and
// currentTaskIcon() no longer gives the old one.
void MainDialogViewer::hideTaskIcon() {
    if (MapNewTask* banner = currentTaskIcon_.get()) {
        banner->hide();
    }
    currentTaskIcon_.reset();
}

void MainDialogViewer::showHeroActions(size_t phraseId) {
    // Forgets the last phrase's heroes without resetting them: an action still running goes on,
    // but its callback finds another phrase current and starts nothing more.
    currentPhraseHeroes_.clear();
    const SerDialogPhrase& phrase = phraseAt(phraseId);
    if (phrase.actions.empty()) {
        return;
    }
    areActionsFinished_ = false;
    addActionHeroes(phrase);
    runHeroAction(phraseId, 0);
}

// One set lasts for the dialog and keeps heroes who act from being turned; the other lasts for the
// phrase and tells cancelHeroActions whom to reset. The first phrase is added twice, at the start
// and when shown, which sets absorb.
void MainDialogViewer::addActionHeroes(const SerDialogPhrase& phrase) {
    for (const SerTaskAction& action : phrase.actions) {
        if (!action.heroId().empty()) {
            allPreviousHeroes_.insert(action.heroId());
            currentPhraseHeroes_.insert(action.heroId());
        }
    }
}

// Runs the actions one after another: the next starts only from the callback of the one before,
// and running past the last marks them finished.
void MainDialogViewer::runHeroAction(size_t phraseId, size_t actionNumber) {
    // The finished flag matters even within the same phrase: a tap sets it through
    // cancelHeroActions, and a callback that comes later must not start the next action.
    const auto stillCurrent = [this, phraseId] {
        return activeDialog_ && !isHiding_ && currentPhrase_ == phraseId && !areActionsFinished_;
    };
    if (!stillCurrent() || !worldRenderer) {
        return;
    }
    const std::vector<SerTaskAction>& actions = phraseAt(phraseId).actions;
    if (actionNumber >= actions.size()) {
        areActionsFinished_ = true;
        return;
    }
    // A copy: the dialog may be gone when a long hero action reports.
    const SerTaskAction action = actions[actionNumber];
    const SerDialog* dialog = &*activeDialog_;
    showOneAction(action, owned(this, [this, phraseId, actionNumber, dialog, stillCurrent] {
                      if (activeDialog_ && &*activeDialog_ == dialog && stillCurrent()) {
                          runHeroAction(phraseId, actionNumber + 1);
                      }
                  }));
}

void MainDialogViewer::showOneAction(const SerTaskAction& action, CallbackVoid actionCallback) {
    switch (action.actionType()) {
        case TaskActionType::HeroAction:
            if (worldRenderer) {
                TaskHeroSteps::heroAction(*worldRenderer, action, std::move(actionCallback));
            }
            return;
        case TaskActionType::RotateTo:
            if (worldRenderer) {
                TaskHeroSteps::rotateTo(*worldRenderer, action, actionCallback);
            }
            return;
        case TaskActionType::DialogAutoAnimations:
            // Emptying this set lets performHeroesRotation turn the heroes who have acted. As the
            // first action of a phrase it runs before that phrase's own rotateHeroes, so it takes
            // effect at once, even for heroes the phrase itself has just added.
            allPreviousHeroes_.clear();
            callIfSet(actionCallback);
            return;
        default: Log::warning("Unsupported dialog action type={}", action.type); return;
    }
}

void MainDialogViewer::cancelHeroActions() {
    if (areActionsFinished_) {
        return;
    }
    // Set before the heroes are reset, so that an action reporting back because of the reset
    // cannot start the next one.
    areActionsFinished_ = true;
    for (const std::string& id : currentPhraseHeroes_) {
        if (worldRenderer && worldRenderer->hasHeroesController()) {
            if (Hero3D* hero = worldRenderer->heroesController().getVisibleHero(id)) {
                hero->resetActions();
            }
        }
        // A hero whose action was cut short may be turned towards its partner again. Heroes whose
        // actions had all finished stay in the set, since the method returns early for them.
        allPreviousHeroes_.erase(id);
    }
}

// Does not move to the next phrase itself; that comes only through the callback the typer was
// given in showPhrase.
void MainDialogViewer::onSkipClick() {
    if (!activeDialog_ || isHiding_) {
        return;
    }
    cancelHeroActions();
    textViewer_->skip();
}

void MainDialogViewer::onSkipWholeDialogClick() {
    if (!activeDialog_ || isHiding_) {
        return;
    }
    cancelHeroActions();
    textViewer_->finishTyping();
    textViewer_->clean();
    // With the counter past the last phrase, showNextPhrase takes its normal ending, so a skipped
    // dialog also turns the heroes back and calls back with true.
    activePhrase_ = activeDialog_->phrases.size();
    showNextPhrase();
}

// Null covers a missing partner, a map without heroes, a speaker with no figure on the map and a
// figure that is not visible now. performHeroesRotation accepts null on either side.
Hero3D* MainDialogViewer::get3DHeroForPhrase(std::optional<size_t> phraseId) const {
    if (!phraseId || !worldRenderer || !worldRenderer->hasHeroesController()) {
        return nullptr;
    }
    const MDialogHero* speaker = templateOf(phraseAt(*phraseId));
    if (!speaker || speaker->mapHeroID.empty()) {
        return nullptr;
    }
    return worldRenderer->heroesController().getVisibleHero(speaker->mapHeroID);
}

void MainDialogViewer::rotateHeroesOnDialogStarted() {
    if (activeDialog_->phrases.empty()) {
        return;
    }
    currentPhrase_ = 0;
    // Heroes who act in the first phrase are recorded before the turn, so the opening does not
    // turn them away from where their action expects them.
    addActionHeroes(phraseAt(0));
    rotateHeroes(getScreenInfo(0));
}

void MainDialogViewer::rotateHeroes(const NextScreenInfo& screen) {
    performHeroesRotation(get3DHeroForPhrase(screen.mainPhrase), get3DHeroForPhrase(screen.secondaryPhrase));
}

void MainDialogViewer::performHeroesRotation(Hero3D* hero1, Hero3D* hero2) {
    if (!worldRenderer) {
        return;
    }
    for (Hero3D* hero : {hero1, hero2}) {
        // Only the first angle seen in a dialog is kept, since later ones come from the dialog's
        // own turns. It is recorded for blocked heroes too, so they are turned back at the end as
        // well.
        if (hero && hero->walkContorller && !initialRotations_.contains(hero->node().name())) {
            initialRotations_[hero->node().name()] = hero->walkContorller->getTargetRotation();
        }
    }
    // Must be given a hero that is not null. The recorded action ids are compared with node names
    // here, so the two have to match.
    const auto blocked = [this](Hero3D* hero) {
        return !hero->walkContorller || allPreviousHeroes_.contains(hero->node().name());
    };
    // With only one of the two on the map there is nobody to face, so that hero looks at the
    // camera.
    if (!hero1 || !hero2) {
        Hero3D* present = hero1 ? hero1 : hero2;
        if (present && !blocked(present)) {
            present->walkContorller->rotateToFaceCamera();
        }
        return;
    }
    // Both phrases may belong to the same map hero, who cannot face itself.
    if (hero1 == hero2) {
        return;
    }
    if (!blocked(hero1)) {
        hero1->walkContorller->rotateTo(hero2->node().component<IsoTransform>());
    }
    if (!blocked(hero2)) {
        hero2->walkContorller->rotateTo(hero1->node().component<IsoTransform>());
    }
}

// Heroes no longer visible are passed over. The angles stay stored until startDialog clears them.
void MainDialogViewer::rotateHeroesToInitialPositions() {
    if (!worldRenderer || !worldRenderer->hasHeroesController()) {
        return;
    }
    for (const auto& [id, angle] : initialRotations_) {
        if (Hero3D* hero = worldRenderer->heroesController().getVisibleHero(id); hero && hero->walkContorller) {
            hero->walkContorller->rotateToAngle(angle);
        }
    }
}

void MainDialogViewer::hideDialog() {
    if (isHiding_) {
        return;
    }
    // From here the taps, the typer's callback and the action chain find the flag and do nothing,
    // while activeDialog_ stays set until finishHiding.
    isHiding_ = true;
    stopWait(openingWait_);
    stopWait(typingWait_);
    hideHero(leftHero_);
    hideHero(rightHero_);
    hideTaskIcon();
    textViewer_->clean();

    tween_->stopAllActions(*dialogBackgroundNode_);
    tween_->runAction(*dialogBackgroundNode_,
                      Tween::Ease(Easing::EaseInBack, Tween::MoveTo(0.3f, dialogHiddenPosition_)));
    // The box drops during the first 0.3 seconds and the borders close from 0.3 to 0.6, so
    // finishHiding, due at HIDING_TIME, 0.6, comes as they vanish.
    for (Node* border : {topBorder_.get(), bottomBorder_.get()}) {
        tween_->stopAllActions(*border);
        tween_->runAction(*border, Tween::DelayTime(0.3f).then(Tween::ScaleTo(0.3f, 1, 0)));
    }
    hidingWait_ = tween_->delayTime(HIDING_TIME, owned(this, [this] {
                                        hidingWait_ = UTweenManager::ActionId::None;
                                        finishHiding();
                                    }));

    const auto clearBackgrounds = owned(this, [this] {
        guarded([this] {
            heroBackgroundHolder_->setActive(false);
            heroBackgroundHolderFullScreen_->setActive(false);
            heroBackgroundSprite_->setSprite(static_cast<const Sprite*>(nullptr));
            heroBackgroundSpriteFullScreen_->setSprite(static_cast<const Sprite*>(nullptr));
        });
    });
    tween_->stopAllActionsByField(*heroBackgroundHolder_, UTweenAction::Field::Position);
    // The holder is inactive when a full-screen picture was shown, so there is no slide to follow;
    // a plain wait of the same 0.3 seconds clears the pictures instead.
    if (heroBackgroundHolder_->isActive()) {
        tween_->runAction(*heroBackgroundHolder_,
                          Tween::MoveTo(0.3f, {heroBackHideDist_, heroBackgroundHolder_->position().y})
                              .then(Tween::CallFunc(clearBackgrounds)));
    } else {
        tween_->delayTime(0.3f, clearBackgrounds);
    }
}

// The order matters: listeners of the signal still see the dialog as running, and a startDialog
// from them is refused. The callback comes last, after the state is cleared and the viewer hidden,
// so it can start the next dialog and that one stays visible.
void MainDialogViewer::finishHiding() {
    signalOnDialogFinished.raise();
    clickEater_->setActive(false);
    activeDialog_.reset();
    currentPhrase_.reset();
    isHiding_ = false;
    setVisible(false);
    takeAndCall(dialogCallback_, true);
}

} // namespace zovav
