/*
 * Reveals a phrase on a label letter by letter, then waits for a tap to hand over to a callback.
 * typePhrase starts a loop in which typeNextLetter shows the current prefix, counts one letter on
 * and books its own next call, until the count reaches the phrase's length and finishTyping shows
 * the whole text. The steps share currentLength_, isTyping_ and wait_, the one pending timer,
 * which must be cancelled before a phrase is replaced or dropped.
 */
#include "world/tasks/dialogs/DialogPhraseTyper.h"

#include "platform/Log.h"
#include "stage/templates/Attributes.h"
#include "stage/text/Utf8.h"
#include "stage/widgets/Label.h"

namespace zovav {

void DialogPhraseTyper::configure(Attributes& attributes) {
    attributes.read("minTextLength", minTextLength);
    attributes.read("allowSkipSymbols", allowSkipSymbols);
}

void DialogPhraseTyper::onCreate() {
    typeTo_ = node().component<Label>();
    if (typeTo_) {
        typeTo_->setText("");
    }
}

UTweenManager& DialogPhraseTyper::tween() {
    if (!tween_) {
        tween_ = node().component<UTweenManager>();
    }
    if (!tween_) {
        tween_ = &node().add<UTweenManager>();
    }
    return *tween_;
}

void DialogPhraseTyper::typePhrase(const SerDialogPhrase& phrase, CallbackVoid callback) {
    // Left running, the old timer would step the new phrase too, beside the new phrase's own
    // timer.
    stopWaiting();
    phrase_.emplace(phrase, MDialogPhraseParser::Mode::Widgetry);
    isFontSizeAdjusted_ = false;
    callback_ = std::move(callback);
    isTyping_ = true;
    currentLength_ = 0;
    typeNextLetter();
}

void DialogPhraseTyper::typeNextLetter() {
    wait_ = UTweenManager::ActionId::None;
    try {
        if (!isTyping_) {
            showPhrase();
        } else if (phrase_ && currentLength_ < phrase_->getLength()) {
            prepareForNextLetter();
        } else {
            finishTyping();
        }
    } catch (const std::exception& failure) {
        Log::exception(failure, Log::Level::Warning);
        finishTyping();
    }
}

void DialogPhraseTyper::prepareForNextLetter() {
    showPhrase();
    // Counted before the wait is chosen, so both look-ups ask about the letter about to appear. A
    // visible letter with one pause before it waits 0.01 + 0.2 = 0.21 seconds; a space without a
    // pause waits 0.
    ++currentLength_;
    const float wait = (phrase_->getWaitLetter(currentLength_) ? LETTER_TIME : 0) +
                       static_cast<float>(phrase_->getPause(currentLength_)) * PAUSE_TIME;
    wait_ = tween().delayTime(wait, owned(this, [this] { typeNextLetter(); }));
}

void DialogPhraseTyper::stopWaiting() {
    // Tests the handle itself rather than calling tween(), which would add a manager just to stop
    // nothing.
    if (wait_ != UTweenManager::ActionId::None && tween_) {
        tween_->stopAction(wait_);
    }
    wait_ = UTweenManager::ActionId::None;
}

void DialogPhraseTyper::finishTyping() {
    stopWaiting();
    // Cleared before showPhrase, which picks the full text by this flag. currentLength_ keeps the
    // place where typing stopped, because skip() still needs it.
    isTyping_ = false;
    showPhrase();
    signalOnFinishedTyping.raise();
}

void DialogPhraseTyper::skip() {
    if (isTyping_) {
        finishTyping();
        // With 50 letters and an allowance of 7, a tap at count 42 only completes the text (49 <
        // 50), while one at 43 also moves on.
        if (!phrase_ || currentLength_ + allowSkipSymbols < phrase_->getLength()) {
            return;
        }
    }
    callCallback();
}

void DialogPhraseTyper::callCallback() {
    if (!callback_) {
        return;
    }
    // Dropped before the callback runs, so that a phrase the callback starts is not wiped
    // afterwards.
    phrase_.reset();
    takeAndCall(callback_);
}

void DialogPhraseTyper::clean() {
    stopWaiting();
    phrase_.reset();
    callback_ = nullptr;
    isTyping_ = false;
    currentLength_ = 0;
    showPhrase();
}

void DialogPhraseTyper::showPhrase() {
    try {
        if (!phrase_) {
            if (typeTo_) {
                typeTo_->setText("");
            }
            return;
        }
        setText(isTyping_ ? phrase_->getFormattedPhrase(currentLength_) : phrase_->getFullPhrase());
    } catch (const std::exception& failure) {
        Log::exception(failure, Log::Level::Warning);
    }
}

void DialogPhraseTyper::setText(std::string text) {
    if (!typeTo_) {
        return;
    }
    // A replacement character at either end of a run of them is dropped; one alone is a run of one.
    std::u32string characters = decodeUtf8(text);
    std::u32string kept;
    for (size_t i = 0; i < characters.size(); ++i) {
        const bool replacement = characters[i] == U'\uFFFD';
        const bool starts = replacement && (i == 0 || characters[i - 1] != U'\uFFFD');
        const bool ends = replacement && (i + 1 == characters.size() || characters[i + 1] != U'\uFFFD');
        if (!starts && !ends) {
            kept.push_back(characters[i]);
        }
    }
    text = encodeUtf8(kept);

    if (!text.empty() && !isFontSizeAdjusted_) {
        // Fitted once to the whole phrase, so that the letters do not change size as they appear.
        if (!fontSize_) {
            fontSize_ = typeTo_->fontSize();
        }
        // Back to the label's own size first, or this phrase would be fitted from the size left by
        // the last one.
        typeTo_->setFontSize(*fontSize_);
        typeTo_->setText(wrapString(phrase_->getFullPhrase()));
        typeTo_->setFontSize(typeTo_->fittedFontSize());
        isFontSizeAdjusted_ = true;
    }
    typeTo_->setText(wrapString(std::move(text)));
}

std::string DialogPhraseTyper::wrapString(std::string text) const {
    const int length = phrase_ ? phrase_->getLength() : 0;
    if (minTextLength == 0 || minTextLength < length) {
        return text;
    }
    // Measured from the whole phrase, not the visible part, so the tail stays the same while
    // letters appear. A minimum of 100 and a phrase of 40 leave 60 missing, filled by 30 pairs of
    // a space and an underscore.
    const int missing = minTextLength - length;
    text += "[00000000]";
    for (int i = 0; i < missing / 2; ++i) {
        text += " _";
    }
    return text;
}

} // namespace zovav
