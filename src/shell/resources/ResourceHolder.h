#pragma once

#include "framework/core/Object.h"
#include "framework/core/Routine.h"
#include "framework/loading/LoadingTask.h"

#include <string>
#include <vector>

namespace zovav {

struct Sprite;

/// The large pictures of one level, loaded behind the loading screen and freed when the level is left.
/// A file is a sprite's name; anything from its first dot on is ignored.
class ResourceHolder : public Object {
public:
    /// Registering a loaded file again forgets its picture.
    void addFile(const std::string& file);
    /// Null when the file is unknown or not loaded.
    const Sprite* getTexture(const std::string& file) const;

    /// Loads what is not loaded yet. A missing picture is logged and stays null.
    void loadSync();
    /// The same within the frame budget. The task also ends if the holder is unloaded or destroyed meanwhile.
    LoadingTaskPtr getLoadTask();
    /// Frees the pictures' memory; the files stay registered.
    void unload();

    bool isLoaded() const { return isLoaded_; }

private:
    struct Entry {
        std::string file;
        const Sprite* sprite = nullptr;
    };

    static Routine loadStepwise(Handle<ResourceHolder> holder, CallbackPercents percents);
    static void load(Entry& entry);

    std::vector<Entry> textures_;
    bool isLoaded_ = false;
};

} // namespace zovav
