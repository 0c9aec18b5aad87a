/*
 * Registers pictures of the match-3 board: still boards, film strips of moves, and the animation
 * clips found on disk. Boards are sketched as rows of two-character cells, which BoardPreview
 * turns into a level and plays on a covered screen. A film first lets its board settle, then makes
 * one move and has FilmStrip record it. The callbacks run after registration has returned, so
 * whatever they use is captured by value or has static storage.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/gallery/FilmStrip.h"
#include "match3/presentation/table/TableRenderer.h"
#include "match3/preview/BoardPreview.h"
#include "platform/Environment.h"
#include "shell/tutorial/Tutorial.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Panel.h"

namespace zovav {
namespace {

using Rows = std::vector<std::string>;

const Rect kBoardArea = Rect::centered({0, 0}, {1060, 1190});

// Returns after running frames once, so the board may still be playing; callers that need it at
// rest use showSettledBoard. `more` is JSON with further level settings, such as portals or moves.
BoardPreview& showBoard(Driver& driver, const Rows& rows, std::string_view more = "{}") {
    Node& screen = FilmStrip::coverScreen(driver, "backgrounds/level-1");
    BoardPreview& board = BoardPreview::create(screen, BoardPreview::sketchLevel(rows, more), {});
    driver.runFrames();
    return board;
}

BoardPreview& showSettledBoard(Driver& driver, const Rows& rows, std::string_view more = "{}") {
    BoardPreview& board = showBoard(driver, rows, more);
    driver.waitUntil("the board to settle", [&board] { return !board.isPlaying(); });
    return board;
}

/// A full board with the given middle row.
Rows around(const std::string& middle) {
    // The given row is the fifth of nine, and each row has nine cells, so its middle cell is {4,
    // 4}, where a film's move is made by default.
    return {"b. b. g. y. y. r. v. g. b.",
            "r. y. b. g. g. r. b. y. r.",
            "y. r. r. b. v. g. r. r. b.",
            "y. y. v. v. b. y. g. g. v.",
            middle,
            "g. y. b. b. y. v. v. g. r.",
            "g. g. r. v. v. y. y. r. y.",
            "v. b. r. r. g. y. b. r. b.",
            "r. b. y. g. b. b. g. v. v."};
}

const Rows kShapedBoard{"## ## b. b. g. y. y. ## ##", "## r. o. b. g. g. r. p4 ##", "y. r. r. b. v. g. r. r. b.",
                        "y. y. r- v. b. b. g@ g. b.", "y. y. b. b. ## v. g. g. y.", "y. g. r. v. v. y. r* r| y.",
                        "o. b. r. r. v. v. b. r. p.", "o. o. p. b. v. v. v. o. p.", "## g. g. y. r. r. b. b. ##"};

void addBoards(Gallery& gallery) {
    gallery.add("board/Shaped", [](Driver& driver) { showBoard(driver, kShapedBoard); });
    gallery.add("board/StandardPieces", [](Driver& driver) {
        showBoard(driver, {"g@ g. g. g. g. g. g4 r-", "y. y@ y. y. y. y. y. y4", "v. v. v@ r| v4 v. v. v.",
                           "v. v. v. v. v. v. v. r*", "o. o. o. o. o. o. o. o4", "r@ r. r4 b4 b. b@ p4 p.",
                           "r. o@ p@ b. b. b. p. r*"});
    });
    gallery.add("board/Portals", [](Driver& driver) {
        // Column 3 is blocked in each row, which parts the board in two. Each portal joins a cell
        // to one four columns further right: 0 to 4, 1 to 5 and 2 to 6.
        const std::string row = "?. ?. ?. ## ?. ?. ?.";
        showBoard(driver, {"?. ?. ?. ## ## ## ##", "?. ?. ?. ## ## ## ##", row, row, row, "## ## ## ## ?. ?. ?."},
                  R"({"portals": [[[0, 1], [4, 3]], [[1, 1], [5, 3]], [[2, 1], [6, 3]]]})");
    });
    gallery.add("board/TutorialShade", [](Driver& driver) {
        const BoardPreview& board = showBoard(driver, kShapedBoard);
        auto* tutorial = Templates::Instance().create<Tutorial>("tutorial-board", *board.node().parent());
        // The tutorial's own content is hidden, which leaves its shade over the board to be looked
        // at.
        tutorial->content->setVisible(false);
        // One above the score panel's depth, so that the shade is drawn over the panel too.
        tutorial->overlay->setDepth(board.animation().scorePanel->depth() + 1);
        const Point open[] = {{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {3, 3}, {4, 3}};
        tutorial->tableRenderer->component<TableRenderer>()->createInvertedTable(open, board.animation());
    });
}

void addMoves(Gallery& gallery) {
    /// A move, at the middle of the board unless another cell is named, and when its pictures are taken.
    struct Film {
        const char* name;
        const char* middleRow;
        float start;
        float interval;
        // Divides the filmed area's size: a zoom of 2 films 530 by 595 of the 1060 by 1190 units.
        float zoom = 1;
        // Left empty for a plain tap on the cell; otherwise this booster is used on it.
        std::optional<Booster> booster{};
        Point cell{4, 4};
    };
    // Static because the callbacks below capture a film by reference and run after this function
    // has returned.
    static constexpr Film kFilms[] = {
        {"pop", "b. r. g. o. o. o. r. b. y.", 0.05f, 0.05f, 2},
        {"rocket-born", "b. r. o. o. o. o. o. b. y.", 0.05f, 0.1f, 1.7f},
        {"bomb-born", "b. o. o. o. o. o. o. o. y.", 0.05f, 0.1f},
        {"rocket", "b. r. g. y. r- g. r. b. y.", 0.05f, 0.1f},
        {"bomb", "b. r. g. y. r* g. r. b. y.", 0.55f, 0.08f, 1.7f},
        {"super", "b. r. g. y. r@ g. r. b. y.", 0.1f, 0.2f},
        {"rocket-rocket", "b. r. g. y. r- r| r. b. y.", 0.05f, 0.1f},
        {"bomb-bomb", "b. r. g. y. r* r* r. b. y.", 0.95f, 0.1f},
        {"bomb-rocket", "b. r. g. y. r* r| r. b. y.", 0.5f, 0.25f},
        {"super-rocket", "b. r. g. y. r@ r| r. b. y.", 0.3f, 0.2f},
        {"super-super", "b. r. g. y. r@ b@ r. b. y.", 0.8f, 0.2f},
        {"hammer", "b. r. g. y. r. g. r. b. y.", 0.2f, 0.1f, 1.5f, Booster::Bomb},
        {"tractor", "b. r. g. y. r. g. r. b. y.", 0.05f, 0.1f, 1, Booster::Stripes},
        {"tractor-corner", "b. r. g. y. r. g. r. b. y.", 0.05f, 0.1f, 1, Booster::Stripes, {0, 8}},
    };
    for (const Film& film : kFilms) {
        gallery.add(fmt::format("board/film-{}", film.name), [&film](Driver& driver) {
            // The move waits for a board at rest, so that the film shows what the move sets off
            // and nothing left over from the board's start.
            BoardPreview& board = showSettledBoard(driver, around(film.middleRow));
            if (film.booster) {
                board.useBooster(*film.booster, film.cell);
            } else {
                board.tap(film.cell);
            }
            FilmStrip::record(driver, Rect::centered({0, 0}, kBoardArea.size() / film.zoom), film.start, film.interval);
        });
    }
    const Rows stuck{"r. g. b. y. r. g.", "b. y. r. g. b. y.", "r. g. b. y. r. g.",
                     "b. y. r. g. b. y.", "r. g. b. y. r. g.", "b. y. r. g. b. y."};
    gallery.add("board/film-shuffle", [stuck](Driver& driver) {
        // Not the settled variant: the shuffle is what the board plays by itself, and it would be
        // over once the board had settled.
        showBoard(driver, stuck);
        FilmStrip::record(driver, kBoardArea, 0.1f, 0.15f);
    });
    // The caption is the one text on a board, so it is looked at with the texts.
    gallery.add("texts/shuffle", [stuck](Driver& driver) { showBoard(driver, stuck); }).seconds = 0.6f;
    gallery.add("board/film-bonus", [](Driver& driver) {
        BoardPreview& board = showSettledBoard(driver, around("b. r. g. y. r. g. r. b. y."), R"({"moves": 6})");
        board.game().gameRunner.getAddBonusScore().finish();
        FilmStrip::record(driver, kBoardArea, 0.3f, 0.35f);
    });
}

/// The member that stands for a family which differs only in colour or number.
std::string firstOfFamily(std::string name) {
    // A single digit after a hyphen becomes 1, so "box-3" gives "box-1". "box-12" stays as it is,
    // because the character before its last digit is no hyphen.
    if (name.size() > 2 && name[name.size() - 2] == '-' && std::isdigit(name.back())) {
        name.back() = '1';
    }
    // The first occurrence of each listed colour becomes "red": "piece-green-2" has already turned
    // into "piece-green-1" and now gives "piece-red-1".
    for (const std::string_view color : {"green", "yellow", "violet", "orange", "blue", "pink"}) {
        if (const std::size_t at = name.find(color); at != std::string::npos) {
            name.replace(at, color.size(), "red");
        }
    }
    return name;
}

void addClips(Gallery& gallery) {
    // A set, so that files sharing a stem give one entry and the clips are registered in sorted
    // order.
    std::set<std::string> armatures;
    // With an error code passed in, a folder that can't be opened gives an empty range instead of
    // an exception, and no clips are added.
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(environment().resourceDir / "clips", missing)) {
        armatures.insert(file.path().stem());
    }
    for (const std::string& armature : armatures) {
        const std::string first = firstOfFamily(armature);
        // A clip is left out only if its family's first member exists. With "piece-red" on disk
        // "piece-green" is skipped; without it "piece-green" is kept, lest the family go unseen.
        if (first == armature || !armatures.contains(first)) {
            auto& entry = gallery.add("clip/" + armature,
                                      [armature](Driver& driver) { FilmStrip::showArmature(driver, armature); });
            entry.profile = "consenting";
            entry.seconds = Driver::kFrame;
        }
    }
}

} // namespace

void addBoardGallery(Gallery& gallery) {
    addBoards(gallery);
    addMoves(gallery);
    addClips(gallery);
}

} // namespace zovav
