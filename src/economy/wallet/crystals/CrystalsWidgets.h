#pragma once

#include "stage/widgets/Label.h"

namespace zovav {

/// Keeps its label "value" at the crystal balance.
class CrystalsQuantityAutoupdate : public Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    void show(int quantity);

    Bound<Label> crystalsLabel_{this, "value"};
};

/// An amount beside a crystal, `<crystals-price/>`. Its row keeps the two centred together.
class CrystalsPriceLabel : public Component {
public:
    void setPrice(int crystals);
    void setText(std::string_view text) { labelCrystal_->setText(text); }

private:
    Bound<Label> labelCrystal_{this, "amount"};
};

} // namespace zovav
