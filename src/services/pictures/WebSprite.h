#pragma once

#include "stage/Component.h"

#include <memory>
#include <string>

namespace zovav {

class SpriteWidget;
struct Sprite;

/// Shows a picture from the web in the sprite on its node: `<sprite class="WebSprite" sprite="placeholder"/>`. A
/// picture that is huge, damaged or never arrives leaves what was there. All widgets share one download an address.
class WebSprite : public Component {
public:
    /// Downloads a picture ahead of its use, and keeps it for the rest of the process.
    static void preloadImage(const std::string& url);

    /// For a widget whose owner has just put another picture in: loads `url` over that, in place of any download
    /// that is on its way to it. An empty address only calls that download off.
    static void showPhoto(SpriteWidget& picture, const std::string& url, bool putInCache);

    const std::string& spriteUrl() const { return url_; }
    /// The same address again, or an empty one, changes nothing.
    void setSpriteUrl(const std::string& url);

    /// Keeps what this widget downloads for the rest of the process, rather than for five seconds.
    bool putInCache = false;

protected:
    /// Attributes: `defaultUrl`, `putInCache`.
    void configure(Attributes& attributes) override;
    void onStart() override;

private:
    void show(std::shared_ptr<const Sprite> picture);

    std::string url_;
    std::string defaultUrl_;
    /// What is on screen stays there when the cache lets go of it.
    std::shared_ptr<const Sprite> shown_;
};

} // namespace zovav
