/*
 * Sorts an address by its form: one with "://" is opened as a link, and any other text is looked
 * up as a page in the resource folder. An empty address or a page that is not found ends in a
 * toast, which needs an active scene to show it.
 */
#include "shell/routes/ExternalPages.h"

#include "framework/config/GameConfig.h"
#include "framework/text/Translation.h"
#include "platform/Environment.h"
#include "platform/Log.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

void reportMissingPage() {
    if (GameScene* scene = GameScene::activeScene()) {
        scene->showToast(Translation::_("This page is not available."));
    }
}

/// The page in the player's language where there is one, as "terms.de.html" for "terms.html"; null when the game has
/// no such page, or the name reaches out of its folder.
std::optional<std::filesystem::path> findShippedPage(const std::string& name) {
    // Normalising moves any ".." that leads out to the front, where the next check finds it:
    // "pages/../../x" becomes "../x", while "pages/../terms.html" is just "terms.html".
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    const std::filesystem::path page = environment().resourceDir / relative;
    std::filesystem::path translated = page;
    // For "terms.html" and the language "de", the extension ".html" gives way to ".de.html".
    translated.replace_extension("." + Translation::Instance().language() + page.extension().string());
    std::error_code ignored;
    for (const std::filesystem::path& candidate : {translated, page}) {
        // The overload with an error code does not throw on a failed file check; that candidate
        // just counts as absent.
        if (std::filesystem::is_regular_file(candidate, ignored)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

void ExternalPages::open(const std::string& url) {
    if (url.empty()) {
        reportMissingPage();
    } else if (url.find("://") != std::string::npos) {
        IsPackageInstalled::openUrl(url);
    } else if (const auto page = findShippedPage(url)) {
        IsPackageInstalled::openShippedFile(*page);
    } else {
        Log::warning("The game has no page {:?}", url);
        reportMissingPage();
    }
}

void ExternalPages::sayUnopened(const std::string& address) {
    if (GameScene* scene = GameScene::activeScene()) {
        UnopenedLinkPopUp::create(*scene, address);
    }
}

void ExternalPages::openStorePage(IsPackageInstalled::OpenMode mode) {
    if (!IsPackageInstalled::openStore(GameConfig::packageId(), mode)) {
        reportMissingPage();
    }
}

} // namespace zovav
