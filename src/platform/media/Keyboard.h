#pragma once

#include <string>

/// The desktop's text services. Without a window they do nothing.
namespace zovav::Keyboard {

/// Text events (and the input method's pop-ups) come only while a text field has switched them on.
void setTextInput(bool active);

std::string clipboard();
void setClipboard(const std::string& text);

} // namespace zovav::Keyboard
