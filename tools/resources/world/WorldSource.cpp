/*
 * Turns a folder of XML files into one AuthoredWorld that still speaks in the authors' terms. The
 * entry point at the end lists the files and picks a reading function by file name and root
 * element; groups are read recursively into a tree, while points, uses and borders are appended to
 * flat lists in the same world. Text passes through one Reader per file, which holds the strict
 * parsing. The first fault is thrown at its element and ends the whole read. References by name,
 * such as a point's neighbours or a use's objects, stay as text and are not resolved here.
 */
#include "world/WorldSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <set>

#include "world/SourceReader.h"

namespace zovav {
namespace {

// The numbers have gaps, so each name carries its own instead of relying on its position. The
// count in the type must equal the rows: with fewer rows, the rest would hold null names, which
// the comparison in named() cannot take. A click without a kind gets 0, the same as "None".
constexpr std::array<std::pair<const char*, int>, 10> kCategories = {{{"None", 0},
                                                                      {"Bush", 1},
                                                                      {"Bench_Right", 8},
                                                                      {"Bench_Left", 9},
                                                                      {"Flowers", 10},
                                                                      {"Fountain", 13},
                                                                      {"CatOrchidFoodBowl", 1000},
                                                                      {"ChairForGrandpaTeaing", 1001},
                                                                      {"ChairForGrannyTeaing", 1002},
                                                                      {"CatOrchidBed", 1003}}};

// Looked up by named() for the first word of a building attribute; the second word, the id, is
// free. The count in the type has to match the rows here too.
constexpr std::array<std::pair<const char*, int>, 6> kBuildings = {{{"GrowUpEventBuilding", 7},
                                                                    {"WendrickName", 8},
                                                                    {"EntranceGate", 9},
                                                                    {"MultipleRewardedVideo", 10},
                                                                    {"DecorDailyBonusOffer", 11},
                                                                    {"DailyBonusEventBuilding", 12}}};

/// The height of the walkers by which objects are sorted, and the depth of a map unit along a ground axis.
constexpr float kWalkerHeight = 0.8F;
constexpr float kDepthPerUnit = 0.61237F;

/// A map file, with the readers of its attributes.
class Reader : public SourceReader {
public:
    using SourceReader::SourceReader;

    // Takes the whole text or throws. from_chars skips no blanks and accepts no leading plus, an
    // empty or missing attribute fails as no number, and the end test catches a tail as in "1.5x".
    // The isfinite test is needed because from_chars also reads "inf" and "nan", which would slip
    // through later comparisons.
    float number(pugi::xml_node element, std::string_view text) const {
        float value = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            throw error(element, fmt::format("'{}' is not a number", text));
        }
        return value;
    }

    // A missing attribute reads as empty text and throws, so callers with a default test for the
    // attribute first. "2.0" is refused, since parsing stops at the dot, and so is a value too
    // large for an int.
    int whole(pugi::xml_node element, const char* name, int least = 0) const {
        const std::string_view text = element.attribute(name).value();
        int value = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (fault != std::errc() || end != text.data() + text.size() || value < least) {
            throw error(element, fmt::format("{}=\"{}\" is not a whole number of at least {}", name, text, least));
        }
        return value;
    }

    /// "x y z", or "x z" for a point on the ground, which `lift` raises to the box's centre.
    IsoPoint point(pugi::xml_node element, const char* name, bool groundAllowed, float lift = 0) const {
        // With two words, the height comes from lift: at="3 4" for a box 2 high gives 3, 1, 4.
        // With three words the height is taken as written and lift is ignored, so there it must
        // already be that of the box's centre.
        const std::vector<std::string> words = split(element.attribute(name).value());
        if (words.size() == 2 && groundAllowed) {
            return {number(element, words[0]), lift, number(element, words[1])};
        }
        if (words.size() != 3) {
            throw error(element, fmt::format("{}=\"{}\" needs {}three numbers", name, element.attribute(name).value(),
                                             groundAllowed ? "two (x z on the ground) or " : ""));
        }
        return {number(element, words[0]), number(element, words[1]), number(element, words[2])};
    }

