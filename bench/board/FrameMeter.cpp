#include "FrameMeter.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "stage/draw/DrawList.h"

namespace zovav {
namespace {

/// The processor time of this thread alone, which leaves out the other programs of a busy machine.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The area of all triangles, in screens: what a software renderer pays for, however busy the machine is.
double overdraw(const DrawList& list) {
    double area = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        for (std::size_t index = 0; index < batch.indices.size(); index += 3) {
            const glm::vec2 corner = batch.vertices[batch.indices[index]].position;
            const Affine triangle{batch.vertices[batch.indices[index + 1]].position - corner,
                                  batch.vertices[batch.indices[index + 2]].position - corner};
            area += std::abs(triangle.determinant()) / 2;
        }
    }
    return area / (list.viewport().size().x * list.viewport().size().y);
}

} // namespace

void FrameMeter::restart() {
    frames_.clear();
}

void FrameMeter::beginFrame() {
    wallStart_ = wallMilliseconds();
    cpuStart_ = threadMilliseconds();
}

void FrameMeter::endFrame(const DrawList& list) {
    Frame frame{.cpuMs = threadMilliseconds() - cpuStart_};
    renderer_.present(list);
    // Reading a pixel back waits until the frame has really been drawn.
    renderer_.gpu().read({{0, 0}, {1, 1}});
    frame.wallMs = wallMilliseconds() - wallStart_;
    frame.overdraw = overdraw(list);
    frame.drawCalls = static_cast<double>(list.batches().size());
    frames_.push_back(frame);
}

void FrameMeter::report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "frames"] = static_cast<double>(frames_.size());
    state.counters[prefix + "frame_cpu_ms_p99"] = percentile(&Frame::cpuMs, 0.99);
    state.counters[prefix + "frame_ms_p50"] = percentile(&Frame::wallMs, 0.5);
    state.counters[prefix + "frame_ms_p99"] = percentile(&Frame::wallMs, 0.99);
    state.counters[prefix + "frame_overdraw_p99"] = percentile(&Frame::overdraw, 0.99);
    state.counters[prefix + "draw_calls_max"] = percentile(&Frame::drawCalls, 1);
}

double FrameMeter::percentile(double Frame::*figure, double share) const {
    std::vector<Frame> sorted = frames_;
    std::ranges::sort(sorted, {}, figure);
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))].*figure;
}

} // namespace zovav
