#pragma once

#include "framework/core/Routine.h"
#include "shell/skeletal/UISkeletal.h"

namespace zovav {

/// One of the family in the hub's garden, who stands about and now and then waves or chats.
class GardenFigure : public Component {
public:
    /// Greets the arriving player, with a cheer after a win.
    void welcome(bool hasJustWonLevel);

protected:
    /// Attributes: `who`, the armature; `delay`, the seconds before the greeting.
    void configure(Attributes& attributes) override;

private:
    Routine live(bool hasJustWonLevel);
    Routine play(std::string clip, int times);

    Bound<UISkeletal> figure_{this, "figure"};
    std::string who_;
    float delay_ = 0;
    bool isPlaying_ = false;
};

} // namespace zovav
