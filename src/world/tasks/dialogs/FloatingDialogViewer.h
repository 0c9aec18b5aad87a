#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "stage/Component.h"
#include "stage/widgets/Label.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

#include <optional>

#include <glm/vec2.hpp>

namespace zovav {

class IsoInput;
class IsoTransform;
class WorldRenderer;
struct HeroSpeech;

/// The map's speech bubble: a short dialog beside a character, following it as it walks and as the camera moves. Each
/// phrase shows whole for a tenth of a second a letter, or until the bubble is tapped. A new dialog interrupts the one
/// on screen.
class FloatingDialogViewer : public Component {
public:
    static constexpr float SMOOTH_HIDING_DURATION = 0.2f;
    /// How far a character stands above its feet and out to each side, in map units; the bubble keeps off it.
    static constexpr float FIGURE_HEIGHT = 1.15f;
    static constexpr float FIGURE_HALF_WIDTH = 0.3f;
    static constexpr float START_DELAY = 0.1f;
    static constexpr float SECONDS_PER_LETTER = 0.1f;

    /// The map input, for its zoom; found above the viewer when not set.
    Handle<IsoInput> input;
    /// The panels drawn over the map, such as the hub's columns of buttons: the bubble stands where none covers it.
    /// The items of a row or column count one by one, so that a short item leaves room beside it.
    std::vector<Handle<Node>> keepClearOf;
    SignalVoid signalOnDialogStarted;
    /// Raised once the bubble has faded out.
    SignalVoid signalOnDialogFinished;

    /// The callback hears true once the bubble has faded out after its last phrase or a stop, and false when another
    /// dialog takes its place first.
    void startDialog(SerDialog dialog, IsoTransform& follow, CallbackSuccess callback);
    /// Fades the bubble out; its dialog then ends with true.
    void stopDialogs(float hideDuration);
    /// Forgets the dialog and tells its caller, once.
    void callCallback(bool result);
    void setDepth(int depth);

    bool isShown() const { return isShown_; }
    int activePhrase() const { return activePhrase_; }
    /// Where the bubble goes for a character at `s`, leaning along `d`, before it is kept inside the zone; `zoom` is
    /// the map camera's orthographic size.
    glm::vec2 getDialogPosition(glm::vec2 s, glm::vec2 d, float zoom) const;

    /// How the map's characters speak: the phrase lists and this map's bubble.
    static HeroSpeech mapSpeech(WorldRenderer& renderer);

protected:
    void onCreate() override;
    void onUpdate(float seconds) override;

private:
    void showDialog();
    void showNextPhrase();
    void showPhrase(const SerDialogPhrase& phrase);
    void hideDialog(float hideDuration);
    void finishHiding();
    /// A character on screen, in the bubble's parent: its feet, the top of its head, and a point at its side.
    struct Figure {
        glm::vec2 feet;
        glm::vec2 head;
        glm::vec2 side;
    };

    void updatePosition();
    glm::vec2 clearOfFigure(glm::vec2 place, const Figure& figure, float lean, glm::vec2 least, glm::vec2 most) const;
    /// The nearest place to `place` within the bounds that no panel of `keepClearOf` covers, or `place` itself
    /// where there is none.
    glm::vec2 clearOfPanels(glm::vec2 place, glm::vec2 least, glm::vec2 most) const;
    void fadeTo(float alpha, float seconds, CallbackVoid done);

    Bound<Node> panel_{this, "panel"};
    Bound<Node> dialogBackground_{this, "dialogBackground"};
    Bound<Node> tail_{this, "tail"};
    Bound<Label> dialogTextLabel_{this, "dialogTextLabel"};
    Bound<Node> dialogAllowedZone_{this, "dialogAllowedZone"};
    Bound<Node> skipButton_{this, "skipButton"};

    std::optional<SerDialog> activeDialog_;
    int activePhrase_ = 0;
    CallbackSuccess dialogCallback_;
    bool isShown_ = false;
    /// A fade-out is under way; its end belongs to the dialog of `hidingShow_`.
    bool isHiding_ = false;
    Handle<IsoTransform> followTransform_;
    /// Counts the dialogs shown, so that a delay or a fade of an old one does nothing to the next.
    int show_ = 0;
    int hidingShow_ = 0;
};

} // namespace zovav
