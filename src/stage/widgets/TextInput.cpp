#include "stage/widgets/TextInput.h"

#include "stage/Stage.h"
#include "stage/templates/Attributes.h"
#include "stage/text/Utf8.h"
#include "stage/widgets/ColorWidget.h"

#include <algorithm>
#include <cmath>

namespace zovav {

namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

void TextInput::configure(Attributes& attributes) {
    Collider::configure(attributes);
    attributes.read("maxLength", maxLength_);
    label_->setMarkup(false);
    label_->setMaxLines(1);

    Node& caret = label_->node().addChild();
    caret.add<ColorWidget>().setColor(label_->color());
    caret.setActive(false);
    caret_ = &caret;
    show();
}

void TextInput::setText(std::string_view text) {
    const std::string copy(text);
    text_.clear();
    cursor_ = 0;
    insert(copy);
}

void TextInput::select() {
    Stage::Instance().input().setFocus(this);
    cursor_ = decodeUtf8(text_).size();
    blink_ = 0;
}

bool TextInput::isSelected() const {
    return Stage::Instance().input().focus() == this;
}

void TextInput::onDisable() {
    if (isSelected()) {
        Stage::Instance().input().setFocus(nullptr);
    }
}

void TextInput::onUpdate(float seconds) {
    if (!caret_) {
        return;
    }
    blink_ = std::fmod(blink_ + seconds, kBlinkSeconds);
    caret_->setActive(isSelected() && blink_ < kBlinkSeconds / 2);
    if (caret_->isActive()) {
        caret_->setSize({kCaretWidth, label_->fittedFontSize()});
        caret_->setPosition(label_->caretPosition(static_cast<int>(cursor_)));
    }
}

void TextInput::onKey(Key key) {
    const std::size_t length = decodeUtf8(text_).size();
    blink_ = 0;
    switch (key) {
        case Key::Back: Stage::Instance().input().setFocus(nullptr); break;
        case Key::Enter:
            Stage::Instance().input().setFocus(nullptr);
            signalOnSubmit.raise();
            break;
        case Key::Backspace:
            if (cursor_ > 0) {
                erase(--cursor_);
            }
            break;
        case Key::Delete:
            if (cursor_ < length) {
                erase(cursor_);
            }
            break;
        case Key::Left: cursor_ = cursor_ > 0 ? cursor_ - 1 : 0; break;
        case Key::Right: cursor_ = std::min(cursor_ + 1, length); break;
        case Key::Home: cursor_ = 0; break;
        case Key::End: cursor_ = length; break;
    }
}

void TextInput::onType(std::string_view utf8) {
    const std::size_t sizeBefore = text_.size();
    insert(utf8);
    if (text_.size() != sizeBefore) {
        signalOnChange.raise();
    }
}

void TextInput::insert(std::string_view utf8) {
    std::u32string characters = decodeUtf8(text_);
    for (const char32_t character : decodeUtf8(utf8)) {
        if (!isControl(character) && std::ssize(characters) < maxLength_) {
            characters.insert(cursor_++, 1, character);
        }
    }
    text_ = encodeUtf8(characters);
    show();
}

void TextInput::erase(std::size_t index) {
    text_ = encodeUtf8(decodeUtf8(text_).erase(index, 1));
    show();
    signalOnChange.raise();
}

void TextInput::show() {
    blink_ = 0;
    label_->setText(text_);
    if (placeholder_) {
        placeholder_->setVisible(text_.empty());
    }
}

} // namespace zovav
