/*
 * Turns attributes of a template into clips, pictures and sound names for the prefabs derived from
 * it.
 */
#include "match3/presentation/assets/FeaturePrefabBase.h"

#include "stage/audio/Audio.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"

namespace zovav {

// Returns a copy of the clip stored in clips_, so later growth of that vector cannot invalidate
// it.
SkeletalClip FeaturePrefabBase::readClip(Attributes& attributes, std::string_view attribute) {
    return clips_.emplace_back(SkeletalClip::read(attributes, attribute));
}

const Sprite* FeaturePrefabBase::readSprite(Attributes& attributes, std::string_view attribute) {
    std::string name;
    attributes.read(attribute, name);
    return name.empty() ? nullptr : Atlas::Instance().get(name);
}

std::string FeaturePrefabBase::readSound(Attributes& attributes, std::string_view attribute) {
    std::string name;
    attributes.read(attribute, name);
    return name;
}

} // namespace zovav
