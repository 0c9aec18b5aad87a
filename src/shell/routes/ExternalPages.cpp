#include "shell/routes/ExternalPages.h"

#include "framework/text/Translation.h"
#include "shell/config/GameConfig.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

void reportMissingPage() {
    if (GameScene* scene = GameScene::activeScene()) {
        scene->showToast(Translation::_("This page is not available."));
    }
}

} // namespace

void ExternalPages::open(const std::string& url) {
    if (url.empty()) {
        reportMissingPage();
    } else {
        IsPackageInstalled::openUrl(url);
    }
}

void ExternalPages::openStorePage(IsPackageInstalled::OpenMode mode) {
    if (!IsPackageInstalled::openStore(GameConfig::packageId(), mode)) {
        reportMissingPage();
    }
}

} // namespace zovav
