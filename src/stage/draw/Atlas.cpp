/*
 * Reads sprite indexes into a map sorted by name and decides which texture pages may leave memory.
 * Loading makes a page object for each page entry and ties the sprites to them by number. A page
 * queued by `preload` is spared by both ways of freeing. `releaseIdlePages` goes by the use since
 * its last call, while `releaseUndrawnPagesSince` clears the marks of use, lets a frame be drawn,
 * and leaves `releaseUndrawnPages` to free what stayed unmarked.
 */
#include "stage/draw/Atlas.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "framework/json/Json.h"
#include "framework/loading/UnreadableResources.h"
#include "platform/Environment.h"
#include "platform/Log.h"
#include "platform/Memory.h"
#include "stage/draw/Texture.h"

namespace zovav {
namespace {

glm::vec2 pairAt(const JSONArray& numbers, int index) {
    return {numbers.getFloat(index), numbers.getFloat(index + 1)};
}

/// The index measures from the top left, as picture files do.
Sprite readSprite(const std::string& name, const JSONObject& entry, const std::shared_ptr<Texture>& page) {
    const JSONArray rect = entry.getArray("rect").value_or(JSONArray());
    const JSONArray trim = entry.getArray("trim").value_or(JSONArray());
    const JSONArray border = entry.getArray("border").value_or(JSONArray());

    Sprite sprite{name, page, pairAt(entry.getArray("size").value_or(JSONArray()), 0)};
    // Turns a distance from the top into one from the bottom: in a sprite 100 high, a trim that
    // starts 10 down and is 30 high gets 100 - 10 - 30 = 60.
    sprite.trim.min = {trim.getFloat(0), sprite.size.y - trim.getFloat(1) - trim.getFloat(3)};
    sprite.trim.max = sprite.trim.min + pairAt(trim, 2);
    const glm::vec2 topLeft = pairAt(rect, 0) / glm::vec2(page->size());
    const glm::vec2 bottomRight = topLeft + pairAt(rect, 2) / glm::vec2(page->size());
    // `uv.min` belongs to the lower left corner, so it takes the larger v, that of the picture's
    // bottom edge.
    sprite.uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    sprite.border = {border.getFloat(0), border.getFloat(1), border.getFloat(2), border.getFloat(3)};
    if (const std::optional<JSONArray> cells = entry.getArray("cells")) {
        const glm::ivec2 grid{cells->getInt(0), cells->getInt(1)};
        const std::string digits = cells->getString(2).value_or("");
        // One hex digit covers four cells. A 5 by 3 grid has 15 cells and needs 4 digits; with
        // only 3 the grid is ignored and the sprite is kept without it.
        if (grid.x > 0 && grid.y > 0 &&
            digits.size() * 4 >= static_cast<std::size_t>(grid.x) * static_cast<std::size_t>(grid.y)) {
            sprite.cells = grid;
            for (int cell = 0; cell < grid.x * grid.y; ++cell) {
                const auto digit = static_cast<int>(std::stoi(std::string(1, digits[cell / 4]), nullptr, 16));
                // The highest bit is the first of the four cells: the digit `a`, binary 1010,
                // marks cells 0 and 2 as drawn and 1 and 3 as not.
                sprite.drawnCells.push_back((digit & (8 >> (cell % 4))) != 0);
            }
        }
    }
    return sprite;
}

} // namespace

Atlas::Atlas() {
    const std::filesystem::path index = environment().resourceDir / "sprites.json";
    if (std::filesystem::exists(index)) {
        load(index);
    }
}

Atlas::~Atlas() = default;

void Atlas::load(const std::filesystem::path& index) {
    std::ostringstream text;
    text << std::ifstream(index).rdbuf();
    const JSONObject root(text.view());
    const std::optional<JSONArray> pageEntries = root.getArray("pages");
    const std::optional<JSONObject> spriteEntries = root.getObject("sprites");
    if (!pageEntries || !spriteEntries) {
        Log::error("[Atlas] {} is not a sprite index", index.string());
        UnreadableResources::reportDamaged(index.string(), "it is not a sprite index");
        return;
    }

    // Page numbers count from the first page of their own index, so sprites are matched against
    // this local list and not against `pages_`, which gathers the pages of every index loaded.
    std::vector<std::shared_ptr<Texture>> pages;
    for (const JSONType& value : *pageEntries) {
        const JSONObject entry = value.toObject().value_or(JSONObject());
        pages.push_back(std::make_shared<Texture>(index.parent_path() / entry.getString("file").value_or(""),
                                                  glm::ivec2(entry.getInt("width"), entry.getInt("height"))));
    }
    pages_.insert(pages_.end(), pages.begin(), pages.end());
    for (const auto& [name, value] : spriteEntries->members()) {
        const JSONObject entry = value.toObject().value_or(JSONObject());
        // A negative number turns into a huge one here, so the one comparison below refuses it
        // too.
        const auto page = static_cast<std::size_t>(entry.getInt("page"));
        Sprite sprite = page < pages.size() ? readSprite(name, entry, pages[page]) : Sprite();
        // `DrawList::addSprite` divides by the size, so a sprite without a positive width and
        // height is kept out.
        if (sprite.size.x > 0.0f && sprite.size.y > 0.0f) {
            add(std::move(sprite));
        } else {
            Log::error("[Atlas] The sprite '{}' of {} is damaged", name, index.string());
        }
    }
}

const Sprite& Atlas::add(Sprite sprite) {
    // The slot is looked up before the move, which may empty `sprite.name`. A name added again
    // reuses its slot, so pointers handed out earlier stay valid and show the new sprite.
    Sprite& slot = sprites_[sprite.name];
    slot = std::move(sprite);
    return slot;
}

const Sprite* Atlas::find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found != sprites_.end() ? &found->second : nullptr;
}

