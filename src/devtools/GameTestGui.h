#pragma once

#include "framework/core/Signal.h"
#include "stage/draw/Color.h"
#include "stage/draw/Rect.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zovav {

class ImmediateGui;

/// The controls that the test widgets draw with. Each call draws its control in this pass and answers at once.
class IGUICreator {
public:
    virtual ~IGUICreator() = default;

    virtual bool button(const std::string& label) = 0;
    virtual void label(const std::string& label) = 0;
    virtual void largeLabel(const std::string& label) = 0;
    /// The index chosen so far; `onValueChanged` hears of a new choice.
    virtual int dropdown(const std::string& label, int selectedIndex, const std::vector<std::string>& displayedOptions,
                         const std::function<void(int)>& onValueChanged) = 0;
    virtual bool toggle(const std::string& label, bool value) = 0;
    /// Draws what has to lie over everything else, such as an open dropdown.
    virtual void onDrawEnd() = 0;
    /// The items after a "===" option; with `multilist` a '-' in an item opens a submenu.
    virtual void dropdownFormatted(const std::string& name, const std::string& current,
                                   const std::vector<std::string>& items,
                                   const std::function<void(const std::string&)>& onValueChanged, bool multilist) = 0;
    virtual void helpBoxWarning(const std::string& message) = 0;
    virtual void displayDialog(const std::string& title, const std::string& message, const std::string& ok) = 0;
    virtual int intField(const std::string& name, int oldValue) = 0;
    virtual std::string textField(const std::string& name, const std::string& oldValue) = 0;
    virtual std::string textArea(const std::string& oldValue) = 0;
};

/// What the widgets may ask of the application.
class IAppManager {
public:
    virtual ~IAppManager() = default;

    virtual void stopApp() = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key) = 0;
};

/// Window ids, unique for the process: 0, 1, 2…
struct GuiWindowIdProvider {
    static int getUniqueId();
};

/// The sizes of the panel's controls, from the window's height in pixels.
struct GuiSizes {
    explicit GuiSizes(glm::ivec2 pixelSize);

    glm::ivec2 screen;
    float textSize;
    float buttonHeight;
    /// The right part of the screen, as wide as it is high, where the windows lie.
    Rect renderingZone;
};

/// One entry of a dropdown's tree menu: an inner node, or a leaf with its option's index.
struct DropdownNode {
    std::string name;
    int value = -1;
    std::vector<std::unique_ptr<DropdownNode>> children;

    DropdownNode* child(const std::string& childName);
};

class DeviceGuiCreator;

/// The window that an open dropdown shows: a column of choices, and one more for each submenu opened.
class DeviceDropdownWindow : public Object {
public:
    DeviceDropdownWindow(DeviceGuiCreator& creator, std::vector<std::string> options, std::string name, int windowId);

    void draw();

    SignalInt onOptionSelected;
    SignalVoid onClose;

private:
    DeviceGuiCreator& creator_;
    std::vector<std::string> options_;
    std::string name_;
    int windowId_;
    DropdownNode treeHead_;
    std::vector<DropdownNode*> selections_;
};

/// The controls of the panel on the device, drawn through `ImmediateGui`.
class DeviceGuiCreator : public IGUICreator {
public:
    struct DropDownState {
        int selectedIndex = -1;
        bool isNewValue = false;
        bool isWindowOpened = false;
    };

    explicit DeviceGuiCreator(ImmediateGui& gui);
    ~DeviceGuiCreator() override;

    /// The sizes of this pass.
    void setSizes(const GuiSizes& sizes) { sizes_ = sizes; }
    const GuiSizes& sizes() const { return sizes_; }
    ImmediateGui& gui() const { return gui_; }

    bool button(const std::string& label) override;
    void label(const std::string& label) override { labelInColor(label, Color::white()); }
    void labelInColor(const std::string& label, Color color, float scale = 1);
    void largeLabel(const std::string& label) override { labelInColor(label, Color::white(), 2); }
    int dropdown(const std::string& label, int selectedIndex, const std::vector<std::string>& displayedOptions,
                 const std::function<void(int)>& onValueChanged) override;
    bool toggle(const std::string& label, bool value) override;
    void onDrawEnd() override;
    void dropdownFormatted(const std::string& name, const std::string& current, const std::vector<std::string>& items,
                           const std::function<void(const std::string&)>& onValueChanged, bool multilist) override;
    void helpBoxWarning(const std::string& message) override { label(message); }
    void displayDialog(const std::string&, const std::string&, const std::string&) override {}
    int intField(const std::string& name, int oldValue) override;
    std::string textField(const std::string& name, const std::string& oldValue) override;
    std::string textArea(const std::string& oldValue) override;

    /// Whether a dropdown's window is open.
    bool hasPendingDraw() const { return onDrawEndAction_ != nullptr; }

private:
    ImmediateGui& gui_;
    GuiSizes sizes_{glm::ivec2(1280, 720)};
    std::function<void()> onDrawEndAction_;
    std::unique_ptr<DeviceDropdownWindow> window_;
    /// A window that has just chosen or closed, kept until its signal has been raised.
    std::unique_ptr<DeviceDropdownWindow> retiredWindow_;
    std::map<std::string, DropDownState> dropdownIndexes_;
};

/// The application's side on the device: quitting, and the preference store under the keys as given.
class DeviceAppManager : public IAppManager {
public:
    void stopApp() override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key) override;
};

/// Every '-' of the text as '/', which makes a dropdown option a path in its tree menu.
std::string makeMultiList(std::string text);

} // namespace zovav
