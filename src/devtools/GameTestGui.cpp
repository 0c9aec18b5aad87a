/*
 * Implements the controls that test widgets draw, on top of the immediate gui, and their access to
 * preferences. Most controls answer within the call, but a dropdown spans several passes: its
 * button creates a window, `onDrawEnd` draws that window after everything else, and a choice is
 * stored for later `dropdown` calls to return. The creator owns the window and its state, and the
 * window reports back through signals. `setSizes` should come before the controls of a pass, since
 * they take their heights from it.
 */
#include "devtools/GameTestGui.h"

#include "devtools/ImmediateGui.h"
#include "framework/storage/KeyValue.h"
#include "platform/Log.h"
#include "platform/files/Preferences.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zovav {

namespace {

// Stands on a dropdown's button while the caller's index is outside the options.
constexpr const char* kNotSelected = "--Not Selected--";

// Empty parts are kept: "a/b" gives "a" and "b", "a//b" has an empty part in the middle, and a
// text without a slash is its own single part.
std::vector<std::string> splitPath(const std::string& option) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = option.find('/', start);
        // In the last round `slash` is `npos`, so the count is huge and `substr` stops at the end
        // of the text.
        parts.push_back(option.substr(start, slash - start));
        if (slash == std::string::npos) {
            return parts;
        }
        start = slash + 1;
    }
}

} // namespace

int GuiWindowIdProvider::getUniqueId() {
    static int lastId = -1;
    return ++lastId;
}

// For 1280 by 720 pixels the text is 14 high (14.4 rounded), a button 28.8, and the zone runs from
// x = 560 to 1280. In portrait the zone is the whole screen, as the shorter side is then the
// width.
GuiSizes::GuiSizes(glm::ivec2 pixelSize) : screen(pixelSize) {
    const auto height = static_cast<float>(pixelSize.y);
    const auto side = static_cast<float>(std::min(pixelSize.x, pixelSize.y));
    textSize = std::round(height * 0.02f);
    buttonHeight = height * 0.02f * 2;
    renderingZone = {{static_cast<float>(pixelSize.x) - side, 0}, {static_cast<float>(pixelSize.x), height}};
}

// Finds or adds the child. The returned pointer stays valid when more children come, because the
// vector holds `unique_ptr`s and not the nodes.
DropdownNode* DropdownNode::child(const std::string& childName) {
    for (const auto& existing : children) {
        if (existing->name == childName) {
            return existing.get();
        }
    }
    children.push_back(std::make_unique<DropdownNode>(DropdownNode{childName}));
    return children.back().get();
}

std::string makeMultiList(std::string text) {
    std::replace(text.begin(), text.end(), '-', '/');
    return text;
}

DeviceDropdownWindow::DeviceDropdownWindow(DeviceGuiCreator& creator, std::vector<std::string> options,
                                           std::string name, int windowId)
    : creator_(creator), options_(std::move(options)), name_(std::move(name)), windowId_(windowId), treeHead_{"HEAD"} {
    // Options with a common start share inner nodes: "a/b" and "a/c" give one "a" with the leaves
    // 0 and 1. Of two equal options the later index wins, as both end at the same node.
    for (std::size_t index = 0; index < options_.size(); ++index) {
        DropdownNode* node = &treeHead_;
        for (const std::string& part : splitPath(options_[index])) {
            node = node->child(part);
        }
        node->value = static_cast<int>(index);
    }
    // The first column points into this object's own tree, so the window must stay where it was
    // built.
    selections_.push_back(&treeHead_);
}

void DeviceDropdownWindow::draw() {
    ImmediateGui& gui = creator_.gui();
    const GuiSizes& sizes = creator_.sizes();
    gui.beginWindow(name_, windowId_, sizes.renderingZone, true);
    std::optional<int> chosen;
    bool closed = false;
    gui.beginRow();
    if (gui.button("X", {sizes.buttonHeight * 2, sizes.buttonHeight})) {
        closed = true;
    }
    gui.endRow();
    for (std::size_t column = 0; column < selections_.size() && !chosen && !closed; ++column) {
        gui.sameLine();
        gui.beginRow();
        // Two columns may hold entries of the same name; the column's number tells their buttons
        // apart.
        gui.pushId(static_cast<int>(column));
        for (const auto& node : selections_[column]->children) {
            if (!gui.button(node->name, {0, sizes.buttonHeight})) {
                continue;
            }
            if (node->children.empty()) {
                Log::info("End node is selected!");
                chosen = node->value;
            } else {
                // Drops the submenus to the right of this column before opening the new one: with
                // three columns open, a click in the first leaves two. The loop then draws the new
                // column in the same pass.
                selections_.resize(column + 1);
                selections_.push_back(node.get());
            }
            break;
        }
        gui.popId();
        gui.endRow();
    }
    gui.endWindow();
    // Either raise may end this window, so nothing of it is touched afterwards.
    if (chosen) {
        onOptionSelected.raise(*chosen);
    } else if (closed) {
        onClose.raise();
    }
}

DeviceGuiCreator::DeviceGuiCreator(ImmediateGui& gui) : gui_(gui) {}

DeviceGuiCreator::~DeviceGuiCreator() = default;

bool DeviceGuiCreator::button(const std::string& label) {
    return gui_.button(label, {-1, sizes_.buttonHeight});
}

void DeviceGuiCreator::labelInColor(const std::string& label, Color color, float scale) {
    gui_.label(label, scale, color);
}

bool DeviceGuiCreator::toggle(const std::string& label, bool value) {
    return gui_.button(label + (value ? " (Activated)" : " (Deactivated)"), {-1, sizes_.buttonHeight}) ? !value : value;
}