const Sprite* Atlas::get(std::string_view name) const {
    const Sprite* sprite = find(name);
    if (sprite == nullptr) {
        Log::error("[Atlas] No sprite named '{}'", name);
    }
    return sprite;
}

const Sprite* Atlas::iconOf(const Sprite* sprite) const {
    // A null sprite comes back as null, so the result of a failed `get` can be passed straight in.
    const Sprite* icon = sprite != nullptr ? find(sprite->name + std::string(kIconSuffix)) : nullptr;
    return icon != nullptr ? icon : sprite;
}

std::vector<const Sprite*> Atlas::withPrefix(std::string_view prefix) const {
    std::vector<const Sprite*> found;
    // In a sorted map the names that share a prefix stand in one run, so the walk ends at the
    // first that differs. An empty prefix gives every sprite.
    for (auto entry = sprites_.lower_bound(prefix); entry != sprites_.end() && entry->first.starts_with(prefix);
         ++entry) {
        found.push_back(&entry->second);
    }
    return found;
}

void Atlas::preload(std::string_view prefix) {
    for (const Sprite* sprite : withPrefix(prefix)) {
        preload(*sprite);
    }
}

void Atlas::preload(const Sprite& sprite) {
    preload(sprite.texture);
}

void Atlas::preload(const std::shared_ptr<Texture>& page) {
    if (page && !isWanted(page)) {
        wantedPages_.push_back(page);
    }
}

void Atlas::releaseIdlePages() {
    for (const std::shared_ptr<Texture>& page : pages_) {
        // `takeWasUsed` stands first so that it also runs for wanted pages; otherwise their old
        // use would still count at the next call.
        if (!page->takeWasUsed() && !isWanted(page)) {
            page->release();
        }
    }
}

std::vector<std::shared_ptr<Texture>> Atlas::residentPages() const {
    std::vector<std::shared_ptr<Texture>> resident;
    std::ranges::copy_if(pages_, std::back_inserter(resident), &Texture::isResident);
    return resident;
}

void Atlas::releaseUndrawnPagesSince(const std::vector<std::shared_ptr<Texture>>& before) {
    for (const std::shared_ptr<Texture>& page : pages_) {
        // A page already in `leaving_` is passed over, so a second call before the frame ends does
        // not wipe out a use noted since the first.
        if (page->isResident() && std::ranges::find(before, page) == before.end() &&
            std::ranges::find(leaving_, page) == leaving_.end()) {
            // What the screen drew before it went does not count.
            page->takeWasUsed();
            leaving_.push_back(page);
        }
    }
}

void Atlas::releaseUndrawnPages() {
    bool released = false;
    // Emptying `leaving_` here means that a page is judged by one frame only; one that is spared
    // has to be listed again.
    for (const std::shared_ptr<Texture>& page : std::exchange(leaving_, {})) {
        // Peeked, not taken: the use still counts for `releaseIdlePages`.
        if (!page->wasUsed() && !isWanted(page)) {
            page->release();
            released = true;
        }
    }
    if (released) {
        returnFreedMemory();
    }
}

} // namespace zovav
