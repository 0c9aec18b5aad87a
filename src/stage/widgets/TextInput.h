#pragma once

#include "stage/input/Input.h"
#include "stage/widgets/Label.h"

namespace zovav {

/// One line of editable text, shown in its label "value"; its label "placeholder" shows while it is empty.
class TextInput : public Collider {
public:
    const std::string& text() const { return text_; }
    /// Drops control characters and what exceeds the length limit.
    void setText(std::string_view text);

    /// Takes the keyboard, as a click on it does.
    void select();
    bool isSelected() const;

    /// The player changed the text.
    Signal<> signalOnChange;
    /// The player pressed Enter.
    Signal<> signalOnSubmit;

protected:
    /// Attribute: `maxLength`.
    void configure(Attributes& attributes) override;
    void onUpdate(float seconds) override;
    void onDisable() override;
    void onClick() override { select(); }

private:
    friend class Input;

    void onKey(Key key);
    void onType(std::string_view utf8);
    void insert(std::string_view utf8);
    void erase(std::size_t index);
    void show();

    Bound<Label> label_{this, "value"};
    MaybeBound<Label> placeholder_{this, "placeholder"};
    Handle<Node> caret_;
    std::string text_;
    /// In characters.
    std::size_t cursor_ = 0;
    int maxLength_ = 64;
    float blink_ = 0;
};

} // namespace zovav
