/*
 * Turns a clip's name into a reference to stored animation data and answers questions about it.
 * Lookups go through the shared skeletal manager, and a failed one gives the default clip with a
 * null file. Only the clip's name is kept, so its length is looked up again on each call.
 */
#include "shell/skeletal/SkeletalClip.h"

#include "platform/Log.h"
#include "shell/skeletal/SkeletalFile.h"
#include "stage/templates/Attributes.h"

namespace zovav {

SkeletalClip SkeletalClip::find(std::string_view name) {
    // The first colon splits the name: "hero:run" gives file "hero" and clip "run". Without a
    // colon, substr takes the whole name.
    const std::size_t colon = name.find(':');
    const SkeletalFile* file = UISkeletalManager::Instance().find(name.substr(0, colon));
    if (!file || file->armatureData().animations.empty()) {
        return {};
    }
    const ArmatureData& armature = file->armatureData();
    const AnimationData* animation =
        colon == std::string_view::npos ? &armature.animations.front() : armature.findAnimation(name.substr(colon + 1));
    return animation ? SkeletalClip{file, animation->name, animation->minPause, animation->maxPause} : SkeletalClip{};
}

SkeletalClip SkeletalClip::named(std::string_view name) {
    SkeletalClip clip = find(name);
    if (!clip.isValid()) {
        Log::error("Armature missing {}", name);
    }
    return clip;
}

SkeletalClip SkeletalClip::read(Attributes& attributes, std::string_view attribute) {
    std::string name;
    attributes.read(attribute, name);
    return name.empty() ? SkeletalClip{} : named(name);
}

float SkeletalClip::getDuration() const {
    // A stored animation of zero length gives 0, so callers test for a negative number.
    const AnimationData* animation = parentFile ? parentFile->armatureData().findAnimation(clipName) : nullptr;
    return animation ? animation->duration : -1;
}

std::string SkeletalClip::getAnimationId() const {
    return isValid() ? parentFile->armatureId() + "::" + clipName : std::string();
}

} // namespace zovav