    // Returns the number stored beside the name, unlike indexOf, which returns the position. The
    // text is passed in separately from the attribute's name because it may be just one word of
    // the attribute, as for building. Case matters, and the error lists the accepted names.
    template <size_t N>
    int named(pugi::xml_node element, const char* name, std::string_view text,
              const std::array<std::pair<const char*, int>, N>& table) const {
        const auto found = std::ranges::find_if(table, [&](const auto& entry) { return text == entry.first; });
        if (found == table.end()) {
            std::vector<std::string> names;
            std::ranges::transform(table, std::back_inserter(names), [](const auto& entry) { return entry.first; });
            throw error(element, fmt::format("{}=\"{}\" is none of {}", name, text, fmt::join(names, ", ")));
        }
        return found->second;
    }

    // The result is the position in the array, so reordering the names changes the numbers that
    // the world holds. A missing attribute is looked up as empty text.
    template <size_t N>
    int indexOf(pugi::xml_node element, const char* name, const std::array<const char*, N>& names) const {
        const std::string_view text = element.attribute(name).value();
        const auto found = std::ranges::find(names, text);
        if (found == names.end()) {
            throw error(element, fmt::format("{}=\"{}\" is none of {}", name, text, fmt::join(names, ", ")));
        }
        return static_cast<int>(found - names.begin());
    }

