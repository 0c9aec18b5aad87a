/*
 * Renders the sprite "app-icon" at one pixel per unit and saves it as icon.png, in a build job of
 * its own. The sprite names must be registered before this step runs, since without that name it
 * does nothing.
 */
#include "art/IconStep.h"

#include <cairo.h>

#include <algorithm>

#include "Build.h"
#include "art/Bitmap.h"
#include "art/Library.h"

namespace zovav {
namespace {

void drawIcon(const std::vector<Path>& sheets, const Path& picture) {
    const Library library(sheets);
    // The search result is used unchecked and relies on buildIcon having found the name first.
    Bitmap icon = Bitmap::render(library, *std::ranges::find(library.sprites(), "app-icon", &SpriteSource::name), 1);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(icon.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            icon.width, icon.height, icon.width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, picture.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw SourceError(picture, 1, cairo_status_to_string(status));
    }
}

} // namespace

void buildIcon(Build& build) {
    if (!build.names["sprite"].contains("ui/app-icon")) {
        return;
    }
    const std::vector<Path> sheets = Library::sheetsOf(build.contentDir() / "art", "ui");
    // The job holds its own copy of the sheet list, so it does not depend on this function's
    // locals.
    Job job{"icon", build.toolSources("art/"),
            [sheets](Outputs& outputs) { drawIcon(sheets, outputs.claim("icon.png")); }};
    std::ranges::copy(sheets, std::back_inserter(job.inputs));
    build.run({job});
}

} // namespace zovav
