#pragma once

#include "platform/media/Gpu.h"
#include "platform/media/InputEvent.h"
#include "stage/draw/Color.h"
#include "stage/draw/Rect.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

class DrawList;
class Texture;

/// The immediate-mode controls of the debug tools: each call draws a control anew and tells at once whether it was
/// pressed or changed. Positions and sizes are window pixels from the top left corner. One pass is `beginPass`, the
/// controls, `endPass`; `draw` puts the last pass into the frame's draw list.
class ImmediateGui {
public:
    /// Only one exists at a time.
    ImmediateGui();
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    /// Queues an event of the window for the next passes, which take one press or release each.
    void feed(const InputEvent& event);

    void beginPass(glm::ivec2 pixelSize, float seconds, float textSize);
    void endPass();
    /// The text size of this pass.
    float textSize() const { return textSize_; }
    /// The triangles of the last pass, over whatever the list holds.
    void draw(DrawList& list) const;

    /// A window at a fixed place, on top of those begun before it; `onTop` keeps it above the others.
    void beginWindow(std::string_view title, int id, const Rect& area, bool onTop = false);
    /// A frameless window that holds one control; one that takes no input lets the pointer through and never takes the
    /// focus.
    void beginBareWindow(std::string_view id, const Rect& area, bool takesInput = true);
    void endWindow();

    /// A scrolled area in the window. Dragging the pointer over it scrolls it, as a finger would.
    void beginScroll(glm::vec2 size, float& scrollY);
    void endScroll();
    /// Controls placed side by side until `endRow`.
    void beginRow();
    void endRow();
    void sameLine();
    /// Tells apart controls of the same text until the matching `popId`.
    void pushId(int id);
    void popId();
    void space(float height);

    /// A width of 0 fits the text; a negative one fills the line.
    bool button(std::string_view label, glm::vec2 size);
    void label(std::string_view text, float scale, Color color);
    /// Whether the text changed.
    bool textField(std::string_view id, std::string& text, float width);
    bool textArea(std::string_view id, std::string& text);

    /// Where the control with that text was last drawn, the last if there are several: the deepest of a menu.
    std::optional<Rect> placeOf(std::string_view label) const;

private:
    struct Part {
        Rect clip;
        unsigned firstIndex = 0;
        unsigned count = 0;
        Texture* texture = nullptr;
    };

    void applyInput();
    void remember(std::string_view label);

    struct Context;
    std::unique_ptr<Context> context_;
    std::unique_ptr<Texture> font_;
    std::deque<InputEvent> pending_;
    std::vector<int> keysToRelease_;
    float fontSize_ = 32;
    float textSize_ = 14;
    std::map<std::string, Rect, std::less<>> places_;
    std::map<std::string, Rect, std::less<>> lastPlaces_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Part> parts_;
    int rowDepth_ = 0;
};

} // namespace zovav
