#pragma once

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "stage/Component.h"
#include "stage/draw/Viewport.h"

namespace zovav {

class DrawList;
class DrawOrder;
class Input;
class Overlay;
class TemplateLoad;

/// The tree of everything on screen, and its frame step.
class Stage : public Singleton<Stage> {
public:
    Stage();
    ~Stage();

    /// Always as large as the screen, with its origin at the centre.
    Node& root() const { return *root_; }
    Input& input() const { return *input_; }

    glm::vec2 screenSize() const { return root_->size(); }
    const Viewport& viewport() const { return viewport_; }
    void setViewport(const Viewport& viewport);
    Signal<> signalOnResize;

    /// One frame: advances template loads, starts new components, updates all, then `finishFrame`.
    void step(float seconds);
    /// Starts what is new, removes what was destroyed and lays out what has changed.
    void finishFrame();
    void draw(DrawList& list);

    /// The one overlay, which lasts as long as `owner`; null removes it.
    void setOverlay(Component* owner, Overlay* overlay);
    Overlay* overlay() const { return overlayOwner_ ? overlay_ : nullptr; }

    /// The number of the current frame; it grows at the beginning of `step`.
    long frame() const { return frame_; }
    /// How many `onLayout` calls have been made; it stands still while nothing changes.
    long layoutCount() const { return layoutCount_; }

private:
    friend class Component;
    friend class Node;
    friend class TemplateLoad;

    void advanceLoads();
    void startPending();
    void removeDestroyed();
    void layOut();
    static void dismantle(Node& node);

    Viewport viewport_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<DrawOrder> drawOrder_;
    std::vector<Handle<Component>> toStart_;
    std::vector<Handle<Component>> toUpdate_;
    std::vector<Handle<Component>> toLayOut_;
    std::vector<Handle<Node>> toDestroy_;
    std::vector<std::shared_ptr<TemplateLoad>> loads_;
    Handle<Component> overlayOwner_;
    Overlay* overlay_ = nullptr;
    long frame_ = 0;
    long layoutCount_ = 0;
};

} // namespace zovav
