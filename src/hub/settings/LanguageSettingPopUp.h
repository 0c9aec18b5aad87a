#pragma once

#include "shell/popups/PopUp.h"

namespace zovav {

/// Chooses its language and opens the hub afresh, so that every text is made again.
class OneLanguageButton : public Component {
protected:
    /// Attribute: `languageToSet`, a language code.
    void configure(Attributes& attributes) override;
    void onStart() override;

private:
    void onClick();

    Bound<Node> checkMark_{this, "checkMark"};
    std::string languageToSet_;
};

/// The list of languages; its buttons do all the work.
class LanguageSettingPopUp : public PopUp {
public:
    static PopUpRequest<LanguageSettingPopUp> createPopUp(GameScene& parent);
};

} // namespace zovav
