#pragma once

#include "stage/widgets/SpriteWidget.h"

namespace zovav {

/// Shows a value from 0 to 1 by filling its sprite "bar".
class ProgressBar : public Component {
public:
    float value() const { return bar_->fillAmount(); }
    void setValue(float value) { bar_->setFillAmount(value); }

protected:
    /// Attribute: `value`.
    void configure(Attributes& attributes) override;

private:
    Bound<SpriteWidget> bar_{this, "bar"};
};

} // namespace zovav
