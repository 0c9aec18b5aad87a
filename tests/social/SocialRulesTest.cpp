/*
 * Checks two rules of timing without a screen: how soon a request to one player may be repeated,
 * and when the invite prompt is due. The first test moves the clock by hand and passes the history
 * through JSON. The second sets the player and the stored values anew for each row of a table.
 */
#include "backend/client/Api.h"
#include "framework/storage/KeyValue.h"
#include "social/friends/RequestsManager.h"
#include "social/invite/InviteFriends.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using SocialRulesTest = AppTest;

TEST_F(SocialRulesTest, OneRequestOfAKindInFourHours) {
    RequestsHistory history;
    history.onRequestSent(RequestType::SendLives, "p7");
    // The wait is kept per kind of request, so lives sent to p7 do not hold back asking p7 for
    // lives.
    EXPECT_TRUE(history.canSendRequest(RequestType::AskLives, "p7"));

    // Just short of the interval the request is still refused, also by a history read back from
    // its JSON.
    advanceClock(RequestsHistory::REQUESTS_INTREVAL - 1);
    EXPECT_EQ(history.toJSON().ToString(), fmt::format(R"({{"pairs":[["2::p7",{}]]}})", kStartTime));
    EXPECT_FALSE(JSONObject::read<RequestsHistory>(history.toJSON()).canSendRequest(RequestType::SendLives, "p7"));

    // At exactly the full interval the request is allowed again, and the entry is no longer
    // written out.
    advanceClock(1);
    EXPECT_TRUE(history.canSendRequest(RequestType::SendLives, "p7"));
    EXPECT_EQ(history.toJSON().ToString(), R"({"pairs":[]})");

    // The clock now reads one less than kStartTime, so the request lies in the future, which must
    // not block a new one.
    advanceClock(-RequestsHistory::REQUESTS_INTREVAL - 1);
    EXPECT_TRUE(history.canSendRequest(RequestType::SendLives, "p7")) << "the clock was put back";
}

TEST_F(SocialRulesTest, TheInvitePromptComesRarerWithTheLaunches) {
    struct Case {
        int levelsPassed, shownAt, launch;
        bool invited, due;
    };
    // With 12 levels nothing is due, with 13 it is. After a prompt at launch 10 the next comes at
    // 18, not 17; after one at 50, a player who has invited waits until 105.
    constexpr Case kCases[] = {{12, 0, 1, false, false},  {13, 0, 1, false, true},    {13, 10, 17, false, false},
                               {13, 10, 18, false, true}, {13, 10, 18, true, false},  {13, 45, 60, false, false},
                               {13, 45, 70, false, true}, {13, 50, 104, true, false}, {13, 50, 105, true, true}};
    for (const Case& row : kCases) {
        Player& player = Api::Instance().currentPlayer();
        player.level.assign(row.levelsPassed, 100);
        player.launch = row.launch;
        KeyValue::writeInt("invite.shown", row.shownAt);
        KeyValue::writeBool("invite.invited", row.invited);

        EXPECT_EQ(InviteFriends::isTimeToShow({.hasJustWonLevel = true}), row.due) << &row - kCases;
        EXPECT_FALSE(InviteFriends::isTimeToShow({.hasJustWonLevel = true, .likePopUpWasJustShown = true}));
    }
}

} // namespace
} // namespace zovav
