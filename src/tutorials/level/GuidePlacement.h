#pragma once

#include "shell/tutorial/Tutorial.h"

namespace zovav {

/// Keeps a level tutorial's guide beside the board: on a narrow screen she shrinks towards her edge.
class GuidePlacement : public Component {
public:
    explicit GuidePlacement(Tutorial& tutorial) : tutorial_(tutorial) {}

protected:
    void onStart() override { place(); }
    void onResize() override { place(); }

private:
    void place();

    Tutorial& tutorial_;
};

} // namespace zovav
