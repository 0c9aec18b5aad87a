#pragma once

#include "framework/core/Singleton.h"
#include "stage/skeletal/Armature.h"

#include <map>

namespace zovav {

/// One armature's stored data together with its pictures.
class SkeletalFile {
public:
    /// Finds the pictures in the atlas; a missing one is logged and draws nothing.
    explicit SkeletalFile(ArmatureData armature);

    const std::string& armatureId() const { return armature_.name; }
    const ArmatureData& armatureData() const { return armature_; }
    const SkinData& sprites() const { return sprites_; }
    std::vector<std::string> getAnimationsIds() const;

private:
    ArmatureData armature_;
    SkinData sprites_;
};

/// Reads each skeletal file once, and keeps it for as long as the game runs.
class UISkeletalManager : public Singleton<UISkeletalManager> {
public:
    /// Null when there is no such armature; a damaged one is also logged, once.
    const SkeletalFile* find(std::string_view armatureId);
    /// Adds an armature that does not come from the resources.
    const SkeletalFile& add(ArmatureData armature);

    static Armature buildArmature(const SkeletalFile& file) { return {file.armatureData(), file.sprites()}; }

private:
    std::map<std::string, std::unique_ptr<SkeletalFile>, std::less<>> files_;
};

} // namespace zovav
