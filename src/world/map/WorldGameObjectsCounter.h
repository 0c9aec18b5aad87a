#pragma once

#include "stage/Component.h"

#include <string>

namespace zovav {

class WorldRenderer;

/// How many of the map's nodes are shown, of all it has, counted once a second: on the map renderer's node of a debug
/// build, for the test panel to show. Elsewhere it switches itself off.
class WorldGameObjectsCounter : public Component {
public:
    /// The one that is counting, or null.
    static const WorldGameObjectsCounter* counting();

    int visibleAmount() const { return visibleAmount_; }
    int totalAmount() const { return totalAmount_; }
    /// "visible/total".
    std::string text() const;

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate(float seconds) override;
    void onDisable() override;

private:
    void count();

    Handle<WorldRenderer> worldRenderer_;
    float untilCount_ = 0;
    int visibleAmount_ = 0;
    int totalAmount_ = 0;
};

} // namespace zovav