    /// "a=b c=d" as pairs.
    std::vector<std::array<std::string, 2>> pairs(pugi::xml_node element, const char* name) const {
        // Pairs keep the order in which they are written, and a repeated name is kept twice, since
        // nothing here merges them. The values stay text; transitions turn theirs into numbers in
        // readGroup.
        std::vector<std::array<std::string, 2>> result;
        for (const std::string& word : split(element.attribute(name).value())) {
            const std::vector<std::string> sides = split(word, "=");
            if (sides.size() != 2) {
                throw error(element, fmt::format("{}: '{}' is not NAME=VALUE", name, word));
            }
            result.push_back({sides[0], sides[1]});
        }
        return result;
    }
};

/// The anchor that sorts a box like a walker standing at its centre: walkers in front of it are drawn over it,
/// those behind it under it. The depth rule takes a box's top off its depth, which the anchor gives back.
IsoPoint standingAnchor(const IsoPoint& size, float top, bool baked) {
    // A box without height has no top to compare with a walker, so a fixed corner serves in place
    // of the formula below. This is the one case in which baked matters.
    if (size[1] <= 0) {
        // Flat: baked, it lies over the tiles that it touches, and drawn alone, under whoever walks on it.
        return baked ? IsoPoint{0, 0, 0} : IsoPoint{1, 0, 1};
    }
    // The two ground sides are summed because the same fraction is applied to both. The sum is the
    // divisor below, so an upright box without a footprint leaves early with the middle.
    const float across = size[0] + size[2];
    if (across <= 0) {
        return {0.5F, 0, 0.5F};
    }
    // Half of across is the centre, and the height above the walker, turned into ground units, is
    // added to it. A box 2 by 2 with its top at 0.8 gets 0.5; with its top at 1.0 it gets (2 + 0.2
    // / 0.61237) / 4, about 0.58. The result is not clamped: tall boxes with a small footprint go
    // beyond 1, which places the anchor outside the box.
    const float fraction = (across / 2 + (top - kWalkerHeight) / kDepthPerUnit) / across;
    return {fraction, 0, fraction};
}

// Reads one element into one object; count and step are accepted here but applied by readGroup,
// which copies the result. The flag baked says whether the enclosing group or one above it is
// baked, and it affects just the default anchor of flat boxes. The order matters: size comes
// before position, both before the anchor, and the anchor before sort.
AuthoredObject readObject(const Reader& reader, pugi::xml_node element, bool baked) {
    reader.expect(element, {"id",     "sprite",      "at",     "size", "anchor", "sc",        "collider",
                            "flip",   "floor",       "tap",    "kind", "sound",  "particles", "building",
                            "frames", "frameStates", "appear", "sort", "count",  "step",      "passable"});
    AuthoredObject object;
    object.place = reader.place(element);
    object.id = element.attribute("id").value();
    object.sprite = element.attribute("sprite").value();
    if (object.sprite.empty()) {
        throw reader.error(element, "an object needs a sprite");
    }
    object.size = reader.point(element, "size", false);
    // Zero is allowed and has a meaning, a flat box or one without a footprint, for which
    // standingAnchor has cases of its own.
    if (std::ranges::any_of(object.size, [](float side) { return side < 0; })) {
        throw reader.error(element, "a box has no negative side");
    }
    // A position of two numbers stands the box on the ground: its centre is raised by half the
    // height, which is why the size must be known by now.
    object.position = reader.point(element, "at", true, object.size[1] / 2);
    if (element.attribute("anchor")) {
        object.anchor = reader.point(element, "anchor", false);
    } else {
        // The position is the box's centre, so half the height above it is the top. For a box on
        // the ground that equals its height; for one hung higher, the top rises with it.
        object.anchor = standingAnchor(object.size, object.position[1] + object.size[1] / 2, baked);
    }
    // Applied on top of either anchor, written or computed. The shift is divided by the footprint
    // because an anchor is a fraction of the box: for a box 2 by 2, sort="-1" takes 0.25 off both
    // fractions, half a unit along each axis and one unit in sum.
    if (element.attribute("sort")) {
        // A nudge of the depth, in map units along both ground axes: below 0 it is drawn over its neighbours.
        const float across = object.size[0] + object.size[2];
        const float shift = reader.number(element, element.attribute("sort").value());
        // Without this test a box with no ground sides would divide by zero and get an anchor that
        // is not finite.
        if (across <= 0) {
            throw reader.error(element, "sort needs a box with a footprint");
        }
        object.anchor[0] += shift / across;
        object.anchor[2] += shift / across;
    }
    if (element.attribute("sc")) {
        object.sortingConstant = reader.number(element, element.attribute("sc").value());
    }
    if (const std::string_view collider = element.attribute("collider").value(); !collider.empty()) {
        if (collider != "cube" && collider != "floor") {
            throw reader.error(element, "collider is \"cube\" or \"floor\"");
        }
        object.collider = collider == "cube" ? 1 : 2;
    }
    // A missing or empty flip passes and leaves both flags false. The order of the letters does
    // not matter, so "yx" works like "xy".
    const std::string_view flip = element.attribute("flip").value();
    if (flip.find_first_not_of("xy") != std::string_view::npos) {
        throw reader.error(element, "flip is \"x\", \"y\" or \"xy\"");
    }
    object.flipX = flip.find('x') != std::string_view::npos;
    object.flipY = flip.find('y') != std::string_view::npos;
    // The presence of the attribute counts, not its value: floor="false" still sets the flag. The
    // same goes for passable, and for bake on a group.
    object.floor = element.attribute("floor");
    object.passable = element.attribute("passable");
    // Any one of the four attributes makes the object clickable, even when empty. So tap="" gives
    // a click that does not bounce, and a sound alone is enough; an object with none of them keeps
    // click unset.
    if (element.attribute("tap") || element.attribute("kind") || element.attribute("sound") ||
        element.attribute("particles")) {
        const std::string_view tap = element.attribute("tap").value();
        if (!tap.empty() && tap != "bounce") {
            throw reader.error(element, "tap is empty or \"bounce\"");
        }
        AuthoredClick& click = object.click.emplace();
        click.bounce = tap == "bounce";
        click.category = element.attribute("kind")
                             ? reader.named(element, "kind", element.attribute("kind").value(), kCategories)
                             : 0;
        click.sound = element.attribute("sound").value();
        click.particles = element.attribute("particles").value();
    }
    if (element.attribute("building")) {
        const std::vector<std::string> words = split(element.attribute("building").value());
        if (words.size() != 2) {
            throw reader.error(element, "building is \"KIND ID\"");
        }
        const int kind = reader.named(element, "building", words[0], kBuildings);
        object.building = std::array{kind, static_cast<int>(reader.number(element, words[1]))};
    }
    // The first word is the rate with its colon and the others are frames, so "12: a b" gives rate
    // 12 and two frames. Three words are the least, which rules out an animation of a single
    // frame.
    if (element.attribute("frames")) {
        const std::vector<std::string> words = split(element.attribute("frames").value());
        if (words.size() < 3 || !words[0].ends_with(':')) {
            throw reader.error(element, "frames is \"FPS: frame frame...\"");
        }
        object.frameRate = static_cast<int>(reader.number(element, words[0].substr(0, words[0].size() - 1)));
        object.frames.assign(words.begin() + 1, words.end());
        object.frameStates = split(element.attribute("frameStates").value());
    } else if (element.attribute("frameStates")) {
        // States describe frames, so without frames they are refused instead of being dropped
        // silently.
        throw reader.error(element, "frameStates needs frames");
    }
    if (element.attribute("appear")) {
        const std::vector<std::string> words = split(element.attribute("appear").value());
        if (words.size() != 2) {
            throw reader.error(element, "appear is \"FILE CLIP\"");
        }
        object.appear.push_back({words[0], words[1]});
    }
    return object;
}

/// A field of ground tiles, their sprites taken in turn from the variants in a fixed scatter.
void readTiles(const Reader& reader, pugi::xml_node element, AuthoredGroup& group) {
    reader.expect(element, {"sprite", "variants", "from", "to", "step"});
    const std::string sprite = element.attribute("sprite").value();
    // Without the attribute there is one variant, which goes with a plain sprite name. A written 0
    // is refused, so the remainder taken below has no zero divisor.
    const int variants = element.attribute("variants") ? reader.whole(element, "variants", 1) : 1;
    const float step = reader.number(element, element.attribute("step").value());
    const IsoPoint from = reader.point(element, "from", true);
    const IsoPoint to = reader.point(element, "to", true);
    // The step is a divisor below, so zero must not get through. An end equal to the start is
    // allowed and gives no tiles.
    if (step <= 0 || to[0] < from[0] || to[2] < from[2]) {
        throw reader.error(element, "tiles need a positive step and to at or after from");
    }
    // Both sides must agree: several variants without {n} would repeat one sprite, and {n} without
    // variants would stay in the name as it is. Since variants="1" counts as none, {n} needs at
    // least 2.
    if ((variants > 1) != (sprite.find("{n}") != std::string::npos)) {
        throw reader.error(element, "a sprite with {n} takes variants, and one without takes none");
    }
    // Rounded, because a float quotient that should be 3 may come out just below it, and the cast
    // alone would then lose a column. If the step does not divide the field evenly, its far edge
    // moves to the nearest whole tile.
    const int columns = static_cast<int>(std::round((to[0] - from[0]) / step));
    const int rows = static_cast<int>(std::round((to[2] - from[2]) / step));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            AuthoredObject& tile = group.objects.emplace_back();
            tile.place = reader.place(element);
            // Depends on row and column alone, so the same source gives the same ground on every
            // run. With 4 variants, row 1 and column 2 give 7 + 26 + 10 = 43, remainder 3, hence
            // sprite number 4, as the numbering starts at 1.
            const unsigned scatter = static_cast<unsigned>(row * 7 + column * 13 + row * column * 5);
            tile.sprite = sprite;
            if (variants > 1) {
                tile.sprite.replace(sprite.find("{n}"), 3, std::to_string(1 + scatter % variants));
            }
            // The half step puts the position at the tile's centre, as for objects: from 0 with
            // step 2, the first tile is at 1 and covers 0 to 2. The heights of from and to are not
            // used.
            tile.position = {from[0] + (column + 0.5F) * step, 0, from[2] + (row + 0.5F) * step};
            tile.size = {step, 0, step};
            tile.anchor = {1, 0, 1};
            tile.floor = true;
        }
    }
}

