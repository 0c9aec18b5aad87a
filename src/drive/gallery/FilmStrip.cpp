/*
 * Fills a sheet that covers the screen with small captioned pictures of motion. coverScreen makes
 * the sheet and addFrame places a cell on it, and both ways of filling the cells go through these
 * two. record runs the game and keeps its captures before it raises the sheet, while showArmature
 * poses skeletal players at set moments of each clip. poseTime gives those moments both for
 * measuring a clip and for showing it, so the scale fits the very poses pictured.
 */
#include "drive/gallery/FilmStrip.h"

#include "drive/Driver.h"
#include "shell/skeletal/SkeletalFile.h"
#include "shell/skeletal/UISkeletal.h"
#include "stage/Stage.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Texture.h"
#include "stage/widgets/ColorWidget.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Panel.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav::FilmStrip {
namespace {

// Has to stay even: record and the single-clip sheet lay the frames out as two rows of kFrames /
// 2, and with an odd count the last one would fall below the grid.
constexpr int kFrames = 8;
constexpr int kCoverDepth = 100'000;
constexpr Color kNight = Color::rgb(0x1d1233);

/// Draws a part of the screen again as it once was. It keeps the frame's pixels rather than its draw list, whose
/// textures the game may free before the sheet is drawn, as the map's picture behind a closed pop-up.
class Snapshot : public Widget {
public:
    Snapshot(Image frame, const Viewport& viewport, const Rect& area) : frame_(std::move(frame)), area_(area) {
        const glm::vec2 topLeft = viewport.toUnits({0, 0});
        const glm::vec2 bottomRight = viewport.toUnits(viewport.pixelSize());
        screen_ = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    }

    void draw(DrawList& list, const Affine& toWorld, Color) override {
        const float scale = std::min(node().width() / area_.width(), node().height() / area_.height());
        // Made once, at the first draw, since making it moves the pixels out of frame_. The node's
        // size at that moment settles how often they are halved.
        if (!texture_) {
            // Halved to about the size it is drawn at, so that its fine lines are averaged rather than skipped.
            for (float shrink = scale * static_cast<float>(frame_.size().x) / screen_.width(); shrink <= 0.5f;
                 shrink *= 2) {
                frame_ = frame_.halved();
            }
            texture_ = std::make_unique<Texture>(std::move(frame_));
        }
        // Shifts by the scaled centre, so that the middle of the area lands on the node's origin.
        // The whole screen is drawn through this transform, and the clip leaves just the area.
        const Affine transform = toWorld * Affine::from(-area_.center() * scale, 0, {scale, scale});
        list.pushClip(transform.bounds(area_));
        list.addRect(texture_.get(), screen_, {{0, 1}, {1, 0}}, transform, premultiplied({}));
        list.popClip();
    }

private:
    Image frame_;
    std::unique_ptr<Texture> texture_;
    Rect screen_;
    Rect area_;
};

// Takes the middle of each eighth of the clip: for 2 seconds, frame 0 falls at 0.125 and frame 7
// at 1.875. Neither end is pictured, so a looping clip doesn't spend two cells on one pose.
float poseTime(const AnimationData& animation, int frame) {
    return animation.duration * (static_cast<float>(frame) + 0.5f) / kFrames;
}

/// How far from the origin the pictured poses reach.
glm::vec2 reachOf(const SkeletalFile& file, const AnimationData& animation) {
    // Half the canvas is the least reach, so a clip with small poses isn't blown up to fill its
    // cell.
    glm::vec2 reach = file.armatureData().canvas / 2.0f;
    Armature armature = UISkeletalManager::buildArmature(file);
    for (int frame = 0; frame < kFrames; ++frame) {
        armature.setPose(&animation, poseTime(animation, frame));
        for (const Vertex& vertex : armature.vertices()) {
            reach = {std::max(reach.x, std::abs(vertex.position.x)), std::max(reach.y, std::abs(vertex.position.y))};
        }
    }
    return reach;
}

} // namespace

