/*
 * Holds back a start-up callback until consent to the terms is stored on the device, asking in a
 * pop-up if there is none. Rejecting switches the pop-up to a second layout, from which the player
 * can return to the terms; accepting hides it. The hide signal then stores the consent, raises
 * `signalOnTermsApproved` and schedules the callback.
 */
#include "hub/consent/TermsOfService.h"

#include "framework/core/EachSecond.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/storage/KeyValue.h"
#include "framework/text/Translation.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Settings.h"
#include "shell/routes/ExternalPages.h"

#include <fmt/core.h>

namespace zovav {
namespace {

constexpr std::string_view TERMS_KEY = "terms.privacy.consent";

std::string createLink(const std::string& text) {
    return "[u]" + text + "[/u]";
}

} // namespace

PopUpRequest<TermsOfServicePopUp> TermsOfServicePopUp::createPopUp(GameScene& parent) {
    return openPopUp<TermsOfServicePopUp>(parent, "TermsOfServicePopUp").then(&TermsOfServicePopUp::init);
}

void TermsOfServicePopUp::init() {
    get<Label>("labelTermsOfService").setText(createLink(Translation::_("Terms of Service")));
    get<Label>("labelPrivacyPolicy").setText(createLink(Translation::_("Privacy Policy")));
    onTap(get<GGButton>("linkTermsOfService"), [] { ExternalPages::open(settings().text("page.terms")); });
    onTap(get<GGButton>("linkPrivacyPolicy"), [] { ExternalPages::open(settings().text("page.privacy")); });
    onTap(get<GGButton>("buttonAccept"), [this] { hideInitiated(); });
    onTap(get<GGButton>("buttonReject"), [this] { onReject(); });
    onTap(get<GGButton>("buttonReconsider"), [this] { stateLayout_->setState(Mode::Terms); });
}

void TermsOfServicePopUp::onReject() {
    const std::string address = settings().text("page.supportEmail");
    // Without a configured support address the sentence would have a gap, so the label is hidden.
    labelReconsiderDescriptionEmail_->setVisible(!address.empty());
    labelReconsiderDescriptionEmail_->setText(
        Translation::_("If you would like to delete your data please contact the game support at {email}",
                       {{"email", Label::escape(address)}}));
    stateLayout_->setState(Mode::Reconsider);
}

LoadingTaskPtr EnsureTermsOfServiceRoute::showConsentLoadingTask() {
    return LoadingTaskSimple::create(startRoute);
}

bool EnsureTermsOfServiceRoute::hasConsent() {
    // Any text counts as consent, so the stored date is never parsed and its format can change
    // without asking the player again.
    return !KeyValue::readString(TERMS_KEY).empty();
}

void EnsureTermsOfServiceRoute::startRoute(const CallbackVoid& callback) {
    if (hasConsent()) {
        return callback();
    }
    // A scene must be active by the time this route runs without consent, as the pop-up needs a
    // parent.
    TermsOfServicePopUp::createPopUp(*GameScene::activeScene()).then([callback](TermsOfServicePopUp& popUp) {
        // Hiding is itself taken as consent, whatever caused it. Another way to close the pop-up
        // would therefore also store consent.
        popUp.signalOnHide.add(&popUp, [callback] {
            saveConsent();
            EachSecond::onNextFrame(callback);
        });
    });
}

void EnsureTermsOfServiceRoute::saveConsent() {
    const DateTime now = TimeUtilsMS::getLocalTime(TimeUtilsMS::Now());
    // Local time with the month first: 7 March 2024, five past nine, becomes "03/07/2024
    // 09:05:00".
    KeyValue::writeString(TERMS_KEY, fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", now.month, now.day, now.year,
                                                 now.hour, now.minute, now.second));
    // Raised after the write, so that a listener that calls `hasConsent` finds the consent stored.
    Instance().signalOnTermsApproved.raise();
}

} // namespace zovav
