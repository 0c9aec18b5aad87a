#pragma once

#include "soak/Round.h"

namespace zovav {

class ChooseDecorPopUp;
class Node;

/// Does at random what a player and a desktop can do to the game. It prefers the buttons that it has tried least,
/// which takes it deep into the screens.
class RandomPlayer {
public:
    RandomPlayer(Round& round, Driver& driver) : round_(round), random_(round.random), driver_(driver) {}

    /// Fails when a balance turns negative.
    void play(int steps);

    /// Follows the story through its own buttons: approves tasks, chooses and pays for decorations and closes days,
    /// and while a task's scene plays or a hero acts, drags, pinches, zooms and taps the map. Fails as `play` does.
    void playStory(int steps);

    /// Finds the way to the hub with taps and Escape alone, and fails unless its play button then answers.
    void returnToHub();

    /// Off where a restart would undo what the round has set up.
    bool restarts = true;
    /// Off where the round holds the game to all that was ever won: a reset of progress gives it up on purpose, on the
    /// server and outside the queue. Its confirmation is then declined.
    bool resetsProgress = true;
    /// Off where an action must never be queued at a moment that has been played before, which would make it the
    /// twin of an earlier one.
    bool turnsClockBack = true;

private:
    struct Move {
        const char* name;
        int weight;
        void (RandomPlayer::*make)();
    };

    void makeMove();
    void makeMapMove();
    void makeOneOf(std::span<const Move> moves);
    bool takeStoryStep();
    void chooseDecor(const ChooseDecorPopUp& popUp);
    void countDecorBought();
    void playOnBoard();
    void takeStepToHub();
    void observe();
    void wait(float seconds);

    /// Null when nothing can be tapped.
    Node* chooseButton(bool wantsToLeave);
    glm::vec2 anyPoint();
    glm::vec2 anyTarget();
    glm::vec2 anyMapObject();

    void tapButton();
    void tapAnywhere();
    void doubleTap();
    void tapTwoButtons();
    void drag();
    void pinch();
    void tapMapObject();
    void pressMapObject();
    void turnWheel();
    void pressEscape();
    void type();
    void resize();
    void pause();
    void jumpClock();
    void restart();

    Round& round_;
    Random& random_;
    Driver& driver_;
    std::map<std::string, int> tapCounts_;
    std::string lastScreen_;
    std::string lastIdentity_;
    bool wasInAdvert_ = false;
    bool wasWon_ = false;
    /// How the decoration approved last is paid, until the record has it.
    std::string decorWay_;
    std::optional<std::size_t> decorBought_;
};

} // namespace zovav