Node& addFrame(Node& sheet, int index, glm::ivec2 grid, const std::string& caption, Color board) {
    const glm::vec2 cell = sheet.size() / glm::vec2(grid);
    // Indices run from the top but y grows upwards: in a 4 by 2 grid, index 5 gives column 1 and
    // row 0, the bottom one.
    const glm::vec2 place{index % grid.x, grid.y - 1 - index / grid.x};
    Node& frame = sheet.addChild();
    frame.setSize(cell - 6.0f);
    frame.setPosition(sheet.rect().min + (place + 0.5f) * cell);
    frame.add<ColorWidget>().setColor(board);
    frame.add<Mask>();

    auto& label = frame.addChild().add<Label>();
    label.node().setY(frame.rect().min.y + 16);
    label.node().setDepth(1);
    label.setFontSize(22);
    label.setOutline(3, kNight);
    label.setText(caption);
    return frame;
}

Node& coverScreen(Driver& driver, std::string_view background) {
    driver.waitUntilLoaded();
    Node& cover = Stage::Instance().root().addChild();
    cover.setSize(Stage::Instance().screenSize());
    cover.add<Panel>().setDepth(kCoverDepth);
    cover.add<ColorWidget>().setColor(kNight);
    auto& picture = cover.add<SpriteWidget>();
    picture.setMode(SpriteWidget::Mode::Cover);
    picture.setSprite(background);
    return cover;
}

void record(Driver& driver, const Rect& area, float start, float interval) {
    std::vector<std::unique_ptr<Snapshot>> snapshots;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The first wait leads up to `start` and the later ones are the gaps, which matches the
        // captions: 0.5 and 0.2 give 0.50 s to 1.90 s.
        driver.runSeconds(frame == 0 ? start : interval);
        snapshots.push_back(std::make_unique<Snapshot>(driver.capture(), driver.game().viewport(), area));
    }
    // Raised after the last capture, or the sheet itself would be in the pictures.
    Node& sheet = coverScreen(driver);
    // Twice the usual depth puts the sheet in front of a cover that coverScreen made earlier.
    sheet.component<Panel>()->setDepth(2 * kCoverDepth);
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::string caption = fmt::format("{:.2f} s", start + static_cast<float>(frame) * interval);
        addFrame(sheet, frame, {kFrames / 2, 2}, caption).addComponent(std::move(snapshots[frame]));
    }
}

void showArmature(Driver& driver, std::string_view armature) {
    Node& sheet = coverScreen(driver);
    const SkeletalFile* file = UISkeletalManager::Instance().find(armature);
    if (!file) {
        throw ScriptFailure(fmt::format("there is no armature '{}'", armature));
    }
    const ArmatureData& data = file->armatureData();
    const int clips = static_cast<int>(data.animations.size());
    // A single clip is split over two rows for larger cells; otherwise each clip has a row of
    // eight. Without clips the grid has no rows, but the loop below then never divides by it.
    const glm::ivec2 grid = clips == 1 ? glm::ivec2(kFrames / 2, 2) : glm::ivec2(kFrames, clips);
    int index = 0;
    for (const AnimationData& animation : data.animations) {
        const glm::vec2 reach = reachOf(*file, animation);
        for (int frame = 0; frame < kFrames; ++frame) {
            const float time = poseTime(animation, frame);
            Node& cell = addFrame(sheet, index++, grid, fmt::format("{} {:.2f}", animation.name, time));
            // The scale at which the reach just fits, for each direction. A 200 by 300 cell and a
            // reach of 400 by 300 give 0.25 and 0.5, and the smaller one keeps the whole pose
            // inside.
            const glm::vec2 room = cell.size() / (2.0f * reach);
            auto& player = cell.addChild().add<UISkeletal>();
            player.node().setSize(data.canvas * std::min(room.x, room.y));
            player.showPose({file, animation.name}, time);
        }
    }
}

} // namespace zovav::FilmStrip
