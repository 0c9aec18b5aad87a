#include "shell/popups/MessagePopUp.h"

#include "framework/text/Translation.h"

#include <utility>

namespace zovav {
namespace {

PopUpRequest<MessagePopUp> openNotice(GameScene& parent, const std::string& design, MessagePopUp::Params params) {
    const CallbackVoid close = params.onClose;
    return MessagePopUp::createPopUp(parent, design, std::move(params)).onDropped(close);
}

PopUpRequest<MessagePopUp> openNoInternet(GameScene& parent, std::string buttonTitle, CallbackVoid onButtonClick,
                                          CallbackVoid close) {
    return openNotice(parent, "NoInternetPopUp",
                      {.title = Translation::_("Error"),
                       .buttonTitle = std::move(buttonTitle),
                       .onClose = std::move(close),
                       .onButtonClick = std::move(onButtonClick)});
}

} // namespace

PopUpRequest<MessagePopUp> MessagePopUp::createPopUp(GameScene& parent, const std::string& design, Params params) {
    return openPopUp<MessagePopUp>(parent, design, std::move(params));
}

void MessagePopUp::init(const Params& params) {
    if (params.title) {
        setTitle(*params.title);
    }
    if (params.message && label) {
        label->setText(*params.message);
    }
    if (params.secondaryMessage && secondaryLabel) {
        secondaryLabel->setText(*params.secondaryMessage);
    }
    if (params.buttonTitle && continueButton) {
        continueButton->setButtonText(*params.buttonTitle);
    }

    if (params.onClose) {
        signalOnClose.add(this, params.onClose);
    }
    if (continueButton) {
        onChoice(*continueButton, params.onButtonClick);
    }
    if (yesButton) {
        onChoice(*yesButton, params.onYes);
    }
    if (noButton) {
        onChoice(*noButton, params.onNo);
    }
}

PopUpRequest<MessagePopUp> InWorkPopUp::create(GameScene& parent, const CallbackVoid& close) {
    return openNotice(parent, "InWorkPopUp",
                      {.title = Translation::_("In process"), .onClose = close, .onButtonClick = close});
}

PopUpRequest<MessagePopUp> CannotSavePopUp::create(GameScene& parent) {
    return MessagePopUp::createPopUp(parent, "CannotSavePopUp", {.title = Translation::_("Can't save")});
}

PopUpRequest<MessagePopUp> NoInternetPopUp::createWithRetry(GameScene& parent, CallbackVoid retry,
                                                            const CallbackVoid& close) {
    return openNoInternet(parent, Translation::_("Retry"), std::move(retry), close);
}

PopUpRequest<MessagePopUp> NoInternetPopUp::createWithCancel(GameScene& parent, const CallbackVoid& close) {
    return openNoInternet(parent, Translation::_("OK"), close, close);
}

PopUpRequest<MessagePopUp> UnopenedLinkPopUp::create(GameScene& parent, const std::string& address) {
    MessagePopUp::Params params{.title = Translation::_("Can't open the link")};
    if (!address.empty()) {
        params.message = Translation::_("Nothing on this computer can open this link. Its address:");
        params.secondaryMessage = address;
    }
    return openNotice(parent, "UnopenedLinkPopUp", std::move(params));
}

} // namespace zovav
