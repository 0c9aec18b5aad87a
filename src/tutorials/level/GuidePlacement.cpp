#include "tutorials/level/GuidePlacement.h"

#include "level/scene/BoosterPanel.h"
#include "level/scene/LevelScene.h"
#include "level/scene/ScorePanel.h"
#include "level/scene/SettingsPanel.h"
#include "match3/presentation/BasicAnimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zovav {
namespace {

/// Any smaller, and her text reads smaller than a pop-up's.
constexpr std::array<float, 2> kScales{1.0f, 0.86f};
/// Of a unit of area covered: what is shown, the aims and the moves, the board, the boosters. The boosters take no
/// taps while a step is shown, but for the one that it shows: she covers them rather than a piece, but rather
/// covers the darkened board than them.
constexpr double kShownWeight = 100000;
constexpr double kPanelWeight = 10000;
constexpr double kBoosterWeight = 10;
/// A step that shows cells is about the board, and what it tells of often lies around them: she keeps off every
/// piece where the screen leaves her room. A step that shows a button or the aims leaves the board darkened, and
/// the small skip button had better lie over its top row than over the moves.
constexpr double kBoardWeight = 100;
constexpr double kDarkBoardWeight = 1;
/// A step smaller weighs as much as covering a twentieth of a piece, or some six cells of the darkened board: she
/// would rather shrink, once, than hide a piece.
constexpr double kShrinkCost = 60000;
constexpr float kStep = 12;

double area(const Rect& a, const Rect& b) {
    const Rect common = a.intersected(b);
    return common.isEmpty() ? 0.0 : double(common.width()) * common.height();
}

/// The rectangle of `part` in `frame`'s units, whatever the scale of the nodes between them.
Rect boundsIn(const Node& part, const Node& frame) {
    const Rect local = part.rect();
    Rect bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec2 corner :
         {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)}) {
        const glm::vec2 point = frame.toLocal(part.toWorld(corner));
        bounds = bounds.united({point, point});
    }
    return bounds;
}

Rect moved(const Rect& box, glm::vec2 offset, float scale = 1) {
    return {box.min * scale + offset, box.max * scale + offset};
}

/// The offsets, `kStep` apart, that keep a box from `boxLow` to `boxHigh` between `low` and `high`: both ends, and
/// `also` if it is between them.
std::vector<float> offsets(float boxLow, float boxHigh, float low, float high, std::optional<float> also = {}) {
    std::vector<float> all;
    const float first = low - boxLow;
    const float last = std::max(first, high - boxHigh);
    for (float offset = first; offset < last; offset += kStep) {
        all.push_back(offset);
    }
    all.push_back(last);
    if (also && *also > first && *also < last) {
        all.push_back(*also);
    }
    return all;
}

} // namespace

Rect cellArea(const BasicAnimation& board, Point cell) {
    return {board.tablePointToRealWorldSpace(cell.toVector() - 0.5f),
            board.tablePointToRealWorldSpace(cell.toVector() + 0.5f)};
}

double GuidePlacement::Areas::cost(const Rect& box, double boardWeight) const {
    double cost = boardWeight * area(box, board);
    for (const Rect& rect : shown) {
        cost += kShownWeight * area(box, rect);
    }
    for (const Rect& rect : panels) {
        cost += kPanelWeight * area(box, rect);
    }
    for (const Rect& rect : boosters) {
        cost += kBoosterWeight * area(box, rect);
    }
    return cost;
}

void GuidePlacement::onUpdate(float /*seconds*/) {
    if (node().size() != placedFor_ || bubbleSize() != placedBubble_) {
        place();
    }
}

glm::vec2 GuidePlacement::bubbleSize() const {
    const TutorialGirl* guide = tutorial_.content->girl();
    return guide && guide->plate ? guide->plate->size() : glm::vec2{};
}

GuidePlacement::Areas GuidePlacement::areas() const {
    Areas areas{.shown = shown_ ? shown_() : std::vector<Rect>{}, .board = cellsArea()};
    if (const Node& pointer = tutorial_.content->tutorialArrow->node(); pointer.isActive()) {
        areas.shown.push_back(pointer.worldRect());
    }
    const ScorePanel& panel = *scene_.panel;
    for (const Node* part : {panel.aims->node().findNode("ordersFrame"), &*panel.movesSprite}) {
        if (part && part->isActiveInTree()) {
            areas.panels.push_back(part->worldRect());
        }
    }
    for (const Booster booster : {Booster::Bomb, Booster::Stripes}) {
        if (const BoosterButton* button = scene_.boosterPanel->getBoosterButton(booster)) {
            areas.boosters.push_back(button->node().worldRect());
        }
    }
    // The settings' button, which takes no taps meanwhile either, weighs as a booster.
    if (const Node* settings = scene_.settingsPanel->node().findNode("openButton");
        settings && settings->isActiveInTree()) {
        areas.boosters.push_back(settings->worldRect());
    }
    return areas;
}

