/*
 * Opens the gift pop-up in a running game and samples where its rewards stand, frame by frame,
 * while they appear. The positions of the last frame serve as the reference for the earlier ones,
 * and the finished row is then measured against its holder. This is done for a single reward and
 * for a full row, and each pop-up is collected before the next opens.
 */
#include "events/OpenGiftPopUp.h"
#include "autoplay/Screen.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "match3/engine/Booster.h"
#include "support/SourceDir.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <algorithm>

namespace zovav {
namespace {

/// The centres of the gift's rewards in the world, the active ones only.
std::vector<glm::vec2> rewardCentres(const Node& popUp) {
    std::vector<glm::vec2> centres;
    for (const Node* reward : popUp.findNode("rewards")->children()) {
        if (reward->isActiveInTree()) {
            centres.push_back(reward->worldRect().center());
        }
    }
    return centres;
}

TEST(OpenGiftPopUpRewards, StandCentredUnderTheBoxWithoutMovingAsTheyPopIn) {
    Camera camera;
    Driver driver({.profileDir = sourceDir() / "tests/game/profiles"}, camera);
    driver.run("profile regular");
    for (const int count : {1, 5}) {
        SCOPED_TRACE(count);
        BonusGift gift;
        for (int i = 0; i < count; ++i) {
            gift.boosters[kAllBoosters[i]] = 1;
        }
        // With five boosters the hour of unlimited lives makes a sixth reward, which the size
        // check below adds to the count.
        gift.unlimitedLivesTime = count > 1 ? 3'600'000 : 0;
        OpenGiftPopUp::createPopUp(driver.scene(), {.giftId = 1, .bonusGift = gift});
        driver.run("expect-screen OpenGiftPopUp");
        // Looked up anew in each pass, as the node belongs to the pop-up opened in that pass.
        const Node& popUp = *Screen::find("OpenGiftPopUp").back();
        std::vector<std::vector<glm::vec2>> frames;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            driver.runFrames();
            // Frames before the rewards become active give no centres and are left out, so the
            // comparison starts with the first frame that shows any.
            if (std::vector<glm::vec2> centres = rewardCentres(popUp); !centres.empty()) {
                frames.push_back(std::move(centres));
            }
        }
        // Has to come before the calls to back(), which are undefined on an empty vector.
        ASSERT_FALSE(frames.empty());
        ASSERT_EQ(frames.back().size(), static_cast<size_t>(count + (count > 1 ? 1 : 0)));
        // A frame with fewer rewards than the last also fails, so the rewards must appear together
        // and not one after another. Half a unit of drift is allowed for rounding.
        const auto stayed = [&frames](const std::vector<glm::vec2>& centres) {
            if (centres.size() != frames.back().size()) {
                return false;
            }
            for (size_t i = 0; i < centres.size(); ++i) {
                if (glm::distance(centres[i], frames.back()[i]) > 0.5f) {
                    return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(std::all_of(frames.begin(), frames.end(), stayed));

        const Rect holder = popUp.findNode("boostersLives")->worldRect();
        const Rect row = popUp.findNode("rewards")->worldRect();
        EXPECT_NEAR(row.center().x, holder.center().x, 1);
        EXPECT_LE(row.width(), holder.width() + 1);
        // A lone reward stands larger than its template's size.
        if (count == 1) {
            EXPECT_GT(row.width(), popUp.findNode("rewards")->width());
        }
        driver.run("tap OpenGiftPopUp/getButton\nwait 1\nexpect-no OpenGiftPopUp");
    }
    driver.finish();
}

} // namespace
} // namespace zovav
