/*
 * Finds a level that answers a brief by trying random pairings of a motif and a board until one
 * passes every test. The constructor prepares the boards of each motif and records the drawn
 * levels. Each call of propose casts kinds into the motif's parts, adds colours and aims, builds a
 * trial level and compares it with the recorded entries. An accepted level is recorded too, so the
 * order of calls affects later results. The demands loosen as attempts and rounds go by.
 */
#include "compose/Composer.h"

#include <algorithm>

#include <fmt/format.h>

#include "checks/LevelRules.h"
#include "framework/util/Random.h"

namespace zovav::levels {

namespace {

using enum Colour;

constexpr int kMostAttempts = 20000;
/// After so many attempts a motif may return sooner, or on a shape that it has had.
constexpr int kPickyAttempts = 1500;
/// For so many rounds a level must be richly furnished, and have the portals or spawns of its brief.
constexpr int kAmbitiousRounds = 5;
/// A lead that no company has suited for so many rounds may stand alone.
constexpr int kRoundsWithPartners = 20;
// Counted to either side: a motif used at level 50 is barred from 26 to 74 while the search is
// picky.
constexpr int kMotifRest = 24;
constexpr int kShapeRest = 6;
constexpr int kMostLevelsOfOneMotif = 26;
/// A kind is nobody's partner while it is still being practised.
constexpr int kNovelty = 4;
constexpr int kFewestOpenCells = 18;
constexpr int kSmallestRoom = 6;
constexpr int kFewestFurnishedCells = 17;

/// The first four of each are easy to tell apart.
constexpr std::array<std::array<Colour, 5>, 8> kPalettes{{
    {Red, Blue, Green, Yellow, Violet},
    {Blue, Yellow, Red, Green, Violet},
    {Green, Red, Yellow, Blue, Violet},
    {Yellow, Green, Blue, Red, Violet},
    {Violet, Yellow, Green, Red, Blue},
    {Orange, Blue, Violet, Green, Yellow},
    {Green, Violet, Orange, Blue, Red},
    {Blue, Red, Violet, Yellow, Green},
}};
/// These come first, and have the colours of the jam bottles.
constexpr int kJamPalettes = 4;

int countIn(const Recipe& recipe, std::size_t part, const Kind& kind) {
    return static_cast<int>(fillPart(*recipe.board, recipe.motif->parts[part], kind).size());
}

bool canFill(const Recipe& recipe, std::size_t part, const Kind& kind) {
    // A kind takes one part at most, so one that is already cast is refused.
    if (!recipe.motif->parts[part].accepts(kind) || std::ranges::count(recipe.kinds, &kind) > 0) {
        return false;
    }
    const int count = countIn(recipe, part, kind);
    // One piece may be the jewel in the middle of a figure.
    const bool isJewel = count == 1 && part > 0 && kind.family == "piece" && recipe.motif->parts[part].isOptional();
    return isJewel || (count >= kind.fewest && count <= kind.most);
}

/// Gives the lead a part, the main one if it can, and finds partners for the others.
bool castKinds(Recipe& recipe, const Brief& brief, int round, Random& random) {
    const std::vector<Motif::Part>& parts = recipe.motif->parts;
    recipe.kinds.assign(parts.size(), nullptr);
    for (std::size_t part = 0; part < parts.size(); ++part) {
        // canFill lets a single piece pass as a jewel, but the lead must also reach its own
        // minimum. The first part that suits wins, since canFill then refuses the lead for the
        // later ones.
        if (canFill(recipe, part, *brief.lead) && countIn(recipe, part, *brief.lead) >= brief.lead->fewest) {
            recipe.kinds[part] = brief.lead;
        }
    }
    if (std::ranges::count(recipe.kinds, brief.lead) == 0) {
        return false;
    }
    // The other parts keep their null and stay plain, even those that are not optional.
    if (round >= kRoundsWithPartners && recipe.kinds.front() == brief.lead) {
        return true;
    }
    for (std::size_t part = 0; part < parts.size(); ++part) {
        // An optional part is left plain in about 60 of 100 castings for practice, and in 15 of
        // 100 others.
        if (recipe.kinds[part] || (parts[part].isOptional() && random.chance(brief.isPractice ? 0.6f : 0.15f))) {
            continue;
        }
        std::vector<const Kind*> partners;
        for (const Kind& kind : allKinds()) {
            // With a debut at level 10, a kind can be a partner from level 14.
            if (kind.debut + kNovelty <= brief.number && canFill(recipe, part, kind)) {
                partners.push_back(&kind);
            }
        }
        if (!partners.empty()) {
            recipe.kinds[part] = random.pick(partners);
        } else if (!parts[part].isOptional()) {
            return false;
        }
    }
    return true;
}

void season(Recipe& recipe, const Brief& brief, Random& random) {
    const bool hasJam =
        std::ranges::any_of(recipe.kinds, [](const Kind* kind) { return kind && kind->aim == "ColorBottles"; });
    recipe.palette = kPalettes[random.range(0, hasJam ? kJamPalettes : static_cast<int>(kPalettes.size()))];
    recipe.dye = static_cast<Recipe::Dye>(random.range(0, 4));
    recipe.raining = brief.lead->is(Kind::Rains) && random.chance(0.35f) ? brief.lead : nullptr;
    // When at most one kind brings an aim, a cube aim is likelier to join it.
    const auto aims = std::ranges::count_if(recipe.kinds, [](const Kind* kind) { return kind && !kind->aim.empty(); });
    recipe.hasCubeAim = random.chance(aims <= 1 ? 0.55f : 0.15f);
}

bool isSparse(const Blueprint& level) {
    int furnished = 0;
    for (const Item& item : level.items) {
        // Counts covered cells, not items: a feature of two by two adds 4 towards the 17 needed.
        furnished += item.kind->isFeature() ? item.size().width * item.size().height : 0;
    }
    return furnished < kFewestFurnishedCells;
}

/// Whether the opening board has room to play in, and no stray cells.
bool isRoomy(const Blueprint& level) {
    const auto rooms = findAreas(level, [](Point) { return true; });
    const auto open = findAreas(level, [&](Point point) { return level.isLeftToChance(point); });
    // Every area of the board must have 6 cells, but only one area left to chance must reach 18.
    return std::ranges::all_of(rooms, [](const auto& room) { return std::ssize(room) >= kSmallestRoom; }) &&
           std::ranges::any_of(open, [](const auto& area) { return std::ssize(area) >= kFewestOpenCells; });
}

} // namespace

Composer::Entry::Entry(const Blueprint& level, const Drawing* source)
    : motif(level.motif), shape(shapeKey(level)), aims(aimsKey(level)), features(level.features()), layout(level),
      board(source) {}

Composer::Composer(const std::filesystem::path& designs, const std::vector<Blueprint>& drawn, std::uint64_t seed)
    : seed_(seed) {
    const std::vector<Drawing> outlines = readDrawings(designs / "shapes.txt");
    for (const Drawing& drawing : readDrawings(designs / "motifs.txt")) {
        // After the constructor the themes do not change, so the pointers to motifs and boards in
        // recipes and entries hold while the composer lives.
        Theme& theme = themes_.emplace_back(Theme{Motif(drawing)});
        for (const Drawing& outline : outlines) {
            if (std::optional<Drawing> board = theme.motif.fitInto(Shape(outline))) {
                theme.boards.push_back(std::move(*board));
            }
        }
        // propose picks from the boards without a check, so no theme may be left without one.
        if (theme.boards.empty()) {
            drawing.fail("the motif fits no shape");
        }
    }
    // These entries have no board, so isFresh can match a drawn level by motif, features, shape,
    // aims or layout, but not by board.
    for (const Blueprint& level : drawn) {
        entries_.emplace(level.number, Entry(level, nullptr));
    }
}

Recipe Composer::propose(const Brief& brief, int round) {
    // Without this, a new proposal would be refused for being too close to the one it replaces.
    entries_.erase(brief.number);
    std::vector<const Theme*> themes;
    for (const Theme& theme : themes_) {
        if (theme.motif.accepts(*brief.lead)) {
            themes.push_back(&theme);
        }
    }

    // Every attempt has a seed of its own, so that a change to one motif leaves most levels as they are.
    Random seeds(seed_ << 32 ^ static_cast<std::uint64_t>(brief.number) << 16 ^ static_cast<std::uint64_t>(round));
    for (int attempt = 0; attempt < kMostAttempts && !themes.empty(); ++attempt) {
        // Drawn before any test can skip the attempt, so a given attempt gets the same seed
        // however the earlier ones ended.
        Random random(seeds.next());
        const Theme& theme = *random.pick(themes);
        const bool isPicky = attempt < kPickyAttempts;
        const bool isAmbitious = isPicky && round < kAmbitiousRounds;
        if (isAmbitious && !brief.symbols.empty() && !theme.motif.shows(brief.symbols)) {
            continue;
        }
        const Drawing& board = theme.boards[random.range(0, static_cast<int>(theme.boards.size()))];
        Recipe recipe{.number = brief.number, .motif = &theme.motif, .board = &board};
        if (!castKinds(recipe, brief, round, random)) {
            continue;
        }
        season(recipe, brief, random);
        // Only a trial: the returned recipe holds no weight, so the caller can build it at
        // another.
        const Blueprint level = recipe.build(Recipe::kUsual);
        if (isAmbitious && isSparse(level)) {
            continue;
        }
        const Entry entry(level, &board);
        if (isFresh(entry, brief.number, isPicky) && isRoomy(level) && findFaults(level).empty()) {
            entries_.emplace(brief.number, entry);
            return recipe;
        }
    }
    throw std::runtime_error(fmt::format("Level {}: no motif is left for {}", brief.number, brief.lead->name));
}

bool Composer::isFresh(const Entry& entry, int number, bool isPicky) const {
    int sameMotif = 0;
    for (const auto& [otherNumber, other] : entries_) {
        const int distance = std::abs(otherNumber - number);
        if (other.motif == entry.motif) {
            const bool isRerun = other.board == entry.board || other.features == entry.features;
            // With 25 others the new level is the 26th and may pass; a 26th other ends it. The
            // count grows by one at a time, so the test for equality cannot miss the limit.
            if (++sameMotif == kMostLevelsOfOneMotif * (isPicky ? 1 : 2) || distance <= (isPicky ? kMotifRest : 2) ||
                (isPicky && isRerun)) {
                return false;
            }
        }
        const bool hasSameShape = distance <= (isPicky ? kShapeRest : 1) && other.shape == entry.shape;
        // A resembling layout is refused at every distance, picky or not; equal aims matter only
        // within two levels.
        if (hasSameShape || (distance <= 2 && other.aims == entry.aims) || other.layout.resembles(entry.layout)) {
            return false;
        }
    }
    return true;
}

} // namespace zovav::levels
