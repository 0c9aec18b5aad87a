#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "shell/tween/UTweenManager.h"
#include "stage/Component.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

#include <map>
#include <optional>
#include <set>

namespace zovav {

class DialogPhraseTyper;
class GGButton;
class Hero3D;
class Label;
class MapNewTask;
class SpriteWidget;
class WorldRenderer;

/// A story dialog over the map: black borders slide in, a text box rises, and each phrase is typed while its
/// speaker stands on its side and the partner of the exchange stands dimmed on the other. Map heroes who take part
/// face each other and turn back at the end; a phrase may make them act. Every wait belongs to its dialog or phrase
/// and ends with it, and a dialog hides, signals and calls back once.
class MainDialogViewer : public Component {
public:
    static constexpr float OPENING_TIME = 2;
    static constexpr float TYPING_DELAY = 0.1f;
    static constexpr float HIDING_TIME = 0.6f;

    /// `callback` gets true once the dialog has finished hiding, or false at once while another one runs, which
    /// goes on.
    void startDialog(const SerDialog& dialog, CallbackSuccess callback);
    bool isRunning() const { return activeDialog_.has_value(); }

    /// The map whose heroes act and turn; none plays the dialog alone.
    Handle<WorldRenderer> worldRenderer;

    SignalVoid signalOnDialogStarted;
    SignalVoid signalOnDialogFinished;

    /// The taps: on the text box or anywhere, and on the skip button.
    void onSkipClick();
    void onSkipWholeDialogClick();

    /// Runs one action of a phrase: a hero action, a turn, or the release of every hero to be turned again.
    void showOneAction(const SerTaskAction& action, CallbackVoid actionCallback);

    /// What shows now, for the hub's scripts and for tests.
    int activePhrase() const { return activePhrase_; }
    const SerDialogPhrase* currentPhrase() const;
    std::optional<std::string> shownSpeaker(DialogHeroPosition side) const;
    bool isSideMain(DialogHeroPosition side) const;
    MapNewTask* currentTaskIcon() const { return currentTaskIcon_.get(); }

protected:
    void onCreate() override;
    void onStart() override;

private:
    struct Hero {
        Handle<Node> spriteNode;
        Handle<Node> nameNode;
        Handle<Label> nameLabel;
        Handle<SpriteWidget> sprite;
        Handle<Node> bubble;
        bool isVisible = false;
        std::optional<std::string> speaker;
        bool isMain = false;
    };

    /// The glossy plate for the one who speaks, the flat one for the partner.
    static void showPlate(Hero& hero, bool speaks);

    struct NextScreenInfo {
        std::optional<size_t> mainPhrase;
        std::optional<size_t> secondaryPhrase;
        DialogHeroPosition activeHeroPosition = DialogHeroPosition::Left;

        std::optional<size_t> getPhraseInPosition(DialogHeroPosition position) const {
            return position == activeHeroPosition ? mainPhrase : secondaryPhrase;
        }
    };

    Hero& side(DialogHeroPosition position) { return position == DialogHeroPosition::Right ? rightHero_ : leftHero_; }
    const SerDialogPhrase& phraseAt(size_t index) const { return activeDialog_->phrases[index]; }
    static DialogHeroPosition otherSide(DialogHeroPosition position) {
        return position == DialogHeroPosition::Left ? DialogHeroPosition::Right : DialogHeroPosition::Left;
    }

    void initHero(Hero& hero, std::string_view id);
    void showDialog();
    void showBorder();
    void showNextPhrase();
    void showPhrase(size_t phraseId);
    NextScreenInfo getScreenInfo(size_t mainPhraseId) const;
    void showHero(DialogHeroPosition position, const SerDialogPhrase& phrase);
    void showSecondaryHero(DialogHeroPosition position, const SerDialogPhrase& phrase);
    void updateHero(Hero& hero, const SerDialogPhrase& phrase);
    void hideHero(Hero& hero);
    void updateBackground(const SerDialogPhrase& phrase, bool isSecondary);
    void updateAspectRatioDependentDistances();
    void hideTaskIcon();
    void hideDialog();
    void finishHiding();

    void showHeroActions(size_t phraseId);
    void runHeroAction(size_t phraseId, size_t actionNumber);
    void cancelHeroActions();

    Hero3D* get3DHeroForPhrase(std::optional<size_t> phraseId) const;
    void rotateHeroesOnDialogStarted();
    void rotateHeroes(const NextScreenInfo& screen);
    void performHeroesRotation(Hero3D* hero1, Hero3D* hero2);
    void rotateHeroesToInitialPositions();
    void addActionHeroes(const SerDialogPhrase& phrase);

    void stopWait(UTweenManager::ActionId& id);

    Handle<UTweenManager> tween_;
    Handle<Node> topBorder_;
    Handle<Node> bottomBorder_;
    Handle<Node> dialogBackgroundNode_;
    Handle<Node> heroBackgroundHolder_;
    Handle<SpriteWidget> heroBackgroundSprite_;
    Handle<Node> heroBackgroundHolderFullScreen_;
    Handle<SpriteWidget> heroBackgroundSpriteFullScreen_;
    Handle<Node> clickEater_;
    Handle<Node> taskIconPlace_;
    Handle<DialogPhraseTyper> textViewer_;
    Hero leftHero_;
    Hero rightHero_;
    Handle<MapNewTask> currentTaskIcon_;

    std::optional<SerDialog> activeDialog_;
    CallbackSuccess dialogCallback_;
    size_t activePhrase_ = 0;
    std::optional<size_t> currentPhrase_;
    std::optional<DialogHeroPosition> lastHero_;
    std::optional<NextScreenInfo> lastScreenInfo_;
    std::map<std::string, float> initialRotations_;
    std::set<std::string> currentPhraseHeroes_;
    std::set<std::string> allPreviousHeroes_;
    bool areActionsFinished_ = true;
    bool isHiding_ = false;

    glm::vec2 dialogShownPosition_{0, 0};
    glm::vec2 dialogHiddenPosition_{0, 0};
    float heroBackHideDist_ = 0;
    float heroMainBackDist_ = 0;
    float heroSecondaryBackDist_ = 0;

    UTweenManager::ActionId openingWait_ = UTweenManager::ActionId::None;
    UTweenManager::ActionId typingWait_ = UTweenManager::ActionId::None;
    UTweenManager::ActionId hidingWait_ = UTweenManager::ActionId::None;
};

} // namespace zovav
