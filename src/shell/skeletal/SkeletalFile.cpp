/*
 * Pairs each armature with its atlas pictures and caches the result by armature id. The first
 * lookup of an id reads the stored data; later ones, and armatures added by hand, are served from
 * the same map.
 */
#include "shell/skeletal/SkeletalFile.h"

#include "platform/Log.h"
#include "platform/files/Resources.h"
#include "stage/draw/Atlas.h"
#include "stage/skeletal/SkeletalDataEngine.h"

namespace zovav {

SkeletalFile::SkeletalFile(ArmatureData armature) : armature_(std::move(armature)) {
    for (const SlotData& slot : armature_.sortedSlots) {
        // One row for each sorted slot, even one without displays, so slot and display indices
        // match those of the armature.
        auto& displays = sprites_.emplace_back();
        for (const std::string& name : slot.displays) {
            displays.push_back(Atlas::Instance().get(name));
        }
    }
}

std::vector<std::string> SkeletalFile::getAnimationsIds() const {
    std::vector<std::string> names;
    std::ranges::transform(armature_.animations, std::back_inserter(names), &AnimationData::name);
    return names;
}

const SkeletalFile* UISkeletalManager::find(std::string_view armatureId) {
    if (const auto known = files_.find(armatureId); known != files_.end()) {
        return known->second.get();
    }
    // The entry is made before reading. After a failure it stays null, so the id is not read
    // again.
    auto& file = files_[std::string(armatureId)];
    if (const auto bytes = Resources::read(SkeletalDataEngine::resourceName(armatureId))) {
        if (auto armature = SkeletalDataEngine::readSkeletalData(*bytes)) {
            file = std::make_unique<SkeletalFile>(std::move(*armature));
        } else {
            Log::error("Can't create Armature {}: its stored data is damaged", armatureId);
        }
    }
    return file.get();
}

const SkeletalFile& UISkeletalManager::add(ArmatureData armature) {
    // An id that already has a file keeps it, and the new armature is dropped.
    auto& file = files_[armature.name];
    if (!file) {
        file = std::make_unique<SkeletalFile>(std::move(armature));
    }
    return *file;
}

} // namespace zovav
