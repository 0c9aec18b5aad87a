#pragma once

#include "devtools/GameTestGui.h"
#include "framework/core/Routine.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zovav {

class GameScene;
class UGameTestCore;

/// What the test widgets see of the panel that shows them.
class IUGUIParent {
public:
    virtual ~IUGUIParent() = default;

    virtual void startRoutine(Routine routine) = 0;
    virtual UGameTestCore& core() = 0;
    virtual void Repaint() = 0;
    virtual const std::string& activeScene() = 0;
    virtual bool isPlaying() = 0;
    virtual IGUICreator& gui() = 0;
    virtual IAppManager& manager() = 0;
    virtual void closeGameTest() = 0;
};

/// One page of the test panel, which inspects and changes one part of the game. It draws its controls anew in each
/// pass while it is the page shown, and changes the game only through the game's own operations.
class UGameTestWidget {
public:
    virtual ~UGameTestWidget() = default;

    virtual std::string getName() const = 0;
    virtual bool isActive() = 0;
    virtual void drawWidget() = 0;
    virtual void onGameStart() {}
    virtual void onGameStop() {}
    virtual void onInit() {}

    void setParent(IUGUIParent& parent) { parent_ = &parent; }

protected:
    IUGUIParent& parent() const { return *parent_; }

    bool Button(const std::string& label) { return gui().button(label); }
    void Label(const std::string& label) { gui().label(label); }
    void Header(const std::string& label) { gui().largeLabel(label); }
    int Dropdown(const std::string& label, int selectedIndex, const std::vector<std::string>& options) {
        return gui().dropdown(label, selectedIndex, options, nullptr);
    }
    /// The chosen value, or nothing.
    template <class T>
    std::optional<T> Dropdown(const std::string& label, const std::optional<T>& current, const std::vector<T>& values,
                              std::string (*text)(const T&)) {
        std::vector<std::string> options;
        int selected = -1;
        for (std::size_t index = 0; index < values.size(); ++index) {
            options.push_back(text(values[index]));
            if (current && values[index] == *current) {
                selected = static_cast<int>(index);
            }
        }
        const int chosen = Dropdown(label, selected, options);
        return chosen >= 0 && chosen < static_cast<int>(values.size())
                   ? std::optional(values[static_cast<std::size_t>(chosen)])
                   : std::nullopt;
    }
    void DropdownFormatted(const std::string& name, const std::string& current, const std::vector<std::string>& items,
                           const std::function<void(const std::string&)>& onValueChanged, bool multilist = false) {
        gui().dropdownFormatted(name, current, items, onValueChanged, multilist);
    }
    bool Toggle(const std::string& label, bool value) { return gui().toggle(label, value); }
    void HelpBoxWarning(const std::string& message) { gui().helpBoxWarning(message); }
    void DisplayDialog(const std::string& title, const std::string& message, const std::string& ok) {
        gui().displayDialog(title, message, ok);
    }
    int IntField(const std::string& name, int value) { return gui().intField(name, value); }
    std::string TextField(const std::string& name, const std::string& value) { return gui().textField(name, value); }
    std::string TextArea(const std::string& value) { return gui().textArea(value); }
    void SetString(const std::string& key, const std::string& value) { parent().manager().SetString(key, value); }
    std::string GetString(const std::string& key) { return parent().manager().GetString(key); }
    void SetInt(const std::string& key, int value) { parent().manager().SetInt(key, value); }
    int GetInt(const std::string& key) { return parent().manager().GetInt(key); }
    void StartRoutine(Routine routine) { parent().startRoutine(std::move(routine)); }

private:
    IGUICreator& gui() const { return parent_->gui(); }

    IUGUIParent* parent_ = nullptr;
};

/// One line of the table of widgets: the order in which the panel lists them, and how one is made.
struct GameTestWidgetClass {
    int priority;
    std::unique_ptr<UGameTestWidget> (*create)();
};

/// The widgets of the panel on the device.
std::span<const GameTestWidgetClass> deviceTestWidgets();

/// The panel's widgets and the play state they were last told of.
class UGameTestCore {
public:
    virtual ~UGameTestCore() = default;

    /// One of each class of the table, by ascending priority; made on the first call.
    const std::vector<std::shared_ptr<UGameTestWidget>>& getWidgetsList(std::span<const GameTestWidgetClass> table);
    /// Hands the widgets to `parent` and lets each set itself up.
    void refresh(IUGUIParent& parent, std::span<const GameTestWidgetClass> table);
    /// Tells the widgets when the game starts or stops playing; true on such a change.
    bool isDirty(bool playing);
    void notifyWidgetsOfStartedGame();
    void notifyWidgetsOfStoppedGame();

    const std::vector<std::shared_ptr<UGameTestWidget>>& widgets() const { return widgets_; }

    IGUICreator& gui();
    IAppManager& manager();
    virtual void startRoutine(Routine routine) = 0;

    std::string activeScene;
    bool isPlaying = false;

protected:
    virtual std::unique_ptr<IGUICreator> getGUICreator() = 0;
    virtual std::unique_ptr<IAppManager> getAppManager() = 0;

private:
    std::vector<std::shared_ptr<UGameTestWidget>> widgets_;
    std::optional<std::vector<std::shared_ptr<UGameTestWidget>>> cacheWidgets_;
    std::unique_ptr<IGUICreator> gui_;
    std::unique_ptr<IAppManager> manager_;
};

/// The core on the device: its controls draw through `gui`, and its routines outlive scenes.
class UGameTestCoreDevice : public UGameTestCore {
public:
    explicit UGameTestCoreDevice(ImmediateGui& gui) : immediate_(gui) {}

    void startRoutine(Routine routine) override;

protected:
    std::unique_ptr<IGUICreator> getGUICreator() override { return std::make_unique<DeviceGuiCreator>(immediate_); }
    std::unique_ptr<IAppManager> getAppManager() override { return std::make_unique<DeviceAppManager>(); }

private:
    ImmediateGui& immediate_;
};

} // namespace zovav
