/*
 * Checks choosing an avatar, from the tap in the pop-up to the queued action and the redrawn
 * picture. The tests share singletons: the current player, the queue of pending actions and the
 * social links. The queue has to be loaded before a test starts, so the set-up waits for it.
 * Pictures are checked by sprite name or address, so no photo needs to be downloaded.
 */
#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "services/ServicesClasses.h"
#include "services/pictures/WebSprite.h"
#include "shell/ShellFixture.h"
#include "social/SocialLinks.h"
#include "social/avatars/AvatarSocialLinks.h"
#include "social/avatars/PlayerAvatarPopUp.h"
#include "stage/draw/Sprite.h"

namespace zovav {
namespace {

// Points at the local machine, so that no test depends on an outside server.
constexpr const char* kPhoto = "http://127.0.0.1:1/me.png";

class AvatarsTest : public ShellFixture {
protected:
    void SetUp() override {
        registerServicesClasses();
        registerSocialClasses();
        startRoutine(nullptr, ApiPendingActions::Instance().init({}));
        ASSERT_TRUE(runUntil([] { return ApiPendingActions::Instance().isLoaded(); }));
        player().photo = kPhoto;
    }

    // The pop-up arrives through a callback, so frames must run before the handle is filled. They
    // also let it finish opening, so that a tap lands on it.
    void openPopUp() {
        PlayerAvatarPopUp::createPopUp(openScene()).then([this](PlayerAvatarPopUp& opened) { popUp = &opened; });
        runSeconds(1.5f);
        ASSERT_TRUE(popUp);
    }

    // The id doubles as the position among the buttons. The photo slot is number 0 and is counted
    // even while it is hidden, so avatar 12 stays at position 12.
    void choose(int avatarId) {
        tap(popUp->node().findAll<OneAvatarButton>().at(avatarId)->node());
        runSeconds(1.5f);
    }

    static Player& player() { return Api::Instance().currentPlayer(); }
    static std::string pictureOf(const char* id) { return get<SpriteWidget>(id).sprite()->name; }
    static std::string photoOf(const char* id) { return get<WebSprite>(id).spriteUrl(); }

    // Turns empty once the pop-up is destroyed, which is how the tests see that it has closed.
    Handle<PlayerAvatarPopUp> popUp;
};

TEST_F(AvatarsTest, AChoiceClosesThePopUpAndIsQueuedOnce) {
    openPopUp();
    EXPECT_FALSE(get("photoSlot").isActiveInTree());
    choose(12);

    EXPECT_FALSE(popUp);
    EXPECT_EQ(player().avatar, 12);
    EXPECT_EQ(ApiPendingActions::Instance().getPendingActions().size(), 1u);
}

TEST_F(AvatarsTest, ThePhotoSlotLogsInBeforeItCanBeChosen) {
    AvatarSocialLinks& social = AvatarSocialLinks::Instance();
    social.isLogInAllowed = [] { return true; };
    // Stands in for a log-in that succeeds at once; calling done hands control back to the pop-up.
    social.startLogIn = [](GameScene&, const CallbackVoid& done) {
        ApiAuth::Instance().makeSocialLoggedIn({});
        done();
    };
    openPopUp();
    EXPECT_EQ(pictureOf("photoSlot/avatar"), "people/avatar-connect");

    // The first tap only logs in, leaving the pop-up open with the photo in the slot; the second
    // one makes the choice.
    choose(0);
    ASSERT_TRUE(popUp);
    EXPECT_EQ(photoOf("photoSlot/avatar"), kPhoto);
    choose(0);
    EXPECT_EQ(player().avatar, 0);
}

TEST_F(AvatarsTest, TheOwnAvatarIsRedrawnOnlyWhenItChanges) {
    show(R"(<avatar class="PlayerAvatarAutoUpdate"/>)");
    ApiPendingActions& queue = ApiPendingActions::Instance();
    queue.addAction(ChangeAvatarAction(4));
    EXPECT_EQ(pictureOf("picture"), "people/avatar-4");
    EXPECT_EQ(photoOf("picture"), "");

    // Avatar 0 shows the player's photo. The photo's address then changes and an action that
    // leaves the avatar alone is queued: the old address still on show proves that this action
    // caused no redraw.
    queue.addAction(ChangeAvatarAction(0));
    player().photo = "http://127.0.0.1:1/newer.png";
    queue.addAction(UseCoinsAction(1));
    EXPECT_EQ(pictureOf("picture"), "people/avatar-0");
    EXPECT_EQ(photoOf("picture"), kPhoto);
}

} // namespace
} // namespace zovav
