/*
 * Reads the hero clips from the source tree and checks each armature against the set of clips that
 * the animator states name, so a state without its motion fails with the armature and the motion
 * named. Pets are excused four motions, the butterfly needs just two, and the final counts catch
 * an armature that has gone missing or landed in the wrong group.
 */
#include "platform/files/Files.h"
#include "stage/skeletal/SkeletalParser.h"
#include "support/SourceDir.h"
#include "world/map/heroes/HeroAnimatorStates.h"

#include <gtest/gtest.h>

#include <set>

namespace zovav {
namespace {

/// A puppet without a motion stands idle in its states, which no one would notice until a scene looks wrong.
TEST(HeroPuppetsTest, EveryPuppetHasTheMotionsItsStatesPlay) {
    const auto armatures = SkeletalParser([](const std::string&) {
                               return true;
                           }).parseSkeletalData(*readFile(sourceDir() / "content/clips/heroes.clip"));
    std::set<std::string> motions;
    for (const auto& [state, motion] : heroAnimatorStates().states()) {
        motions.insert(motion.clip);
    }
    // Pets do not read, phone, think or wave.
    const std::set<std::string> petless{"read", "phone", "think", "wave"};
    int people = 0;
    int pets = 0;
    for (const ArmatureData& armature : armatures) {
        if (armature.name == "butterfly") {
            EXPECT_TRUE(armature.findAnimation("idle") && armature.findAnimation("walk"));
            continue;
        }
        // A pet is recognised by its lack of "think", so a person who lost that motion would be
        // taken for a pet and show up as 23 and 7 in the counts below.
        const bool pet = armature.findAnimation("think") == nullptr;
        (pet ? pets : people) += 1;
        for (const std::string& motion : motions) {
            if (!pet || !petless.contains(motion)) {
                EXPECT_TRUE(armature.findAnimation(motion)) << armature.name << " has no " << motion;
            }
        }
        EXPECT_TRUE(armature.findAnimation("idle") && armature.findAnimation("walk")) << armature.name;
    }
    EXPECT_EQ(people, 24) << "the heroine, Granny, Grandpa and the nine visitors, front and back";
    EXPECT_EQ(pets, 6) << "three pets, front and back";
}

} // namespace
} // namespace zovav
