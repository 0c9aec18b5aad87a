#pragma once

#include "platform/media/InputEvent.h"

namespace zovav {

class DrawList;

/// Something drawn over the whole stage that sees the input first, as the test panel of a debug build does.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// True when it keeps the event, which then reaches no collider or text input.
    virtual bool takeInput(const InputEvent& event) = 0;
    /// Appends its triangles after the whole tree's.
    virtual void drawOver(DrawList& list) = 0;
};

} // namespace zovav