// Reads a group and, by calling itself, the groups within it. bakedAbove is true once an enclosing
// group is baked; it is passed down but not stored, so group.bake tells just what this element
// says itself.
AuthoredGroup readGroup(const Reader& reader, pugi::xml_node element, bool bakedAbove) {
    reader.expect(element,
                  {"name", "state", "day", "vis", "icons", "transitions", "hideOnDay", "blackUntilDay", "bake"});
    AuthoredGroup group;
    group.place = reader.place(element);
    group.stateGroup = element.attribute("state").value();
    // State and day come together or not at all: a day without a state throws here, and a state
    // without a day throws in whole(), which finds no number.
    if (!group.stateGroup.empty() || element.attribute("day")) {
        if (group.stateGroup.empty()) {
            throw reader.error(element, "only a state group belongs to a day");
        }
        group.day = reader.whole(element, "day", 1);
    }
    // visibleIn stays unset without the attribute, which differs from an empty list; an attribute
    // that names no state is refused to keep the two apart.
    if (element.attribute("vis")) {
        group.visibleIn = split(element.attribute("vis").value());
        if (group.visibleIn->empty()) {
            throw reader.error(element, "vis names the states in which the group shows");
        }
    }
    group.icons = reader.pairs(element, "icons");
    for (const auto& [state, seconds] : reader.pairs(element, "transitions")) {
        group.transitions.emplace_back(state, reader.number(element, seconds));
    }
    // 0 stands for no such day, for this field and the next. Written days start at 1, so they
    // cannot be mistaken for it.
    group.hideOnDay = element.attribute("hideOnDay") ? reader.whole(element, "hideOnDay", 1) : 0;
    group.blackUntilDay = element.attribute("blackUntilDay") ? reader.whole(element, "blackUntilDay", 1) : 0;
    group.bake = element.attribute("bake");
    // Comments and text between the elements are nodes too, so they are skipped. The bake flag has
    // to be read before this loop, because the children depend on it.
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = child.name();
        if (kind == "group") {
            group.groups.push_back(readGroup(reader, child, bakedAbove || group.bake));
        } else if (kind == "object") {
            AuthoredObject object = readObject(reader, child, bakedAbove || group.bake);
            // A row of equal objects, such as the stretches of a fence: count of them, step apart on the ground.
            const int count = child.attribute("count") ? reader.whole(child, "count", 1) : 1;
            const IsoPoint step = child.attribute("step") ? reader.point(child, "step", true) : IsoPoint{};
            // The copies below would all carry the same id, so a name could no longer tell which
            // of them is meant.
            if (count > 1 && !object.id.empty()) {
                throw reader.error(child, "a row of objects cannot share one id");
            }
            // The first copy stays where the object was written, as its step is multiplied by 0.
            // With at="1 0", count="3" and step="2 0" the copies stand at x 1, 3 and 5. They share
            // one place in the source, so a later fault in any of them leads to the same line.
            for (int i = 0; i < count; ++i) {
                group.objects.push_back(object);
                for (size_t axis = 0; axis < 3; ++axis) {
                    group.objects.back().position[axis] += step[axis] * static_cast<float>(i);
                }
            }
        } else if (kind == "tiles") {
            readTiles(reader, child, group);
        } else {
            throw reader.error(child, fmt::format("expected group, object or tiles, found <{}>", kind));
        }
    }
    return group;
}

