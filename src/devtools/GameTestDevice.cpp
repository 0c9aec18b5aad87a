/*
 * Sets up the debug panel and runs it as an immediate-mode gui. The stage's overlay hooks feed
 * input into the gui and draw its result, while each update rebuilds all controls in one pass and
 * acts on their clicks at once. Two flags steer both sides: whether the launch button is shown and
 * whether the window is open. Positions from the game come in screen units and the gui works in
 * pixels, so they are converted on the way in and out.
 */
#include "devtools/GameTestDevice.h"

#include "devtools/FPSDisplay.h"
#include "devtools/ImmediateGui.h"
#include "framework/core/EachSecond.h"
#include "platform/Environment.h"
#include "platform/Log.h"
#include "shell/scenes/GameScene.h"
#include "stage/Stage.h"
#include "stage/TypeName.h"
#include "stage/input/Input.h"
#include "world/map/WorldGameObjectsCounter.h"

#include <cmath>

namespace zovav {
namespace {

/// The map's shown and total nodes, in a line under the frame time.
void drawMapObjectsCount(ImmediateGui& gui, glm::ivec2 screen, const WorldGameObjectsCounter& counter) {
    // With an area 1000 pixels high the line spans 20 to 40, one text height below the top.
    const DevicePort::Area area = guiSafeArea(screen);
    const float height = area.height / 50;
    gui.beginBareWindow("map objects", {{area.x, height}, {area.x + area.width, height * 2}}, false);
    gui.label(counter.text(), std::round(height) / gui.textSize(), {0, 0, 0.5f, 1});
    gui.endWindow();
}

} // namespace

void UGameTestDevice::onCreate() {
    if (environment().debugBuild && environment().testPanel) {
        // Both go on this node because `guiPass` looks for the frame time among the components of
        // the panel's own node.
        node().add<FPSDisplay>();
        node().add<UGameTestDeviceUi>();
    } else {
        node().destroy();
    }
}

// `immediate_` has to stay declared before `core_`, whose constructor is given the object it
// points to.
UGameTestDeviceUi::UGameTestDeviceUi() : immediate_(std::make_unique<ImmediateGui>()), core_(*immediate_) {
    const auto height = static_cast<float>(Stage::Instance().viewport().pixelSize().y);
    btnSize_ = height * 0.02f * 3;
    launchBtnWidth_ = height * 0.02f * 8;
    mainWindowId_ = GuiWindowIdProvider::getUniqueId();
}

// Defined here because the `unique_ptr` needs the complete `ImmediateGui` to delete it, and the
// header only declares that class.
UGameTestDeviceUi::~UGameTestDeviceUi() = default;

bool UGameTestDeviceUi::canShow() const {
    return environment().debugBuild;
}

void UGameTestDeviceUi::showMe() {
    node().setActive(true);
    isWidgetActive_ = true;
}

void UGameTestDeviceUi::onStart() {
    if (!canShow()) {
        node().destroy();
        return;
    }
    Stage::Instance().setOverlay(this, this);
    EachSecond& clock = EachSecond::Instance();
    // Resuming also brings back a launch button that "Hide me" had removed.
    clock.signalOnResume.add(this, [this] {
        resumed_ = true;
        showMe();
    });
    clock.signalOnPause.add(this, [this] { resumed_ = false; });
}

void UGameTestDeviceUi::onEnable() {
    if (canShow()) {
        core_.refresh(*this, deviceTestWidgets());
    }
}

void UGameTestDeviceUi::onDestroy() {
    // Another overlay may have been set since, and that one has to stay.
    if (Stage::Instance().overlay() == this) {
        Stage::Instance().setOverlay(nullptr, nullptr);
    }
}

void UGameTestDeviceUi::setWindowOpened(bool isVisible) {
    // Only the change from closed to open cancels the input; a repeated call leaves it alone.
    if (isVisible && !isWindowOpened_) {
        // A press that the game had begun ends without a click.
        Stage::Instance().input().cancel();
    }
    isWindowOpened_ = isVisible;
}

bool UGameTestDeviceUi::takesPressAt(glm::vec2 position) const {
    if (!isRunning()) {
        return false;
    }
    // The button's place comes from the gui in pixels. Until it has been drawn there is no place,
    // and with the window closed no press is taken.
    const std::optional<Rect> button = immediate_->placeOf(FEATURE_NAME);
    return isWindowOpened_ ||
           (isWidgetActive_ && button && button->contains(Stage::Instance().viewport().toPixels(position)));
}

bool UGameTestDeviceUi::takeInput(const InputEvent& event) {
    if (!isRunning()) {
        return false;
    }
    const auto* pointer = std::get_if<PointerInput>(&event);
    // With the window closed, only a press on the launch button starts a gesture for the panel.
    // From then on everything goes to the gui until the gesture ends, even if the pointer leaves
    // the button.
    if (!isWindowOpened_ && !pressingButton_ &&
        (pointer == nullptr || pointer->phase != PointerInput::Phase::Down ||
         !takesPressAt(Stage::Instance().viewport().toUnits(pointer->pixel)))) {
        return false;
    }
    if (pointer != nullptr) {
        // Down sets the flag, Move keeps it and any other phase clears it. The test above has run
        // by then, so the event that ends the gesture still reaches the gui.
        pressingButton_ = pointer->phase == PointerInput::Phase::Down ||
                          (pressingButton_ && pointer->phase == PointerInput::Phase::Move);
    }
    immediate_->feed(event);
    return true;
}

void UGameTestDeviceUi::drawOver(DrawList& list) {
    immediate_->draw(list);
}

std::optional<glm::vec2> UGameTestDeviceUi::placeOf(std::string_view label) const {
    const std::optional<Rect> place = immediate_->placeOf(label);
    if (!place) {
        return std::nullopt;
    }
    return Stage::Instance().viewport().toUnits(place->center());
}

void UGameTestDeviceUi::onUpdate(float seconds) {
    core_.isDirty(resumed_);
    const GameScene* scene = GameScene::activeScene();
    // Set before the pass, so that the widgets drawn in it see the present scene; without a scene
    // the name is empty.
    core_.activeScene = scene ? typeName(typeid(*scene)) : "";
    guiPass(seconds);
}

void UGameTestDeviceUi::guiPass(float seconds) {
    // Measured anew in each pass, so the controls follow a change of the window's size. A height
    // of 1000 pixels gives a button height of 60 and a launch button width of 160.
    const GuiSizes sizes(Stage::Instance().viewport().pixelSize());
    btnSize_ = static_cast<float>(sizes.screen.y) * 0.02f * 3;
    launchBtnWidth_ = static_cast<float>(sizes.screen.y) * 0.02f * 8;
    immediate_->beginPass(sizes.screen, seconds, sizes.textSize);
    creator().setSizes(sizes);
    if (const FPSDisplay* frameTime = node().component<FPSDisplay>(); frameTime && frameTime->isEnabled()) {
        frameTime->onGui(*immediate_, sizes.screen);
    }
    if (const WorldGameObjectsCounter* counter = WorldGameObjectsCounter::counting()) {
        drawMapObjectsCount(*immediate_, sizes.screen, *counter);
    }
    if (isWidgetActive_) {
        const auto right = static_cast<float>(sizes.screen.x);
        immediate_->beginBareWindow("launch", {{right - launchBtnWidth_, 0}, {right, btnSize_}});
        if (immediate_->button(FEATURE_NAME, {launchBtnWidth_, btnSize_})) {
            Log::info("GameTest: Click");
            setWindowOpened(true);
        }
        immediate_->endWindow();
    }
    // Tested after the launch button, so a click opens the window in the same pass. `onDrawEnd`
    // follows `endWindow` because an open dropdown has to lie over this window.
    if (isWindowOpened_) {
        immediate_->beginWindow(FEATURE_NAME, mainWindowId_, sizes.renderingZone);
        doWindow0(mainWindowId_);
        immediate_->endWindow();
        creator().onDrawEnd();
    }
    immediate_->endPass();
}

// Closing only changes the flag: the rest of the window is still drawn in this pass, which keeps
// the begin and end calls paired.
void UGameTestDeviceUi::doWindow0(int /*windowID*/) {
    if (immediate_->button("x", {launchBtnWidth_, btnSize_})) {
        setWindowOpened(false);
    }
    immediate_->space(btnSize_);
    if (creator().button("Hide me")) {
        setWindowOpened(false);
        isWidgetActive_ = false;
    }
    showWidgetsPicker();
    immediate_->beginScroll({0, 0}, scrollPosition_);
    for (const std::shared_ptr<UGameTestWidget>& widget : core_.widgets()) {
        const std::string name = widget->getName();
        if (name != activeWidget_ || !widget->isActive()) {
            continue;
        }
        creator().largeLabel(name);
        guarded([&widget] { widget->drawWidget(); });
        immediate_->space(btnSize_ * 0.5f);
    }
    immediate_->endScroll();
}

// The indices count the active widgets only: with A, an inactive B and C, the names are A and C,
// and a chosen C has index 1.
void UGameTestDeviceUi::showWidgetsPicker() {
    std::vector<std::string> names;
    int current = -1;
    for (const std::shared_ptr<UGameTestWidget>& widget : core_.widgets()) {
        if (widget->isActive()) {
            if (widget->getName() == activeWidget_) {
                current = static_cast<int>(names.size());
            }
            names.push_back(widget->getName());
        }
    }
    // No callback is needed, as the answer is read in every pass. An index outside the names, such
    // as -1 before any choice, leaves no widget active.
    const int chosen = creator().dropdown("Active Widget", current, names, nullptr);
    activeWidget_ =
        chosen >= 0 && chosen < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(chosen)] : "";
}

} // namespace zovav