// The board's node is square, and wider or taller than most boards.
Rect GuidePlacement::cellsArea() const {
    const BasicAnimation& board = *scene_.animation;
    const std::vector<Point> cells = scene_.boosterPanel->getPointsEligibleForBooster();
    if (cells.empty()) {
        return board.node().worldRect();
    }
    Rect all = cellArea(board, cells.front());
    for (const Point cell : cells) {
        all = all.united(cellArea(board, cell));
    }
    return all;
}

void GuidePlacement::place() {
    placedFor_ = node().size();
    placedBubble_ = bubbleSize();
    Areas all = areas();
    placeSkipButton(all);
    placeGuide(all);
}

void GuidePlacement::placeSkipButton(Areas& areas) {
    Node& skip = tutorial_.content->skipButton->node();
    if (!skip.isActive()) {
        return;
    }
    // Along the top edge from the left corner, at the height and margin that the template gives it.
    tutorial_.content->placeSkipButton(true);
    if (!skipHomeX_) {
        skipHomeX_ = skip.position().x;
    }
    skip.setX(*skipHomeX_);
    const Rect screen = tutorial_.content->node().worldRect();
    const Rect corner = moved(skip.rect(), skip.worldPosition());
    const float margin = corner.min.x - screen.min.x;
    float bestX = 0;
    double best = INFINITY;
    for (const float x : offsets(corner.min.x, corner.max.x, corner.min.x, screen.max.x - margin)) {
        if (const double cost = areas.cost(moved(corner, {x, 0}), kDarkBoardWeight) + x; cost < best) {
            best = cost;
            bestX = x;
        }
    }
    skip.setX(*skipHomeX_ + bestX);
    areas.shown.push_back(moved(corner, {bestX, 0}));
}

void GuidePlacement::placeGuide(const Areas& areas) {
    const TutorialGirl* guide = tutorial_.content->girl();
    if (!guide || guide->node().scale().x == 0) {
        return;
    }
    const Node& girl = guide->node();
    Node& place = *tutorial_.content->girlPlace;
    if (!home_) {
        home_ = place.position();
    }
    // Her parts in the place's units: the place's scale and offset are what is chosen.
    std::vector<Rect> parts;
    const glm::vec2 origin = place.toLocal(girl.worldPosition());
    for (const Node* part : {girl.findNode("figure"), girl.findNode("plate"), girl.findNode("continueButton")}) {
        if (part && part->isActive()) {
            parts.push_back(moved(boundsIn(*part, girl), origin));
        }
    }
    if (parts.empty()) {
        return;
    }
    Rect all = parts.front();
    for (const Rect& part : parts) {
        all = all.united(part);
    }
    // Where the place's own offset is zero, and so her full-size home.
    const glm::vec2 zero = place.worldPosition() - place.position();
    const Rect whole = tutorial_.content->node().worldRect();
    const Rect screen{whole.min + TutorialContent::EDGE_MARGIN, whole.max - TutorialContent::EDGE_MARGIN};
    const float halfWidth = whole.width() / 2;
    // Shrunk, she keeps to the edge at which she stands.
    const float edge = -std::copysign(halfWidth, girl.position().x);

    // From 16:9 on the screen mostly leaves her room beside the board, and she keeps off its pieces where it does,
    // whatever the step shows.
    const bool roomy = whole.width() > whole.height() * ROOMY_ASPECT;
    const double boardWeight = showsCells_ || roomy ? kBoardWeight : kDarkBoardWeight;
    double best = INFINITY;
    float bestScale = 1;
    glm::vec2 bestOffset = *home_;
    for (const float scale : kScales) {
        const glm::vec2 homeOffset{home_->x + edge * (1 - scale), home_->y};
        const Rect box = moved(all, zero, scale);
        for (const float x : offsets(box.min.x, box.max.x, screen.min.x, screen.max.x, homeOffset.x)) {
            for (const float y : offsets(box.min.y, box.max.y, screen.min.y, screen.max.y, homeOffset.y)) {
                double cost = (1 - scale) / (kScales.front() - kScales.back()) * kShrinkCost +
                              std::abs(x - homeOffset.x) + std::abs(y - homeOffset.y);
                for (const Rect& part : parts) {
                    cost += areas.cost(moved(part, zero + glm::vec2(x, y), scale), boardWeight);
                }
                if (cost < best) {
                    best = cost;
                    bestScale = scale;
                    bestOffset = {x, y};
                }
            }
        }
    }
    place.setScale(bestScale);
    place.setPosition(bestOffset);
    pointAt(areas, zero.x + bestOffset.x + all.center().x * bestScale);
}

void GuidePlacement::pointAt(const Areas& areas, float guideX) {
    TutorialGirl& guide = *tutorial_.content->girl();
    if (areas.shown.empty()) {
        return;
    }
    // The first of them is what the step is about; the skip button comes last.
    const float target = areas.shown.front().center().x;
    if ((target > guideX) != guide.pointsRight()) {
        guide.mirror();
    }
}

} // namespace zovav
