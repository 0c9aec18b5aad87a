/*
 * Compares a frame made by the stage with a floor: the same triangles handed straight to the Gpu
 * object. Each iteration steps a stage of 400 drifting sprites and 30 labels, draws it into a list
 * and presents it, then turns that very list into bare calls, which are timed on their own. The
 * ratio of the two medians shows what the stage and renderer add to plain drawing.
 */
#include "framework/core/Threads.h"
#include "platform/media/Window.h"
#include "stage/Stage.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Renderer.h"
#include "stage/draw/Texture.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>
#include <glm/common.hpp>

namespace zovav {
namespace {

constexpr int kSpriteCount = 400;
constexpr int kLabelCount = 30;
constexpr int kFrameCount = 400;
constexpr float kFrameSeconds = 1.0f / 60;

/// Circles, turns and changes its depth every frame, as a board's pieces may.
class Drifter : public Component {
public:
    Drifter(glm::vec2 home, float phase) : home_(home), time_(phase) {}

private:
    void onUpdate(float seconds) override {
        time_ += seconds;
        // A circle of radius 40 takes 2 pi, about 6.28, seconds; 400 frames of 1/60 second come to
        // 6.67, a little over one turn.
        node().setPosition(home_ + 40.0f * glm::vec2(std::cos(time_), std::sin(time_)));
        node().setRotation(time_ * 30);
        node().setDepth(static_cast<int>(node().position().y));
    }

    glm::vec2 home_;
    float time_;
};

void fillStage(Node& root) {
    const char* const pictures[] = {"ui/coin", "ui/crystal", "ui/life", "ui/star"};
    for (int i = 0; i < kSpriteCount; ++i) {
        Node& node = root.addChild();
        node.setSize({100, 100});
        node.add<SpriteWidget>().setSprite(pictures[i % 4]);
        // 25 columns and 16 rows, with homes from (-840, -450) to (840, 450). The steps of 70 and
        // 60 are smaller than the nodes' 100, so neighbours overlap. The index serves as the
        // phase, which spreads the starting angles.
        node.add<Drifter>(glm::vec2(i % 25 * 70 - 840, i / 25 * 60 - 450), static_cast<float>(i));
    }
    for (int i = 0; i < kLabelCount; ++i) {
        Node& node = root.addChild();
        node.setPosition(glm::vec2(i % 5 * 360 - 720, i / 5 * 160 - 400));
        // Drifters reach a depth of 450 + 40 = 490 at most, so the labels never sort in among
        // them.
        node.setDepth(1000);
        auto& label = node.add<Label>();
        label.setText("Level " + std::to_string(100 + i));
        label.setOutline(4, Color::black());
    }
}

/// A frame's triangles, ready to go to SDL as they are.
struct BareCall {
    GpuTexture* texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

std::vector<BareCall> bareCalls(const DrawList& list, Gpu& gpu) {
    std::vector<BareCall> calls;
    for (const DrawList::Batch& batch : list.batches()) {
        // The vertices are copied, so converting them to pixels leaves the list as it was. A batch
        // without a texture keeps a null one.
        BareCall call{batch.texture ? batch.texture->upload(gpu) : nullptr, batch.vertices, batch.indices};
        for (Vertex& vertex : call.vertices) {
            vertex.position = list.viewport().toPixels(vertex.position);
            vertex.uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so the caller's samples keep their order. There must be at least one; 400 values
// give index 200, the upper of the two middle ones.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void frameOverFloor(benchmark::State& state) {
    Window window({.title = "Benchmark", .offscreen = true});
    Renderer renderer(window);
    Gpu& gpu = renderer.gpu();
    Stage& stage = Stage::Instance();
    fillStage(stage.root());
    // Reading a pixel back waits until the frame has really been drawn.
    const auto finish = [&gpu] { gpu.read({{0, 0}, {1, 1}}); };

    DrawList list;
    std::vector<double> stageTimes;
    std::vector<double> frameTimes;
    std::vector<double> floorTimes;
    // The two take turns frame by frame, so that a busy machine slows both alike.
    for ([[maybe_unused]] auto iteration : state) {
        frameTimes.push_back(millisecondsOf([&] {
            // Timed within the frame's own timing, so each frame time includes its stage time.
            stageTimes.push_back(millisecondsOf([&] {
                stage.step(kFrameSeconds);
                list.reset(stage.viewport());
                stage.draw(list);
            }));
            renderer.present(list);
            finish();
        }));
        // Built outside both timings, so that the floor does not pay for the conversion.
        const std::vector<BareCall> calls = bareCalls(list, gpu);
        floorTimes.push_back(millisecondsOf([&] {
            gpu.clear({0, 0, 0, 255});
            for (const BareCall& call : calls) {
                gpu.draw(call.texture, call.vertices, call.indices);
            }
            gpu.present();
            finish();
        }));
    }
    state.counters["frame_over_floor"] = median(frameTimes) / median(floorTimes);
    state.counters["frame_ms"] = median(frameTimes);
    state.counters["frame_stage_ms"] = median(stageTimes);
    // The list is reset every iteration, so this counts the last frame alone.
    state.counters["frame_draw_calls"] = static_cast<double>(list.batches().size());
    resetProcessState();
}

BENCHMARK(frameOverFloor)->Iterations(kFrameCount)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zovav
