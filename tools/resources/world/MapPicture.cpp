/*
 * Renders the authored world to a PNG without running the game. The group tree is flattened into a
 * list of visible objects for the day, sorted from back to front, and painted sprite by sprite
 * onto a cairo canvas. The borders in force on that day, or the given window, decide which part of
 * the scene the canvas covers.
 */
#include "world/MapPicture.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Build.h"
#include "art/Bitmap.h"
#include "art/Library.h"
#include "world/WorldSource.h"

namespace zovav {
namespace {

/// Sprite units to a scene unit, and the projection's factors.
constexpr double kUnitsPerScene = 200;
// A view turned by 45 degrees and tilted by 30: kHalfSin45 is sin 45 times sin 30, and kDepth is
// sin 45 times cos 30.
constexpr double kSin45 = 0.70710678;
constexpr double kHalfSin45 = 0.35355339;
constexpr double kCos30 = 0.8660254;
constexpr double kDepth = 0.61237244;

struct Placed {
    const AuthoredObject* object = nullptr;
    bool baked = false;
    bool dark = false;
    double depth = 0;
};

// Larger is farther from the viewer. The anchor picks the point of the box that counts, 0.5 being
// its middle, and the height of the box's top is subtracted as well. A cube of size 2 at the
// origin with anchors of 0.5 gets -1; raised by 1 it gets -2.5 and is drawn later.
double depthOf(const AuthoredObject& object) {
    const IsoPoint& p = object.position;
    const IsoPoint& s = object.size;
    const IsoPoint& a = object.anchor;
    const double qx = p[0] - s[0] / 2 + s[0] * a[0];
    const double qy = p[1] - s[1] / 2 + s[1] * a[1];
    const double qz = p[2] - s[2] / 2 + s[2] * a[2];
    return kDepth * (qx + qz) - 0.5 * qy - (p[1] + s[1] / 2);
}

/// The look of a state group once the tasks of its day are done: its last shown child's first state.
std::string stateAfter(const AuthoredGroup& group, int day) {
    if (group.day > day) {
        return "default";
    }
    // Searched from the back, so that the last child with a list of states decides.
    for (auto child = group.groups.rbegin(); child != group.groups.rend(); ++child) {
        if (child->visibleIn) {
            return child->visibleIn->front();
        }
    }
    return "default";
}

// Walks the tree depth first. `state` is the look of the nearest state group above, or null if
// there is none, and then a group bound to states is not drawn. Baking passes down to the
// children, darkness does not.
void collect(const AuthoredGroup& group, int day, const std::string* state, bool baked, std::vector<Placed>& placed) {
    if (group.visibleIn && (!state || std::ranges::count(*group.visibleIn, *state) == 0)) {
        return;
    }
    // The picture shows the morning after `day`: with day 3, a group with hideOnDay 4 is already
    // gone, and one with blackUntilDay 5 is still dark.
    if (group.hideOnDay > 0 && day + 1 >= group.hideOnDay) {
        return;
    }
    const std::string own = group.stateGroup.empty() ? std::string() : stateAfter(group, day);
    const std::string* inner = group.stateGroup.empty() ? state : &own;
    for (const AuthoredGroup& child : group.groups) {
        collect(child, day, inner, baked || group.bake, placed);
    }
    for (const AuthoredObject& object : group.objects) {
        placed.push_back({&object, baked || group.bake, day + 1 < group.blackUntilDay, depthOf(object)});
    }
}

} // namespace

void writeMapPicture(const Path& projectDir, int day, double zoom, const Path& picture, const MapWindow* window) {
    const AuthoredWorld world = readWorldSources(projectDir / "content/world");
    const Path artDir = projectDir / "content/art";
    const Library library(Library::sheetsOf(artDir, "world"));
    std::map<std::string, const SpriteSource*> sprites;
    for (const SpriteSource& sprite : library.sprites()) {
        sprites.emplace(sprite.name, &sprite);
    }

    std::vector<Placed> placed;
    collect(world.root, day, nullptr, false, placed);
    // The baked mesh lies under everything else; within each, the deeper is drawn first.
    std::ranges::stable_sort(
        placed, [](const Placed& a, const Placed& b) { return a.baked != b.baked ? a.baked : a.depth > b.depth; });

    // The picture shows what the camera may see on the day.
    const int borderDay = std::max(day, 1);
    // For each side the border with the highest minDay not above the day wins. With borders from
    // days 1 and 5, day 4 takes the first and day 5 the second. Starting at -1 lets a border with
    // minDay 0 count too.
    std::array<std::pair<int, IsoPoint>, 4> chosen{};
    for (auto& side : chosen) {
        side.first = -1;
    }
    for (const AuthoredBorder& border : world.borders) {
        auto& [minDay, position] = chosen[static_cast<size_t>(border.side)];
        if (border.minDay <= borderDay && border.minDay > minDay) {
            minDay = border.minDay;
            position = border.position;
        }
    }
    // The indexes are the numeric values of the border's side, so this order must follow that
    // enum.
    const double top = chosen[0].second[2];
    const double bottom = chosen[1].second[2];
    const double left = chosen[2].second[0];
    const double right = chosen[3].second[0];
    const double scale = kUnitsPerScene * zoom;
    const auto sceneX = [](double x, double z) { return kSin45 * (x - z); };
    const auto sceneY = [](double x, double z) { return kHalfSin45 * (x + z); };
    double minX = sceneX(left, top);
    double maxX = sceneX(right, bottom);
    double minY = sceneY(left, bottom);
    double maxY = sceneY(right, top);
    if (window) {
        // A screen's worth around a point, as the camera would show it.
        const double x = sceneX(window->x, window->z);
        const double y = sceneY(window->x, window->z);
        // Pixels become scene units here: at zoom 0.5 the scale is 100, so a window 800 wide
        // reaches 4 units to either side.
        minX = x - window->width / scale / 2;
        maxX = x + window->width / scale / 2;
        minY = y - window->height / scale / 2;
        maxY = y + window->height / scale / 2;
    }
    const int width = static_cast<int>((maxX - minX) * scale);
    const int height = static_cast<int>((maxY - minY) * scale);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* canvas = cairo_create(sheet);
    cairo_set_source_rgb(canvas, 0.08, 0.06, 0.12); // Void shows up at once.
    cairo_paint(canvas);
    std::map<std::string, Bitmap> drawn;
    for (const Placed& item : placed) {
        const AuthoredObject& object = *item.object;
        const auto sprite = sprites.find(object.sprite);
        if (sprite == sprites.end()) {
            throw SourceError(object.place.file, object.place.line, "there is no sprite world/" + object.sprite);
        }
        // Each sprite is rendered once, however many objects show it.
        auto [image, fresh] = drawn.try_emplace(object.sprite);
        if (fresh) {
            image->second = Bitmap::render(library, *sprite->second, zoom);
        }
        Bitmap& bitmap = image->second;
        const IsoPoint& p = object.position;
        const double x = (sceneX(p[0], p[2]) - minX) * scale;
        // Cairo's y grows downwards, so the row is counted from maxY, and height lifts the sprite
        // further up.
        const double y = (maxY - sceneY(p[0], p[2]) - kCos30 * p[1]) * scale;
        // The surface borrows the bitmap's pixels, which `drawn` keeps alive until the picture is
        // finished.
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
        cairo_save(canvas);
        cairo_translate(canvas, x, y);
        cairo_scale(canvas, object.flipX ? -1 : 1, object.flipY ? -1 : 1);
        // Centred on the object's point, so that a flip mirrors the sprite in place.
        cairo_set_source_surface(canvas, surface, -bitmap.width / 2.0, -bitmap.height / 2.0);
        cairo_paint(canvas);
        // The sprite itself is the mask, so the tint leaves its transparent parts alone.
        if (item.dark) {
            cairo_set_source_rgba(canvas, 0.1, 0.08, 0.2, 0.6);
            cairo_mask_surface(canvas, surface, -bitmap.width / 2.0, -bitmap.height / 2.0);
        }
        cairo_restore(canvas);
        cairo_surface_destroy(surface);
    }
    const cairo_status_t status = cairo_surface_write_to_png(sheet, picture.c_str());
    cairo_destroy(canvas);
    cairo_surface_destroy(sheet);
    // Thrown only after the canvas and the sheet are released.
    if (status != CAIRO_STATUS_SUCCESS) {
        throw SourceError(picture, 1, cairo_status_to_string(status));
    }
}

} // namespace zovav
