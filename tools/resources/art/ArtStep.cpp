#include "art/ArtStep.h"

#include <fmt/format.h>

#include <algorithm>

#include "Build.h"
#include "art/Library.h"
#include "art/PackedAtlas.h"
#include "art/PageFile.h"

namespace zovav {
namespace {

/// The atlas of the house and garden.
constexpr std::string_view kMapAtlas = "world";

/// Each atlas leaves a list of its pages and sprites, so that the index can be joined without drawing it again.
std::string listingName(const std::string& atlas) {
    return ".cache/art/" + atlas;
}

/// The sprite's kept box as a grid of cells, with a bit for each that filtering can draw something in: its pixels
/// and those beside them, far enough for the half level too, are not all clear. Empty when every cell is needed, as
/// a renderer then draws the box whole.
std::string describeCells(const PackedAtlas::Entry& entry) {
    constexpr int kMostCells = 8;
    constexpr int kLeastCellSide = 24;
    constexpr int kReach = 3;
    const PixelBox& kept = entry.kept;
    const int columns = std::clamp(kept.width / kLeastCellSide, 1, kMostCells);
    const int rows = std::clamp(kept.height / kLeastCellSide, 1, kMostCells);
    if (columns * rows == 1) {
        return "";
    }
    const Bitmap& image = entry.image;
    std::vector<bool> needed;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int left = std::max(kept.x + kept.width * column / columns - kReach, 0);
            const int right = std::min(kept.x + kept.width * (column + 1) / columns + kReach, image.width);
            const int top = std::max(kept.y + kept.height * row / rows - kReach, 0);
            const int bottom = std::min(kept.y + kept.height * (row + 1) / rows + kReach, image.height);
            bool seen = false;
            for (int y = top; y < bottom && !seen; ++y) {
                for (int x = left; x < right && !seen; ++x) {
                    seen = image.pixels[static_cast<size_t>(y) * image.width + x] != 0;
                }
            }
            needed.push_back(seen);
        }
    }
    if (std::ranges::all_of(needed, std::identity())) {
        return "";
    }
    // Four cells a hexadecimal digit, row by row from the top.
    std::string digits;
    for (size_t first = 0; first < needed.size(); first += 4) {
        int digit = 0;
        for (size_t bit = 0; bit < 4 && first + bit < needed.size(); ++bit) {
            digit |= needed[first + bit] ? 8 >> bit : 0;
        }
        digits += "0123456789abcdef"[digit];
    }
    return fmt::format(R"(,"cells":[{},{},"{}"])", columns, rows, digits);
}

std::string describe(const PackedAtlas::Entry& entry) {
    const SpriteSource& source = *entry.source;
    const double unitsX = source.width / entry.image.width;
    const double unitsY = source.height / entry.image.height;
    const PixelBox& kept = entry.kept;
    // A picture cut to what it draws has no margin left to count.
    const bool cut = source.drawnSide > 0;
    return fmt::format(R"("rect":[{},{},{},{}],"size":[{:g},{:g}],"trim":[{:g},{:g},{:g},{:g}]{}{})", entry.x, entry.y,
                       kept.width, kept.height, cut ? kept.width * unitsX : source.width,
                       cut ? kept.height * unitsY : source.height, cut ? 0 : kept.x * unitsX, cut ? 0 : kept.y * unitsY,
                       kept.width * unitsX, kept.height * unitsY,
                       source.border.empty() ? "" : fmt::format(R"(,"border":[{}])", fmt::join(source.border, ",")),
                       describeCells(entry));
}

/// Map pictures are laid over the lawn and each other, where whatever a canvas cuts off (most often the soft edge of
/// a shadow) ends in a straight line across the grass. A trace too faint to see is let through.
void checkNothingCut(const Library& library, const PackedAtlas& atlas) {
    constexpr int kFaintest = 4;
    for (const PackedAtlas::Entry& entry : atlas.entries) {
        if (entry.source->trim && entry.image.edgeAlpha() >= kFaintest) {
            throw library.errorAt(entry.source->element,
                                  entry.source->name + " is cut off by the edge of its canvas: give it a larger size");
        }
    }
}

/// Blocks are fitted to whole pages, so a sprite that they spoil is moved to a page kept as pixels, with the sprites of
/// its page that must stay beside it, and the others are packed and fitted again, until every sprite on a page of
/// blocks passes or must keep its blocks. Says why of each that fails.
std::vector<PageFile> encodePages(PackedAtlas& atlas, std::vector<std::string>& why) {
    std::vector<Bitmap> lastPages;
    std::vector<PageFile> lastFiles;
    for (;;) {
        std::vector<PageFile> files(atlas.pages.size());
        parallelFor(files.size(), [&](size_t page) {
            const Bitmap& pixels = atlas.pages[page];
            // Packing is the same for a group that lost no sprite, and so are its pages.
            const auto same = std::ranges::find_if(lastPages, [&](const Bitmap& last) {
                return last.width == pixels.width && last.height == pixels.height && last.pixels == pixels.pixels;
            });
            if (same != lastPages.end() && !atlas.pixelPages[page]) {
                files[page] = lastFiles[static_cast<size_t>(same - lastPages.begin())];
            } else {
                files[page] = atlas.pixelPages[page] ? PageFile::keepPixels(pixels) : PageFile::encode(pixels);
            }
        });
        bool moved = false;
        std::vector<bool> spoiltWhole(atlas.pages.size());
        for (size_t index = 0; index < atlas.entries.size(); ++index) {
            PackedAtlas::Entry& entry = atlas.entries[index];
            if (entry.keepPixels) {
                continue;
            }
            PageFile::Figure figure =
                files[entry.page].measure({entry.x, entry.y, entry.kept.width, entry.kept.height});
            figure.small = figure.small || entry.source->fineBlocks;
            why[index] = figure.passes() ? ""
                                         : fmt::format("{:.1f} dB, halved {:.1f}, a tile {:.1f}", figure.full,
                                                       figure.half, figure.worstTile);
            if (!figure.passes() && !entry.source->keepBlocks) {
                entry.keepPixels = true;
                moved = true;
                spoiltWhole[entry.page] = spoiltWhole[entry.page] || entry.source->wholePage;
            }
        }
        // Sprites drawn side by side share one draw call only while they share a page, so such a page is not split.
        for (PackedAtlas::Entry& entry : atlas.entries) {
            entry.keepPixels = entry.keepPixels || (entry.source->wholePage && spoiltWhole[entry.page]);
        }
        if (!moved) {
            return files;
        }
        lastPages = atlas.pages;
        lastFiles = std::move(files);
        atlas.pack();
    }
}

