// Every blocker and special piece: sheets of their states, and film strips of what hits do to them.

#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/gallery/FilmStrip.h"
#include "match3/preview/BoardPreview.h"
#include "match3/preview/PieceSketch.h"

namespace zovav {
namespace {

using Rows = std::vector<std::string>;
using Pieces = std::vector<PieceSketch>;

// The side of a board cell, used to widen the filmed area around a board.
constexpr float kCell = 108;

/// Between a sheet's frame and the screen's edges.
constexpr float kMargin = 24;

// Draws the rows as a level, adds the pieces to it and returns the board once it is at rest, so
// that a film can tap it at once.
BoardPreview& showPieces(Driver& driver, const Rows& rows, const Pieces& pieces) {
    JSONObject level = BoardPreview::sketchLevel(rows);
    for (const PieceSketch& piece : pieces) {
        // The pieces go into the level's JSON, so this has to be done before the preview is
        // created from it.
        piece.addTo(level);
    }
    Node& screen = FilmStrip::coverScreen(driver, "backgrounds/level-2");
    Node& place = screen.addChild();
    BoardPreview& board = BoardPreview::create(place, level, {});
    // Sheets are wider than any level: on a narrow screen they shrink, frame and all.
    const glm::vec2 room = (screen.size() - 2 * kMargin) / board.animation().framedSize();
    // The tighter direction decides, and 1 is the limit, so small boards are never enlarged. Room
    // of 0.8 across and 1.3 down gives a scale of 0.8.
    place.setScale(std::min({room.x, room.y, 1.0f}));
    // Frames are run first, so that the wait does not judge a board that has had no update yet.
    driver.runFrames();
    driver.waitUntil("the board to settle", [&board] { return !board.isPlaying(); });
    return board;
}

/// One kind in each of these counts.
struct States {
    std::string_view kind;
    int first = 1;
    // Starts out equal to first, which must therefore stay declared above it. So {"Beton", 1, 3}
    // means counts 1, 2 and 3, {"UnknownColorLayer", 8} means 8 alone, and {"JellyCreator"} means
    // 1.
    int last = first;
};

// In cells. It is both the page that layOut fills and the size of the blank board under each
// sheet.
constexpr Point kSheetSize{16, 9};

/// Sets the pieces like words on a page, from the top left.
Pieces layOut(const std::vector<States>& sheet) {
    Pieces pieces;
    // The top left corner of the next piece. Heights count from the bottom, so it starts at 9 and
    // goes down.
    Point corner{0, kSheetSize.y};
    int lineHeight = 0;
    for (const States& states : sheet) {
        for (int count = states.first; count <= states.last; ++count) {
            const Point size = PieceSketch{states.kind, count}.size();
            if (corner.x + size.x > kSheetSize.x) {
                // Steps down by the tallest piece of the finished line and resets that height for
                // the new one. A piece two cells wide at x 15 would reach 17 and wraps, while one
                // that ends exactly at 16 stays.
                corner = {0, corner.y - std::exchange(lineHeight, 0)};
            }
            // A piece is placed by its bottom left cell, hence its height is taken off the corner.
            pieces.push_back({states.kind, count, {corner.x, corner.y - size.y}});
            corner.x += size.x;
            lineHeight = std::max(lineHeight, size.y);
        }
    }
    return pieces;
}

/// Each joining kind as a block of three by three, a row, a column and a single cell: all sixteen ways to join.
Pieces joinedShapes(const std::vector<States>& kinds) {
    Pieces pieces;
    for (int index = 0; const States& states : kinds) {
        // Walks a field of five by five. Leaving out column 3 and row 3 keeps 16 cells: the block
        // at 0 to 2, a column at x 4, a row at y 4 and the single cell at (4, 4).
        for (int cell = 0; cell < 25; ++cell) {
            const Point point{cell % 5, cell / 5};
            if (point.x != 3 && point.y != 3) {
                // The counts change along the diagonals. With 1 to 5, cell (2, 2) gets 5 and cell
                // (4, 4) wraps round to 4. A kind with a single count always gets that one.
                const int count = states.first + (point.x + point.y) % (states.last - states.first + 1);
                // Each kind moves five cells to the right, so the third starts at x 10 and ends at
                // 14, inside the 16 columns.
                pieces.push_back({states.kind, count, point + Point{index * 5, 2}});
            }
        }
        ++index;
    }
    return pieces;
}

// Takes a function rather than a list, so the pieces are laid out only when the entry is run.
void addSheet(Gallery& gallery, const std::string& name, std::function<Pieces()> pieces) {
    gallery.add("pieces/" + name, [pieces = std::move(pieces)](Driver& driver) {
        std::string row;
        for (int column = 0; column < kSheetSize.x; ++column) {
            row += "?. ";
        }
        // The parentheses matter: they make nine copies of the row of sixteen blank cells.
        showPieces(driver, Rows(kSheetSize.y, row), pieces());
    });
}

// clang-format off
void addSheets(Gallery& gallery) {
    // The order here is the order on the page. A kind with a gap in its counts takes two entries,
    // as UnknownColorLayer does for 1 to 6 and 8. The wall bombs try numbers of one, two and three
    // digits.
    addSheet(gallery, "Small", [] { return layOut({
        {"Beton", 1, 3}, {"GreenBeton", 1, 3}, {"YellowBeton", 1, 3}, {"VioletBeton", 1, 3}, {"OrangeBeton", 1, 3},
        {"RedBeton", 1, 3}, {"BlueBeton", 1, 3}, {"RockBeton", 1, 3}, {"CellCover", 1, 2}, {"Grate", 1, 2},
        {"Jelly", 1, 2}, {"DarkJellyLayer", 1, 2}, {"JellyCreator"}, {"LayerHoney"}, {"Chocolate", 1, 2},
        {"UnknownColorLayer", 1, 6}, {"UnknownColorLayer", 8}, {"HiddenAnimal", 1, 2}, {"FilledCaseLayer"},
        {"Collect2Creator"}, {"DirectFruitCreator"}, {"BirdCreator"}, {"GreenWallBomb", 1}, {"YellowWallBomb", 8},
        {"VioletWallBomb", 12}, {"OrangeWallBomb", 25}, {"RedWallBomb", 40}, {"BlueWallBomb", 100},
        {"Collect1"}, {"Collect2"}, {"FruitBee", 0, 7}, {"DarkJellyFruit"}, {"MoveDown1"}, {"Climber"}, {"Shell", 1, 3},
        {"ShellTwo", 1, 3}, {"ShellThree", 1, 4}, {"BlackShell", 1, 3}, {"RockFruitFeature"}, {"Diamond", 1, 2},
        {"BreakingCollect", 1, 2}, {"FilledCaseFruit"}, {"AnyColorFruit", 1, 6}, {"UnknownColorFruit", 1, 6},
        {"UnknownColorFruit", 8}, {"AllColorPotion", 1, 6}, {"FindSuper", 1, 3}, {"MoveDownLayer"}}); });
    addSheet(gallery, "Large", [] { return layOut({
        {"MultiCake", 1, 6}, {"ColorBottles4"}, {"ColorBottles"}, {"MonoColorBottles", 1, 4}, {"RockMulti", 1, 3},
        {"GiantMoveDown"}, {"ColorFiller", 1, 4}, {"ColorFiller", 5}, {"ColorFiller", 9}, {"ColorFiller", 13},
        {"ColorFiller", 17}, {"ColorFiller", 21}}); });
    addSheet(gallery, "Huge", [] { return layOut({{"MultiCake9", 1, 9}, {"GiantMoveDown9"}}); });
    // Uses joinedShapes instead of layOut, since these kinds have to touch their own kind to show
    // how they join.
    addSheet(gallery, "Joined", [] { return joinedShapes({{"DetonatedBarrier", 1, 5}, {"CatTree", 1, 2}, {"WallLayer"}}); });
}
// clang-format on

/// A tap on a small board, and when its pictures are taken.
struct Film {
    std::string name;
    Rows rows;
    // In cells from the bottom left, so {1, 1} is the middle of a board of three by three.
    Point tap;
    Pieces pieces;
    float start = 0.05f;
    float interval = 0.07f;
};

/// Up to six pieces on both sides of three red cubes.
Film beside(std::string name, Pieces pieces, float start = 0.05f, float interval = 0.07f) {
    for (int index = 0; PieceSketch & piece : pieces) {
        // Fills the left and right columns from the top: index 0 goes to (0, 2), 1 to (2, 2) and 5
        // to (2, 0). A seventh piece would fall below the board. Points given by the caller are
        // overwritten.
        piece.point = {index % 2 * 2, 2 - index / 2};
        ++index;
    }
    return {std::move(name), {"?. r. ?.", "?. r. ?.", "?. r. ?."}, {1, 1}, std::move(pieces), start, interval};
}

/// The same around a bomb, for those that only a direct hit harms.
Film blasted(std::string name, Pieces pieces) {
    Film film = beside(std::move(name), std::move(pieces), 0.7f, 0.1f);
    // Only the rows are replaced. The tap stays at (1, 1), which is now the r* in the middle.
    film.rows = {"?. g. ?.", "?. r* ?.", "?. b. ?."};
    return film;
}

// clang-format off
std::vector<Film> films() {
    // Four equal rows with red in the middle column, which leaves two columns on either side for
    // the large pieces.
    const Rows redMiddle(4, "?. ?. r. ?. ?.");
    return {
        beside("boxes", {{"Beton", 1}, {"Beton", 2}, {"Beton", 3}, {"RedBeton", 1}, {"RedBeton", 2}, {"FilledCaseLayer"}}),
        beside("soft", {{"Chocolate"}, {"LayerHoney"}, {"UnknownColorLayer", 8}, {"UnknownColorLayer", 5},
                        {"HiddenAnimal", 2}, {"HiddenAnimal", 1}}),
        beside("covers", {{"Grate", 2}, {"Grate", 1}, {"CellCover", 2}, {"CellCover", 1}, {"DetonatedBarrier", 5},
                          {"CatTree", 2}}),
        beside("shells", {{"Shell", 3}, {"ShellTwo", 2}, {"ShellThree", 4}, {"BlackShell", 3}, {"FindSuper", 2},
                          {"FindSuper", 1}}),
        beside("coloured", {{"AnyColorFruit", 5}, {"AllColorPotion", 5}, {"UnknownColorFruit", 8},
                            {"UnknownColorFruit", 5}, {"Diamond", 1}, {"FilledCaseFruit"}}),
        beside("collected", {{"Collect1"}, {"Collect2"}, {"FruitBee", 0}, {"DarkJellyFruit"}}, 0.05f, 0.09f),
        beside("makers", {{"JellyCreator"}, {"Collect2Creator"}, {"DirectFruitCreator"}, {"BirdCreator"}}, 0.08f, 0.12f),
        {"growing", {"?. g. ?.", "?. b. ?.", "y. y. v.", "v. r. r.", "b. b. g."}, {1, 1},
         {{"Chocolate", 1, {0, 4}}, {"HiddenAnimal", 1, {2, 4}}, {"BlackShell", 1, {0, 3}}, {"Diamond", 2, {2, 3}}}, 0.45f, 0.09f},
        blasted("rocks", {{"RockBeton", 1}, {"RockBeton", 3}, {"RockFruitFeature"}, {"BreakingCollect", 2}, {"Jelly", 1},
                          {"DarkJellyLayer", 2}}),
        {"large", redMiddle, {2, 0}, {{"MultiCake", 4, {0, 2}}, {"MultiCake", 1, {3, 2}}, {"ColorBottles", 1, {0, 0}},
                                      {"MonoColorBottles", 1, {3, 0}}}, 0.05f, 0.08f},
        {"window", {"?. ?. ?. b. g.", "?. ?. ?. g. b.", "?. ?. ?. r. y.", "?. ?. ?. r. b.", "?. ?. ?. y. g.", "?. ?. ?. b. y."}, {3, 2}, {{"MultiCake9", 1, {0, 3}}, {"MultiCake9", 5, {0, 0}}}, 0.05f, 0.1f},
        {"rack-ray", {"?. ?. g. b.", "?. ?. b. y.", "y. g. y. b.", "b. y. g. r@"}, {3, 0}, {{"ColorBottles4", 1, {0, 2}}},
         0.2f, 0.17f},
        {"wall", {"?. ?. ?. ?.", "?. ?. ?. ?.", "g. r. r. b.", "y. b. r. g."}, {1, 1},
         {{"WallLayer", 1, {0, 3}}, {"WallLayer", 1, {1, 3}}, {"WallLayer", 1, {2, 3}}, {"WallLayer", 1, {2, 2}},
          {"RedWallBomb", 3, {1, 2}}, {"RedWallBomb", 9, {3, 2}}}, 0.1f, 0.12f},
        {"firework", {"r. r. r. r. g.", "r. r. r. r. b.", "r. r. r. r. y.", "g. b. y. b. ?.", "b. g. b. y. ?."}, {0, 2},
         {{"ColorFiller", 17, {4, 0}}}, 0.5f, 0.2f},
        {"exits", {"g. b. ?. ?.", "?. y. ?. ?.", "r. r. r. r."}, {0, 0},
         {{"MoveDown1", 0, {0, 1}}, {"GiantMoveDown", 0, {2, 1}}, {"MoveDownLayer", 1, {0, 0}},
          {"MoveDownLayer", 1, {2, 0}}}, 0.3f, 0.12f},
        {"kites", {"g. b. y.", "?. y. b.", "?. r. r."}, {1, 0}, {{"Climber", 0, {0, 0}}, {"Climber", 0, {0, 1}}}, 0.35f, 0.07f},
    };
}
// clang-format on

} // namespace

void addPiecesGallery(Gallery& gallery) {
    addSheets(gallery);
    for (const Film& film : films()) {
        // The film is captured by value, because the list from films() is gone by the time the
        // entry is run.
        gallery.add("pieces/film-" + film.name, [film](Driver& driver) {
            BoardPreview& board = showPieces(driver, film.rows, film.pieces);
            board.tap(film.tap);
            // Adds half a cell on the left and right and 0.8 of a cell above and below, so that
            // what flies off the board's edge stays in the picture.
            const glm::vec2 area = board.animation().contentSize() + glm::vec2(1, 1.6f) * kCell;
            FilmStrip::record(driver, Rect::centered({0, 0}, area), film.start, film.interval);
        });
    }
}

} // namespace zovav