// The points of all tracks go into one list, and each remembers its hero by the position of the
// name in kTrackHeroNames.
void readTracks(const Reader& reader, AuthoredWorld& world) {
    for (const pugi::xml_node element : reader.root().children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = element.name();
        if (kind == "track") {
            reader.expect(element, {"hero"});
            const int hero = reader.indexOf(element, "hero", kTrackHeroNames);
            for (const pugi::xml_node node : element.children("point")) {
                reader.expect(node, {"id", "at", "to", "days", "name"});
                // The reference holds until the next point is appended, since growth may move the
                // list; it is not kept beyond this pass of the loop.
                TrackPoint& point = world.points.emplace_back();
                point.place = reader.place(node);
                point.key = node.attribute("id").value();
                if (point.key.empty()) {
                    throw reader.error(node, "a point needs an id");
                }
                point.trackHero = hero;
                point.position = reader.point(node, "at", true);
                // Kept as keys, so a point may name a neighbour that is written further down or in
                // another track.
                point.neighbours = split(node.attribute("to").value());
                point.trackId = node.attribute("name").value();
                // An open end becomes 0: "3-7" gives 3 and 7, "3-" gives 3 and 0, "-4" gives 0 and
                // 4, and "5" without a dash gives 5 for both. The order test therefore skips a
                // last day of 0, or else "3-" would count as ending before it starts.
                if (const std::string days = node.attribute("days").value(); !days.empty()) {
                    const size_t dash = days.find('-');
                    const std::string first = days.substr(0, dash);
                    const std::string last = dash == std::string::npos ? first : days.substr(dash + 1);
                    point.minDay = first.empty() ? 0 : static_cast<int>(reader.number(node, first));
                    point.maxDay = last.empty() ? 0 : static_cast<int>(reader.number(node, last));
                    if (point.minDay < 0 || point.maxDay < 0 || (point.maxDay > 0 && point.maxDay < point.minDay)) {
                        throw reader.error(node, "days is \"FIRST-LAST\", \"FIRST-\", \"-LAST\" or \"DAY\"");
                    }
                }
            }
            // The loop above visits just the elements called point, so anything else would be
            // passed over in silence without this search.
            if (const pugi::xml_node other = element.find_child([](pugi::xml_node child) {
                    return child.type() == pugi::node_element && std::string_view(child.name()) != "point";
                })) {
                throw reader.error(other, "a track holds only points");
            }
        } else if (kind == "use") {
            // All three attributes are required, and an empty one counts as missing. The names are
            // not looked up here.
            reader.expect(element, {"from", "to", "objects"});
            AuthoredUse& use = world.uses.emplace_back();
            use.place = reader.place(element);
            use.from = element.attribute("from").value();
            use.to = element.attribute("to").value();
            use.objects = split(element.attribute("objects").value());
            if (use.from.empty() || use.to.empty() || use.objects.empty()) {
                throw reader.error(element, "a use needs from, to and objects");
            }
        } else {
            throw reader.error(element, fmt::format("expected track or use, found <{}>", kind));
        }
    }
}

