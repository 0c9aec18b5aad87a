#pragma once

#include "framework/core/Object.h"
#include "stage/Anchors.h"
#include "stage/draw/Affine.h"
#include "stage/draw/Color.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

class Component;
class Stage;

/// One object of the stage's tree: a transform and a rectangle, which its components draw in and listen on.
/// Units are 1/1080 of the screen's height; y is up. A node owns its children and components.
class Node final : public Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// The `id` of a template's element.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, for messages.
    std::string path() const;

    // The tree

    Node* parent() const { return parent_; }
    /// The children in order, without those awaiting destruction. A copy, so the tree may change during a loop.
    std::vector<Node*> children() const;
    Node& addChild(std::string name = {});
    Node& addChild(std::unique_ptr<Node> child);
    /// Moves this node to the end of another's children, keeping its local transform.
    void setParent(Node& parent);
    bool isDescendantOf(const Node& ancestor) const;
    /// Removes the node and all below it at the end of the frame.
    void destroy();
    void destroyChildren();
    /// Whether this node or one above it awaits destruction.
    bool isDestroyed() const;

    /// An inactive node and all below it are not drawn, hit or updated.
    void setActive(bool active);
    bool isActive() const { return active_; }
    /// Whether it is on the stage and active, as are all nodes above it.
    bool isActiveInTree() const { return activeInTree_; }

    // Components

    /// Adds a component; on an active node of the stage its `onCreate` runs at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// This node's first `T`, or null.
    template <class T>
    T* component() const {
        if constexpr (std::is_same_v<T, Node>) {
            return const_cast<Node*>(this);
        } else {
            for (const auto& candidate : components_) {
                if (auto* match = dynamic_cast<T*>(candidate.get())) {
                    return match;
                }
            }
            return nullptr;
        }
    }

    /// This node's first `T`, added if it has none.
    template <class T>
    T& ensure() {
        T* existing = component<T>();
        return existing ? *existing : add<T>();
    }

    // Searching; inactive nodes are found too

    /// The node of that id below this one, or null. Ids written in this node's own template win over those inside
    /// nested templates, then the nearest wins. "row/title" looks for "title" inside "row".
    Node* findNode(std::string_view id) const;

    /// The `T` on the node of that id, or null.
    template <class T = Node>
    T* find(std::string_view id) const {
        Node* node = findNode(id);
        return node ? node->component<T>() : nullptr;
    }

    /// Every `T` on this node and below, in document order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        visit([&found](Node& node) {
            if (T* match = node.component<T>()) {
                found.push_back(match);
            }
        });
        return found;
    }

    /// The first `T` on this node or below, or null.
    template <class T>
    T* findFirst() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The nearest `T` on this node or above, or null.
    template <class T>
    T* findAbove() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* match = node->component<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    /// Calls `visitor` for this node and all below it that do not await destruction, in document order.
    void visit(const std::function<void(Node&)>& visitor) const;

    // Transform

    /// The pivot's offset from where the anchors put it (without anchors: from the parent's pivot).
    /// Anchors never overwrite it, so an anchored node can be moved and tweened like any other.
    glm::vec2 position() const { return position_; }
    void setPosition(glm::vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    glm::vec2 scale() const { return scale_; }
    void setScale(glm::vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// A second scale, for a button's squash. It only changes the picture, and so fights no tween or hit test.
    void setSquash(glm::vec2 squash) { squash_ = squash; }
    /// Degrees, counter-clockwise; not wrapped.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// From this node's space to its parent's.
    Affine localTransform() const;
    /// From this node's space to the screen's, whose origin is its centre.
    Affine worldTransform() const;
    glm::vec2 toWorld(glm::vec2 local) const;
    glm::vec2 toLocal(glm::vec2 world) const;
    glm::vec2 worldPosition() const { return toWorld({0, 0}); }
    void setWorldPosition(glm::vec2 world);

    // Rectangle

    glm::vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    /// Nodes anchored to this one follow at once.
    void setSize(glm::vec2 size);
    void setWidth(float width) { setSize({width, size_.y}); }
    void setHeight(float height) { setSize({size_.x, height}); }
    /// Where the node's origin lies in its rectangle: (0, 0) bottom left, (1, 1) top right; the centre by default.
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 pivot);
    /// The rectangle in the node's own space.
    Rect rect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
    /// The box around the rectangle on the screen.
    Rect worldRect() const;
    const Anchors& anchors() const { return anchors_; }
    void setAnchors(const Anchors& anchors);
    /// Lays out the labels, rows and grids here and below now, for code that needs their sizes before the frame ends.
    void updateLayout();

    // Look

    /// Multiplies the alpha of everything below. What is invisible gets no input.
    float alpha() const { return tint_.a; }
    void setAlpha(float alpha) { tint_.a = alpha; }
    float effectiveAlpha() const;
    /// Multiplies the colour of everything below. Setting it leaves the alpha alone.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = {tint.r, tint.g, tint.b, tint_.a}; }
    /// Drawing order within the panel, added to the parent's; equal depths are drawn in document order.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

    /// Where a template declared this node ("screens/Example.xml:12"); empty for one made by code.
    std::string_view source() const { return source_; }

private:
    friend class Component;
    friend class DrawOrder;
    friend class Stage;
    friend class TemplateBuilder;

    Node* findNode(std::string_view id, int scope) const;
    void refreshActivity();
    void markActivity(std::vector<Handle<Component>>& affected);
    std::optional<Rect> anchorTarget() const;
    void fit(glm::vec2 size, glm::vec2 pivot);
    void applyAnchors() { fit(size_, pivot_); }
    void applyAnchorsBelow();
    void notifyParent();
    void attachTo(Stage* stage);
    void collectComponents(std::vector<Handle<Component>>& found) const;
    std::unique_ptr<Node> detach();

    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec2 position_{0, 0};
    glm::vec2 anchorOffset_{0, 0};
    glm::vec2 scale_{1, 1};
    glm::vec2 squash_{1, 1};
    glm::vec2 heading_{1, 0};
    float rotation_ = 0;
    glm::vec2 size_{0, 0};
    glm::vec2 pivot_{0.5f, 0.5f};
    Color tint_{1, 1, 1, 1};
    int depth_ = 0;
    bool active_ = true;
    bool activeInTree_ = false;
    bool destroyed_ = false;

    Anchors anchors_;
    std::string name_;
    std::string source_;
    /// The template file that gave this node its id, and the one that describes its inside.
    int scope_ = 0;
    int innerScope_ = 0;
};

} // namespace zovav
