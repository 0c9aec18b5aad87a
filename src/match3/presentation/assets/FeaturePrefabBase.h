#pragma once

#include <string>
#include <vector>

#include "shell/skeletal/SkeletalClip.h"
#include "stage/Component.h"

namespace zovav {

struct Sprite;

/// The pictures, clips and sounds of one feature: the root of a template that the table `extensions` of
/// "GlobalIconStorage" lists under the feature's name. Any of them may be absent.
class FeaturePrefabBase : public Component {
public:
    /// Every clip that was read, for the warm-up at start.
    const std::vector<SkeletalClip>& getSkeletalClips() const { return clips_; }

protected:
    // For `configure`. The build checks attributes whose names end in "Clip", "Sprite" and "Sound".
    SkeletalClip readClip(Attributes& attributes, std::string_view attribute);
    static const Sprite* readSprite(Attributes& attributes, std::string_view attribute);
    static std::string readSound(Attributes& attributes, std::string_view attribute);

private:
    std::vector<SkeletalClip> clips_;
};

} // namespace zovav
