/*
 * Plays the social network with the fixed test accounts. The only state is the account id under
 * one save key: a log-in writes it, a log-out deletes it, and the token and the friends list are
 * worked out from it at each call. A log-in normally answers later, from a click on its sheet,
 * while `graph` answers before it returns.
 */
#include "sandbox/StandInSocial.h"

#include "backend/social/SocialFriend.h"
#include "framework/json/Json.h"
#include "framework/storage/KeyValue.h"
#include "sandbox/TestAccounts.h"
#include "shell/scenes/GameScene.h"
#include "shell/widgets/Buttons.h"
#include "stage/Stage.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Panel.h"

namespace zovav {
namespace {

constexpr std::string_view kAccountKey = "sandbox.socialAccount";

// Null when the saved id matches no test account, which the callers take as logged out.
const TestAccount* currentAccount() {
    return findTestAccount(KeyValue::readString(kAccountKey));
}

} // namespace

std::optional<SocialPort::AccessToken> StandInSocial::accessToken() const {
    const TestAccount* account = currentAccount();
    return account ? std::optional(AccessToken{account->accessToken(), account->id}) : std::nullopt;
}

void StandInSocial::logIn(const std::vector<std::string>&, ResultCallback done) {
    Panel* sheet = Templates::Instance().create<Panel>("TestLogInSheet", Stage::Instance().root());
    if (!sheet) {
        done({.error = "The test log-in cannot be shown"});
        return;
    }
    // Like a real SDK's window, it covers the game's busy overlay.
    sheet->setDepth(GameScene::TopMostDepth() + 1);
    // Holds copies of `sheet` and `done`, because it runs after `logIn` has returned. The id is
    // saved before `done` is called, so a callback that asks for `accessToken` gets the new
    // account. A cancel writes nothing and leaves an earlier account as it was.
    const auto answer = [sheet, done](const TestAccount* account) {
        sheet->setVisible(false);
        sheet->node().destroy();
        if (account) {
            KeyValue::writeString(kAccountKey, account->id);
        }
        done({.cancelled = account == nullptr});
    };
    for (std::size_t index = 0; index < kTestAccounts.size(); ++index) {
        // The sheet's names count from one: index 0 is "account1". Another test account needs
        // another button in the template.
        auto& button = sheet->get<CandyButton>(fmt::format("account{}", index + 1));
        button.setButtonText(kTestAccounts[index].name);
        button.signalOnClick.add(sheet, [answer, index] { answer(&kTestAccounts[index]); });
    }
    sheet->get<GGButton>("cancel").signalOnClick.add(sheet, [answer] { answer(nullptr); });
}

void StandInSocial::logOut() {
    KeyValue::deleteKey(kAccountKey);
}

void StandInSocial::graph(GraphMethod method, const std::string& path, const FormFields& fields, ResultCallback done) {
    const TestAccount* me = currentAccount();
    if (!me || method != GraphMethod::Get || path != "/me/friends") {
        SocialPort::graph(method, path, fields, std::move(done));
        return;
    }
    JSONArray friends;
    for (const TestAccount& account : kTestAccounts) {
        // Compared as text, since comparing two `const char*` would compare addresses. Account
        // 1002 gets 1001, 1003 and 1004.
        if (std::string_view(account.id) != me->id) {
            const std::string firstName = SocialFriend{.name = account.name}.firstNameFromName();
            friends.Add(JSONObject().set("id", account.id).set("name", account.name).set("first_name", firstName));
        }
    }
    done({.json = JSONObject().set("data", friends).ToString()});
}

} // namespace zovav
