#pragma once

#include "stage/widgets/Button.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Layouts.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {

/// The game's labels are the stage's: a template translates their text and a style gives their colours.
using CandyLabel = Label;

/// A button with a click sound. Listen to `signalOnClick`; `setEnabled(false)` greys it out.
class GGButton : public Button {
public:
    /// Raises `signalOnClick`, then plays the sound; so the button that switches sound on is heard.
    void click() override;

    /// Changes the picture on the button's own node, if it has one.
    void setBackgroundSprite(std::string_view sprite);

protected:
    /// Attribute: `clickSound`.
    void configure(Attributes& attributes) override;

private:
    std::string onClickSound_;
};

/// The styled button of the pop-ups: a caption, with an icon or a price beside it. All of it shrinks to fit.
class CandyButton : public GGButton {
public:
    enum class Style {
        TitleOnly = 1,
        TitleWithCoins,
        CoinsOnly,
        CrystalsOnly,
        TitleWithLeftIcon,
        SocialButton,
        Custom,
        TitleWithStars,
        TitleWithWatchVideo,
        TitleWithTicket
    };

    /// The caption; empty for the price styles.
    std::string buttonText() const;
    /// Shows the text as it is. The price styles ignore it.
    void setButtonText(std::string_view text);

    /// Whether the caption is a price: `CoinsOnly` and `CrystalsOnly`.
    bool isCoinsOnMainLabel() const;
    /// Shows a price as the caption ("Free" for 0), or beside it.
    void setCoinsQuantity(int quantity);

    Bound<Label> label{this, "caption"};
    Bound<Label> rightLabel{this, "rightLabel"};
    Bound<SpriteWidget> leftIconPlace{this, "leftIcon"};
    Bound<SpriteWidget> rightIconPlace{this, "rightIcon"};

protected:
    /// Attributes: `buttonStyle`, `sidePadding`, and the pictures of the styles, `coinsSprite` to `socialSprite`.
    void configure(Attributes& attributes) override;
    void onResize() override;

private:
    void showIcons(Attributes& attributes);
    void fitContent();

    Bound<Stack> content_{this, "content"};
    Style buttonStyle_ = Style::TitleOnly;
    float sidePadding_ = 0;
};

} // namespace zovav
