#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "stage/draw/Sprite.h"

namespace zovav {

/// Every sprite of the game, by name. Only the index is read up front; a page is read when it is first drawn.
/// The sprites stay where they are for as long as the atlas lives.
class Atlas : public Singleton<Atlas> {
public:
    /// Reads `sprites.json` of the resource folder, if there is one.
    Atlas();
    ~Atlas();

    /// Adds the sprites of an index file. One that is not an index is logged and goes to `UnreadableResources`.
    void load(const std::filesystem::path& index);
    const Sprite& add(Sprite sprite);

    /// Null when there is no such sprite.
    const Sprite* find(std::string_view name) const;

    /// As `find`, but a missing sprite is logged as an error.
    const Sprite* get(std::string_view name) const;

    /// The small copy of `sprite` that the art makes for menus, on a page of its own, so that a menu does not read
    /// the large page of the original; `sprite` itself where there is none.
    const Sprite* iconOf(const Sprite* sprite) const;
    /// What the art adds to a sprite's name for its small copy.
    static constexpr std::string_view kIconSuffix = "-icon";

    /// The sprites whose names begin with `prefix`, sorted by name.
    std::vector<const Sprite*> withPrefix(std::string_view prefix) const;

    /// Asks for the pages of the sprites whose names begin with `prefix` to be read in the background.
    void preload(std::string_view prefix);
    /// The same for the page of this one sprite.
    void preload(const Sprite& sprite);
    /// The same for a page that was let go.
    void preload(const std::shared_ptr<Texture>& page);

    /// The pages that `preload` asked for; the renderer takes them out as they arrive.
    std::vector<std::shared_ptr<Texture>>& wantedPages() { return wantedPages_; }

    /// Frees the pages that have not been used since the last call. They are read again when they are next needed.
    void releaseIdlePages();

    /// The pages that the GPU holds now.
    std::vector<std::shared_ptr<Texture>> residentPages() const;

    /// For a screen that has just gone: of the pages that have come into memory since `before`, those that this
    /// frame does not draw are freed once it has been drawn, before a page that is wanted next is read. They are
    /// read again when they are next needed; pages that come after this call are left alone.
    void releaseUndrawnPagesSince(const std::vector<std::shared_ptr<Texture>>& before);

    /// What the renderer calls once the frame has been drawn, to do what `releaseUndrawnPagesSince` asked for.
    void releaseUndrawnPages();

private:
    bool isWanted(const std::shared_ptr<Texture>& page) const {
        return std::ranges::find(wantedPages_, page) != wantedPages_.end();
    }

    std::map<std::string, Sprite, std::less<>> sprites_;
    std::vector<std::shared_ptr<Texture>> wantedPages_;
    std::vector<std::shared_ptr<Texture>> pages_;
    /// Freed after this frame's drawing unless it uses them.
    std::vector<std::shared_ptr<Texture>> leaving_;
};

} // namespace zovav
