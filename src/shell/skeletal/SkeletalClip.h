#pragma once

#include <string>
#include <string_view>

namespace zovav {

class Attributes;
class SkeletalFile;

/// A reference to one animation of a skeletal file. The default one is the absent clip.
struct SkeletalClip {
    const SkeletalFile* parentFile = nullptr;
    std::string clipName;
    /// The pause before each play is drawn between these, in seconds.
    float minPause = 0;
    float maxPause = 0;

    /// "armature:clip", or "armature" for its first clip. A missing armature is logged and gives the absent clip.
    static SkeletalClip named(std::string_view name);
    /// As `named`, for a clip that need not exist.
    static SkeletalClip find(std::string_view name);
    /// The clip that a template's attribute names; the absent clip when it is missing or empty.
    static SkeletalClip read(Attributes& attributes, std::string_view attribute);

    /// Does not check that the armature has an animation of that name.
    bool isValid() const { return parentFile && !clipName.empty(); }
    /// Seconds, or -1 when there is no such animation.
    float getDuration() const;
    /// Empty for a clip that is not valid.
    std::string getAnimationId() const;

    bool operator==(const SkeletalClip&) const = default;
};

/// A clip with the time after which the object that plays it is removed.
struct SkeletalClipWrap {
    SkeletalClip clip;
    float timeAfterRemove = 0;
};

} // namespace zovav
