#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "shell/tween/UTweenManager.h"
#include "stage/Component.h"
#include "world/tasks/dialogs/MDialogPhraseParser.h"

#include <optional>

namespace zovav {

class Label;

/// Types a phrase letter by letter on the label of its node. A tap completes the text, and a tap on a typed phrase
/// asks for the next one. Every wait belongs to the phrase being typed and ends with it.
class DialogPhraseTyper : public Component {
public:
    static constexpr float LETTER_TIME = 0.01f;
    static constexpr float PAUSE_TIME = 0.2f;

    /// Replaces any phrase shown, without calling its callback. `callback` runs at most once, on a tap that moves on.
    void typePhrase(const SerDialogPhrase& phrase, CallbackVoid callback);
    /// The player's tap.
    void skip();
    /// Shows the whole text at once.
    void finishTyping();
    /// Forgets the phrase and empties the label.
    void clean();

    bool isTyping() const { return isTyping_; }
    bool hasPhrase() const { return phrase_.has_value(); }

    /// Raised whenever the whole text becomes visible.
    SignalVoid signalOnFinishedTyping;

    /// An invisible tail pads a shorter phrase to about this many characters, so that it lays out as a longer one
    /// would; 0 switches it off.
    int minTextLength = 0;
    /// A tap moves on at once while at most this many characters, and the one being waited for, are still hidden.
    int allowSkipSymbols = 7;

protected:
    void configure(Attributes& attributes) override;
    void onCreate() override;

private:
    void typeNextLetter();
    void prepareForNextLetter();
    void showPhrase();
    void setText(std::string text);
    std::string wrapString(std::string text) const;
    void stopWaiting();
    void callCallback();
    UTweenManager& tween();

    Handle<Label> typeTo_;
    Handle<UTweenManager> tween_;
    std::optional<MDialogPhraseParser> phrase_;
    CallbackVoid callback_;
    bool isTyping_ = false;
    int currentLength_ = 0;
    bool isFontSizeAdjusted_ = false;
    std::optional<float> fontSize_; ///< The label's own size, to fit each phrase afresh.
    UTweenManager::ActionId wait_ = UTweenManager::ActionId::None;
};

} // namespace zovav
