#pragma once

#include "devtools/GameTestWidget.h"

namespace zovav {

/// Shows the running sale and ends it, or starts a chosen kind of sale at once.
class SalesGameTest : public UGameTestWidget {
public:
    /// How long a kind without a usable duration runs.
    static constexpr std::int64_t TEST_SALE_DURATION = 86'400'000;

    std::string getName() const override { return "Sales"; }
    bool isActive() override;
    void drawWidget() override;

    void startSaleById(const std::string& saleId);

private:
    std::string currentSaleId;
    bool isSaleDurationOk = true;
};

/// Opens the advertising network's own debugging view.
class AppLovinGameTest : public UGameTestWidget {
public:
    std::string getName() const override { return "AppLovin MAX"; }
    bool isActive() override { return parent().isPlaying(); }
    void drawWidget() override;
};

/// Whether the game has loaded, has a player and shows the hub: what the widgets of the hub need.
bool isHubReady(IUGUIParent& parent);

} // namespace zovav
