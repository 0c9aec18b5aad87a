#pragma once

#include "stage/Component.h"

namespace zovav {

/// Shows a short confirmation that rises and fades over the scene. One asked for while another runs is dropped.
class ToastViewer : public Component {
public:
    void showToast(const std::string& text);

protected:
    /// Attribute: `toastTemplate`, which has a label "toastText".
    void configure(Attributes& attributes) override;

private:
    Bound<Node> toastStartPoint_{this, "toastStartPoint"};
    std::string toastTemplate_;
    Handle<Node> toast_;
};

} // namespace zovav