// Each border is a side and a point, with the first day from which it counts. Unlike the days of
// groups, this one may be written as 0, which is also the default.
void readCamera(const Reader& reader, AuthoredWorld& world) {
    for (const pugi::xml_node element : reader.root().children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(element.name()) != "border") {
            throw reader.error(element, fmt::format("expected border, found <{}>", element.name()));
        }
        reader.expect(element, {"side", "at", "day"});
        AuthoredBorder& border = world.borders.emplace_back();
        border.place = reader.place(element);
        border.side = reader.indexOf(element, "side", kBorderSideNames);
        border.position = reader.point(element, "at", true);
        border.minDay = element.attribute("day") ? reader.whole(element, "day") : 0;
    }
}

} // namespace

// The file name and the root element must agree for tracks and camera; a <tracks> root under any
// other name is refused. Other files each hold one group, which becomes a child of the root in the
// order of the listing.
AuthoredWorld readWorldSources(const Path& folder) {
    AuthoredWorld world;
    bool tracks = false;
    bool camera = false;
    for (const Path& file : listFiles(folder, ".xml")) {
        const Reader reader(file);
        const std::string_view kind = reader.root().name();
        if (file.filename() == "tracks.xml" && kind == "tracks") {
            readTracks(reader, world);
            tracks = true;
        } else if (file.filename() == "camera.xml" && kind == "camera") {
            readCamera(reader, world);
            camera = true;
        } else if (kind == "group") {
            world.root.groups.push_back(readGroup(reader, reader.root(), false));
        } else {
            throw reader.error(reader.root(), "expected <tracks> in tracks.xml, <camera> in camera.xml, or a <group>");
        }
    }
    if (!tracks || !camera) {
        throw SourceError(folder / (tracks ? "camera.xml" : "tracks.xml"), 1, "is missing");
    }
    // The root group is written in no file, so the folder stands in as its place.
    world.root.place = {folder, 1};
    return world;
}

} // namespace zovav
