#pragma once

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

#include <string>
#include <vector>

namespace zovav {

/// What all pop-ups share.
class PopUps : public Singleton<PopUps> {
public:
    /// Whether a pop-up is loading, so that another request would be dropped.
    bool isPending() const { return isPending_; }

    /// Raised with the template's name when a pop-up starts to load.
    Signal<std::string> signalOnRequested;

private:
    friend class PopUp;

    bool isPending_ = false;
    std::vector<Handle<Object>> withSnapshots_;
};

} // namespace zovav
