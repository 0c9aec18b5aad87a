#include "stage/skeletal/Armature.h"

#include "stage/draw/Sprite.h"
#include "stage/skeletal/SkeletalDataEngine.h"
#include "stage/skeletal/SkeletalParser.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

std::vector<ArmatureData> parse(std::string_view text) {
    return SkeletalParser([](const std::string& sprite) { return sprite == "square"; }).parseSkeletalData(text);
}

/// An armature whose every picture is a square of 20 units, read back from its stored form.
struct Posed {
    explicit Posed(std::string_view text)
        : data(SkeletalDataEngine::readSkeletalData(SkeletalDataEngine::saveBinaryArray(parse(text).at(0))).value()),
          skin(data.sortedSlots.size(), {&square}), armature(data, skin) {}

    std::span<const Vertex> at(float time) {
        armature.setPose(&data.animations.at(0), time);
        return armature.vertices();
    }

    Sprite square{"square", nullptr, {20, 20}, {{0, 0}, {20, 20}}, {{0, 0}, {1, 1}}};
    ArmatureData data;
    SkinData skin;
    Armature armature;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.position.x << ", " << arg.position.y;
    return std::abs(arg.position.x - x) < 0.01f && std::abs(arg.position.y - y) < 0.01f;
}

TEST(ArmatureTest, ChildrenTurnAboutTheirParentsJoint) {
    Posed arm(R"(armature arm canvas=100
                   part upper square x=10 joint=-10,0
                   part hand square parent=upper x=30
                   clip lift 1
                     upper rot 0:0 1:90
                     hand alpha 0.5:1 1:0)");

    EXPECT_THAT(arm.at(0)[4], IsAt(30, -10));
    ASSERT_EQ(arm.at(1).size(), 4u) << "a transparent slot draws nothing";
    EXPECT_THAT(arm.at(1)[0], IsAt(10, 0));
}

TEST(ArmatureTest, TimelinesChangeDisplayAndDrawOrder) {
    Posed pair(R"(armature pair canvas=100
                    part left square x=-50
                    part right square x=50
                    clip swap 1
                      left z 0:0 0.5:1
                      right image 0:0 0.9:-1)");

    EXPECT_THAT(pair.at(0.4f)[0], IsAt(-60, -10));
    EXPECT_THAT(pair.at(0.6f)[0], IsAt(40, -10));
    EXPECT_EQ(pair.at(0.95f).size(), 4u);

    Posed behind(R"(armature behind canvas=100
                      part left square x=-50
                      part right square x=50 z=-1
                      clip still 1)");
    EXPECT_THAT(behind.at(0.5f)[0], IsAt(40, -10)) << "a resting depth draws the later part first";
}

TEST(ArmatureTest, AMeshFollowsItsNearestBones) {
    Posed flag(R"(armature flag canvas=100
                    part pole x=-10 y=-10
                    part tip x=10 y=-10
                    part cloth square bend=pole,tip
                    clip flap 1
                      tip y 0:0 1:10)");

    const auto vertices = flag.at(1);
    const auto lowestAt = [&](float x) {
        float lowest = 100;
        for (const Vertex& vertex : vertices) {
            lowest = std::abs(vertex.position.x - x) < 0.01f ? std::min(lowest, vertex.position.y) : lowest;
        }
        return lowest;
    };
    EXPECT_NEAR(lowestAt(-10), -10, 0.1f);
    EXPECT_NEAR(lowestAt(10), 0, 0.1f);
}

TEST(ArmatureTest, BurstsShowOnlyWhileTheyLive) {
    Posed pop("armature pop canvas=100\nclip play 1\nburst square count=5 at=0.2 life=0.5");

    EXPECT_EQ(pop.at(0.1f).size(), 0u);
    EXPECT_EQ(pop.at(0.4f).size(), 20u);
    EXPECT_EQ(pop.at(0.8f).size(), 0u);
}

TEST(ArmatureTest, LoopsMakeTintsOfOneArmature) {
    const auto armatures = parse(R"(let red=#ff0000 blue=#0000ff
                                    for colour=red,blue
                                    armature pop-$colour canvas=1  # a comment
                                      part glow square tint=${$colour}
                                      clip play 1)");

    ASSERT_EQ(armatures.size(), 2u);
    EXPECT_EQ(armatures[1].name, "pop-blue");
    EXPECT_THAT(armatures[1].sortedSlots[0].colorMultiplier, testing::ElementsAre(0, 0, 1, 1));
}

TEST(ArmatureTest, MistakesNameTheirLine) {
    for (const char* mistake : {"part b circle", "part b square widht=3", "a rot 1:0 0:1", "nobody x 0:1", "a x 0:$y",
                                "a wobble 0:1", "a x wave 3 cycle=2", "clip play 2"}) {
        try {
            parse(std::string("armature a canvas=1\npart a square\n\nclip play 1\n") + mistake);
            ADD_FAILURE() << mistake;
        } catch (const ClipError& error) {
            EXPECT_EQ(error.line, 5) << mistake;
        }
    }
}

TEST(ArmatureTest, DamagedStoredDataIsRefused) {
    ArmatureData data = parse("armature a canvas=1\npart a square\nclip play 1\na x 0:1").at(0);
    const std::string bytes = SkeletalDataEngine::saveBinaryArray(data);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(SkeletalDataEngine::readSkeletalData(bytes.substr(0, length))) << length;
    }
    data.sortedSlots[0].boneIndex = 9;
    EXPECT_FALSE(SkeletalDataEngine::readSkeletalData(SkeletalDataEngine::saveBinaryArray(data)));
}

} // namespace
} // namespace zovav
