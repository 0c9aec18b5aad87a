#pragma once

#include <string>
#include <vector>

#include "platform/media/Window.h"
#include "stage/draw/Renderer.h"

namespace benchmark {
class State;
}

namespace zovav {

/// Draws frames at 1280x720 on the real renderer, and keeps what each cost.
class FrameMeter {
public:
    /// Forgets the frames so far.
    void restart();

    void beginFrame();
    void endFrame(const DrawList& list);

    /// Each figure's name begins with `prefix`.
    void report(benchmark::State& state, const std::string& prefix) const;

private:
    struct Frame {
        double cpuMs = 0;
        double wallMs = 0;
        double overdraw = 0;
        double drawCalls = 0;
    };

    double percentile(double Frame::*figure, double share) const;

    Window window_{{.title = "Benchmark", .offscreen = true}};
    Renderer renderer_{window_};
    std::vector<Frame> frames_;
    double cpuStart_ = 0;
    double wallStart_ = 0;
};

} // namespace zovav
