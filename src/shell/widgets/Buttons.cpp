/*
 * Buttons that play a sound on a click, and a styled one that sets out a caption, icons and a
 * price. `configure` reads the style first, because the choice of icon depends on it; afterwards
 * each new layout of the content, and each resize, fits the content to the button's width. In the
 * two price styles the main label belongs to `setCoinsQuantity`, and the text methods leave it
 * alone.
 */
#include "shell/widgets/Buttons.h"

#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"
#include "shell/resources/SoundManager.h"
#include "stage/templates/Attributes.h"

#include <algorithm>
#include <array>

namespace zovav {
namespace {

using Style = CandyButton::Style;

/// The icon that a style brings with it, by the attribute that names its picture.
struct StyleIcon {
    Style style;
    std::string_view attribute;
    bool isOnLeft;
};

// Styles without a row, such as `TitleWithLeftIcon`, get no picture from these attributes and keep
// what the icon place already holds.
constexpr std::array kStyleIcons{
    StyleIcon{Style::TitleWithCoins, "coinsSprite", false},
    StyleIcon{Style::CoinsOnly, "coinsSprite", true},
    StyleIcon{Style::CrystalsOnly, "crystalSprite", true},
    StyleIcon{Style::SocialButton, "socialSprite", true},
    StyleIcon{Style::TitleWithStars, "starSprite", false},
    StyleIcon{Style::TitleWithTicket, "ticketSprite", false},
    StyleIcon{Style::TitleWithWatchVideo, "videoSprite", true},
};

} // namespace

void GGButton::configure(Attributes& attributes) {
    Button::configure(attributes);
    attributes.read("clickSound", onClickSound_);
}

void GGButton::click() {
    Button::click();
    SoundManager::playEffect(onClickSound_);
}

void GGButton::setBackgroundSprite(std::string_view sprite) {
    if (auto* background = node().component<SpriteWidget>()) {
        background->setSprite(sprite);
    }
}

void CandyButton::configure(Attributes& attributes) {
    GGButton::configure(attributes);
    attributes.read("buttonStyle", buttonStyle_);
    attributes.read("sidePadding", sidePadding_);
    showIcons(attributes);
    content_->signalOnReposition.add(this, [this] { fitContent(); });
}

void CandyButton::showIcons(Attributes& attributes) {
    for (const StyleIcon& icon : kStyleIcons) {
        std::string sprite;
        if (attributes.read(icon.attribute, sprite) && icon.style == buttonStyle_) {
            (icon.isOnLeft ? leftIconPlace : rightIconPlace)->setSprite(sprite);
        }
    }
    leftIconPlace->setVisible(leftIconPlace->sprite() != nullptr);
    rightIconPlace->setVisible(rightIconPlace->sprite() != nullptr);
}

void CandyButton::onResize() {
    if (content_) {
        fitContent();
    }
}

void CandyButton::fitContent() {
    const float room = node().width() - 2 * sidePadding_;
    const float wanted = content_->node().width();
    // A button 200 wide with padding 10 has room for 180, so content 240 wide is scaled to 0.75.
    // Narrower content is never enlarged, and padding that leaves no room gives 1, not a zero or
    // negative scale.
    content_->node().setScale(wanted > room && room > 0 ? room / wanted : 1);
}

std::string CandyButton::buttonText() const {
    return isCoinsOnMainLabel() ? "" : label->text();
}

void CandyButton::setButtonText(std::string_view text) {
    if (!isCoinsOnMainLabel()) {
        label->setText(text);
    }
}

bool CandyButton::isCoinsOnMainLabel() const {
    return buttonStyle_ == Style::CoinsOnly || buttonStyle_ == Style::CrystalsOnly;
}

void CandyButton::setCoinsQuantity(int quantity) {
    if (quantity < 0 && !hasStarted()) {
        return;
    }
    if (isCoinsOnMainLabel()) {
        // Only here does 0 read "Free"; beside a caption it is formatted as a number.
        label->setText(quantity == 0 ? Translation::_("Free") : NumbersFormat::formatLongNumber(quantity));
    } else {
        rightLabel->setText(NumbersFormat::formatLongNumber(quantity));
        rightLabel->setVisible(true);
    }
}

} // namespace zovav