void DeviceGuiCreator::onDrawEnd() {
    // The handlers that retire a window run inside its own signal, so they must not destroy it;
    // here that signal is over.
    retiredWindow_.reset();
    if (onDrawEndAction_) {
        // The action may clear itself, so it runs from a copy.
        const std::function<void()> action = onDrawEndAction_;
        action();
    }
}

int DeviceGuiCreator::dropdown(const std::string& label, int selectedIndex,
                               const std::vector<std::string>& displayedOptions,
                               const std::function<void(int)>& onValueChanged) {
    // The options are part of the key, so dropdowns with the same label but other options keep
    // separate states, and a changed list starts afresh.
    std::string id = label;
    for (const std::string& option : displayedOptions) {
        id += "//" + option;
    }
    // The handlers below keep a pointer to this entry across passes, which works because a
    // `std::map` does not move its entries when others are added.
    DropDownState& state = dropdownIndexes_[id];
    const int windowId = GuiWindowIdProvider::getUniqueId();

    gui_.label(label, 1, Color::white());
    gui_.sameLine();
    const bool inRange = selectedIndex >= 0 && selectedIndex < static_cast<int>(displayedOptions.size());
    const std::string shown = inRange ? displayedOptions[static_cast<std::size_t>(selectedIndex)] : kNotSelected;
    if (gui_.button(shown + "##" + id, {-1, sizes_.buttonHeight})) {
        window_ = std::make_unique<DeviceDropdownWindow>(*this, displayedOptions, label, windowId);
        DropDownState* kept = &state;
        // The index and the callback are captured by value, since the choice comes in a later pass
        // when the caller's arguments may be gone. Choosing the old index again closes the window
        // without a callback.
        window_->onOptionSelected.add(window_.get(), [this, kept, selectedIndex, onValueChanged](int chosen) {
            if (chosen != selectedIndex && onValueChanged) {
                onValueChanged(chosen);
            }
            onDrawEndAction_ = nullptr;
            kept->selectedIndex = chosen;
            kept->isNewValue = true;
            kept->isWindowOpened = false;
            retiredWindow_ = std::move(window_);
        });
        // Closing also drops the pending drawing, so that the window goes.
        window_->onClose.add(window_.get(), [this, kept] {
            onDrawEndAction_ = nullptr;
            kept->isWindowOpened = false;
            retiredWindow_ = std::move(window_);
        });
        onDrawEndAction_ = [this] {
            if (window_) {
                window_->draw();
            }
        };
        state.isWindowOpened = true;
    }
    // While the window is open the caller gets its own index back. After a choice the stored index
    // is the answer in every later pass, whatever index the caller then gives.
    if (state.isWindowOpened) {
        return selectedIndex;
    }
    if (state.isNewValue) {
        return state.selectedIndex;
    }
    state.selectedIndex = selectedIndex;
    return selectedIndex;
}

void DeviceGuiCreator::dropdownFormatted(const std::string& name, const std::string& current,
                                         const std::vector<std::string>& items,
                                         const std::function<void(const std::string&)>& onValueChanged,
                                         bool multilist) {
    // The extra first option stands for no choice, so item 0 has index 1. A `current` that is not
    // among the items also shows as this option.
    std::vector<std::string> options{"==="};
    options.insert(options.end(), items.begin(), items.end());
    std::vector<std::string> displayed = options;
    if (multilist) {
        for (std::string& option : displayed) {
            option = makeMultiList(option);
        }
    }
    int preset = 0;
    for (std::size_t index = 1; index < options.size(); ++index) {
        if (options[index] == current) {
            preset = static_cast<int>(index);
            break;
        }
    }
    // `displayed` differs from `options` in its text only, so one index fits both: with "a-b"
    // shown as "a/b", the callback still gets "a-b".
    dropdown(name, preset, displayed, [options, onValueChanged](int chosen) {
        if (chosen > 0 && chosen < static_cast<int>(options.size())) {
            onValueChanged(options[static_cast<std::size_t>(chosen)]);
        }
    });
}

std::string DeviceGuiCreator::textField(const std::string& name, const std::string& oldValue) {
    gui_.label(name + ":", 1, Color::white());
    std::string text = oldValue;
    gui_.textField(name, text, -1);
    return text;
}

int DeviceGuiCreator::intField(const std::string& name, int oldValue) {
    const std::string text = textField(name, std::to_string(oldValue));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits an `int`; "12a", an empty text or an overflow
    // gives the old value.
    return error == std::errc() && end == text.data() + text.size() ? value : oldValue;
}

std::string DeviceGuiCreator::textArea(const std::string& oldValue) {
    std::string text = oldValue;
    gui_.textArea("text", text);
    return text;
}

void DeviceAppManager::stopApp() {
    Log::warning("The test panel ends the game at once");
    // Ends the process without running destructors or `atexit` handlers, so the log line has to
    // come first.
    std::_Exit(0);
}

void DeviceAppManager::SetString(const std::string& key, const std::string& value) {
    KeyValue::raw().setText(key, value);
}

std::string DeviceAppManager::GetString(const std::string& key) {
    const std::shared_ptr<DeferredText> text = KeyValue::raw().getText(key);
    return text ? text->get() : "";
}

void DeviceAppManager::SetInt(const std::string& key, int value) {
    KeyValue::raw().setInt(key, value);
}

int DeviceAppManager::GetInt(const std::string& key) {
    // A missing key reads as 0, which a caller cannot tell from a stored 0.
    return KeyValue::raw().getInt(key).value_or(0);
}

} // namespace zovav