void buildAtlas(const std::string& name, const std::vector<Path>& sheets, Outputs& outputs) {
    const Library library(sheets);
    PackedAtlas atlas(library);
    if (name == kMapAtlas) {
        checkNothingCut(library, atlas);
    }
    std::vector<std::string> why(atlas.entries.size());
    const std::vector<PageFile> files = encodePages(atlas, why);
    std::string listing;
    std::string said;
    for (size_t page = 0; page < files.size(); ++page) {
        const std::string file = fmt::format("art/{}-{}{}", name, page, files[page].extension);
        outputs.write(file, files[page].bytes);
        said +=
            fmt::format("{}: {} {}x{}", file, files[page].format, atlas.pages[page].width, atlas.pages[page].height);
        std::vector<std::string> spoilt;
        // On a page of pixels, a sprite that passed came along with a spoilt one that is drawn in layers with it.
        size_t along = 0;
        for (size_t index = 0; index < atlas.entries.size(); ++index) {
            if (atlas.entries[index].page == page && !why[index].empty()) {
                spoilt.push_back(fmt::format("{}/{} ({})", name, atlas.entries[index].source->name, why[index]));
            } else if (atlas.entries[index].page == page) {
                ++along;
            }
        }
        if (atlas.pixelPages[page]) {
            if (!spoilt.empty()) {
                said += fmt::format(", spoilt as blocks: {}", fmt::join(spoilt, ", "));
            }
            if (along > 0) {
                said += spoilt.empty() ? fmt::format(", {} drawn in layers with sprites spoilt as blocks", along)
                                       : fmt::format("; {} more, drawn in layers with them", along);
            }
            said += '\n';
        } else if (!spoilt.empty()) {
            said += fmt::format(", as blocks {:.1f} dB, kept though spoilt: {}\n", files[page].psnr,
                                fmt::join(spoilt, ", "));
        } else {
            said += fmt::format(", as blocks {:.1f} dB\n", files[page].psnr);
        }
        listing += fmt::format(R"({{"file":"{}","width":{},"height":{}}})", file, atlas.pages[page].width,
                               atlas.pages[page].height);
        listing += '\n';
        for (const PackedAtlas::Entry& entry : atlas.entries) {
            if (entry.page == page) {
                const pugi::xml_node element = entry.source->element;
                listing += fmt::format("{}/{}\t{}\t{}\t{}\n", name, entry.source->name, describe(entry),
                                       library.fileOf(element).string(), library.lineOf(element));
            }
        }
    }
    outputs.write(listingName(name), listing);
    // In one piece, as atlases are drawn side by side.
    fmt::print("{}", said);
}

} // namespace

void buildArt(Build& build) {
    const Path artDir = build.contentDir() / "art";
    const std::vector<std::string> atlases = Library::atlases(artDir);
    std::vector<Job> jobs;
    for (const std::string& atlas : atlases) {
        const std::vector<Path> sheets = Library::sheetsOf(artDir, atlas);
        Job& job = jobs.emplace_back(Job{"art/" + atlas, build.toolSources("art/"), {}});
        std::ranges::copy(sheets, std::back_inserter(job.inputs));
        job.make = [atlas, sheets](Outputs& outputs) { buildAtlas(atlas, sheets, outputs); };
    }
    build.run(jobs);

    std::vector<std::string> pages;
    std::vector<std::string> sprites;
    for (const std::string& atlas : atlases) {
        const Path listing = build.outputDir() / listingName(atlas);
        if (!std::filesystem::exists(listing)) {
            continue; // Its job has failed and said why.
        }
        for (const std::string& line : split(readFile(listing), "\n")) {
            const std::vector<std::string> fields = split(line, "\t");
            if (fields.size() == 1) {
                pages.push_back(line);
            } else if (build.names["sprite"].insert(fields[0]).second) {
                sprites.push_back(fmt::format(R"("{}":{{"page":{},{}}})", fields[0], pages.size() - 1, fields[1]));
            } else {
                build.report(SourceError(fields[2], std::stoi(fields[3]), "there is another sprite " + fields[0]));
            }
        }
    }
    writeFile(build.outputDir() / "sprites.json", fmt::format("{{\"pages\":[\n{}\n],\"sprites\":{{\n{}\n}}}}\n",
                                                              fmt::join(pages, ",\n"), fmt::join(sprites, ",\n")));
}

} // namespace zovav
