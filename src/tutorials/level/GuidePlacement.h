#pragma once

#include "shell/tutorial/Tutorial.h"

namespace zovav {

/// Keeps a level tutorial's guide beside the board: on a narrow screen she shrinks towards her edge. The skip button
/// stays top left, clear of the moves in the other corner; she stands at mid-height when on the left.
class GuidePlacement : public Component {
public:
    explicit GuidePlacement(Tutorial& tutorial) : tutorial_(tutorial) {}

protected:
    void onStart() override;
    void onResize() override { place(); }

private:
    void place();

    Tutorial& tutorial_;
};

} // namespace zovav
