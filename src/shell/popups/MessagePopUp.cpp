/*
 * Opens notices and questions that share one class and differ in their template and params. The
 * factories fill a `Params`, `createPopUp` sends it through the loading of the template, and
 * `init` then sets the texts and connects the callbacks to those parts that the template has.
 * `openNotice` also runs the close callback when the request is dropped, so that a flow waiting on
 * it goes on.
 */
#include "shell/popups/MessagePopUp.h"

#include "framework/text/Translation.h"

#include <algorithm>
#include <utility>

namespace zovav {
namespace {

PopUpRequest<MessagePopUp> openNotice(GameScene& parent, const std::string& design, MessagePopUp::Params params) {
    // Copied before `params` is moved away, since the close signal and the drop both need it. A
    // ticket either arrives or is dropped, so the two do not both run.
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

/// An address too wide for its label breaks after the slash where it is drawn the largest, so that it is still shown
/// whole and at a size that reads; one that no slash helps stays as it is, shrunk as any label is.
void wrapAddress(Label& label) {
    // The label itself does the measuring: each trial cut is set as its text and the fitted size
    // read back. The whole address is therefore kept here, to cut anew each time.
    const std::string address = label.text();
    float best = label.fittedFontSize();
    if (best >= label.fontSize()) {
        return;
    }
    const std::size_t scheme = address.find("://");
    std::size_t bestCut = 0;
    for (std::size_t slash = address.find('/', scheme == std::string::npos ? 1 : scheme + 3);
         slash != std::string::npos && slash + 1 < address.size(); slash = address.find('/', slash + 1)) {
        label.setText(address.substr(0, slash + 1) + "\n" + address.substr(slash + 1));
        // Of the cuts that draw it as large, the one nearer the middle.
        const std::size_t longer = std::max(slash + 1, address.size() - slash - 1);
        // A cut must beat the unbroken text outright; only between two cuts does a tie count. With
        // 40 characters, a cut after 18 (longer part 22) replaces an equally large one after 10
        // (longer part 30).
        if (const float size = label.fittedFontSize();
            size > best || (size == best && bestCut > 0 && longer < std::max(bestCut, address.size() - bestCut))) {
            best = size;
            bestCut = slash + 1;
        }
    }
    // The label still holds the last trial, so its text is set again even when no cut won.
    label.setText(bestCut == 0 ? address : address.substr(0, bestCut) + "\n" + address.substr(bestCut));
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

    // A choice ends in `hide`, which does not raise this signal, so a button's callback and
    // `onClose` do not both run.
    if (params.onClose) {
        signalOnClose.add(this, params.onClose);
    }
    if (continueButton) {
        // Connected even when the callback is empty, because the button must still close the
        // pop-up.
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
    // `openPopUp` has registered `init` before this callback, and callbacks run in the order they
    // were added, so the label already has its text when it is wrapped.
    return openNotice(parent, "UnopenedLinkPopUp", std::move(params)).then([](MessagePopUp& popUp) {
        if (popUp.secondaryLabel) {
            wrapAddress(*popUp.secondaryLabel);
        }
    });
}

} // namespace zovav
