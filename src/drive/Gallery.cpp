#include "drive/Gallery.h"

#include <algorithm>

#include "drive/Driver.h"

namespace zovav {

// One function a file of gallery/.
void addLevelsGallery(Gallery& gallery);
void addShellGallery(Gallery& gallery);
void addBoardGallery(Gallery& gallery);
void addPiecesGallery(Gallery& gallery);
void addBackendGallery(Gallery& gallery);
void addStoreGallery(Gallery& gallery);
void addWalletGallery(Gallery& gallery);
void addLevelGallery(Gallery& gallery);
void addSocialGallery(Gallery& gallery);
void addHubGallery(Gallery& gallery);
void addKitGallery(Gallery& gallery);
void addTextsGallery(Gallery& gallery);
void addServicesGallery(Gallery& gallery);
void addWorldGallery(Gallery& gallery);
void addTaskRewardsGallery(Gallery& gallery);
void addEventsGallery(Gallery& gallery);
void addPetsGallery(Gallery& gallery);

const Gallery& Gallery::all() {
    static const Gallery gallery = [] {
        Gallery table;
        addLevelsGallery(table);
        addShellGallery(table);
        addBoardGallery(table);
        addPiecesGallery(table);
        addBackendGallery(table);
        addStoreGallery(table);
        addWalletGallery(table);
        addLevelGallery(table);
        addSocialGallery(table);
        addHubGallery(table);
        addKitGallery(table);
        addTextsGallery(table);
        addServicesGallery(table);
        addWorldGallery(table);
        addTaskRewardsGallery(table);
        addEventsGallery(table);
        addPetsGallery(table);
        return table;
    }();
    return gallery;
}

Gallery::Entry& Gallery::add(std::string name, std::function<void(Driver&)> open) {
    if (std::ranges::find(entries_, name, &Entry::name) != entries_.end()) {
        throw std::logic_error("There are two gallery entries named " + name);
    }
    return entries_.emplace_back(Entry{std::move(name), std::move(open)});
}

Gallery::Entry& Gallery::add(std::string name, std::string script) {
    return add(std::move(name), [script = std::move(script)](Driver& driver) { driver.run(script); });
}

const Gallery::Entry& Gallery::get(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    if (found == entries_.end()) {
        throw ScriptFailure(fmt::format("the gallery has no entry '{}'", name));
    }
    return *found;
}

} // namespace zovav
