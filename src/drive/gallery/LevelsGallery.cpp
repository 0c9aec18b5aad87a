/*
 * Lays out the shipped levels' opening boards on sheets of 18, six across and three down, with one
 * gallery entry for each sheet. Registering only works out the number ranges; the levels are
 * loaded and drawn when an entry is run.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/gallery/FilmStrip.h"
#include "level/GeneratedScore.h"
#include "match3/preview/BoardPreview.h"
#include "match3/solver/LevelFiles.h"
#include "stage/widgets/Label.h"

namespace zovav {
namespace {

constexpr int kColumns = 6;
constexpr int kRows = 3;
constexpr glm::vec2 kTile{318, 356};
constexpr float kBoardScale = 0.3f;

void showSheet(Driver& driver, int first, int last) {
    Node& sheet = FilmStrip::coverScreen(driver);
    for (const ExtendedLevelInfo& level : loadShippedLevels(parseLevelNumbers(fmt::format("{}-{}", first, last)))) {
        const LevelInfo& info = *level.levelInfo;
        // Taken from the level's number, not from a loop counter, so a number without a level
        // would leave its tile empty.
        const int index = info.levelId - first;
        const int row = index / kColumns;
        // Counts tiles from the middle of the sheet: index 0 lands at (-2.5, 1) and index 17 at
        // (2.5, -1).
        const glm::vec2 place{index % kColumns - (kColumns - 1) / 2.0f, (kRows - 1) / 2.0f - row};
        Node& board = sheet.addChild();
        board.setPosition(place * kTile + glm::vec2(0, 16));
        board.setScale(kBoardScale);
        BoardPreview::create(board, info.json(), {});

        Node& caption = sheet.addChild();
        caption.setPosition(place * kTile - glm::vec2(0, 154));
        caption.setDepth(1);
        auto& label = caption.add<Label>();
        label.setFontSize(19);
        label.setText(fmt::format("{} {} ({})", info.levelId, info.json().getString("motif").value_or(""), info.moves));
    }
}

} // namespace

/// Contact sheets of the opening boards, named after their first level, as in "levels/0019".
void addLevelsGallery(Gallery& gallery) {
    const int levelCount = GeneratedScore::Collections().back().lastLevel;
    for (int first = 1; first <= levelCount; first += kColumns * kRows) {
        // The last sheet may be short: 40 levels would give 1-18, 19-36 and 37-40.
        const int last = std::min(first + kColumns * kRows - 1, levelCount);
        const auto open = [first, last](Driver& driver) { showSheet(driver, first, last); };
        Gallery::Entry& entry = gallery.add(fmt::format("levels/{:04}", first), open);
        entry.seconds = 0.3f;
        entry.isOnRequest = true;
    }
}

} // namespace zovav
