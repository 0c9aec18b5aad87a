#pragma once

#include "stage/Component.h"

namespace zovav {

/// A scene or a pop-up: the root of a template that lies on the stage at a depth of its own.
class ISceneLayer : public Component {
public:
    int myDepth() const { return myDepth_; }

    /// The back key (Escape on a desktop): closes the layer as its close button would, where it has one. Whether it
    /// did.
    virtual bool closeOnBack() { return false; }

protected:
    /// Puts the layer above everything opened so far.
    void takeNextDepth();

private:
    int myDepth_ = 20;
};

} // namespace zovav
