/*
 * Downloads pictures for sprite widgets and shares them through one cache keyed by address. A
 * widget's request joins the entry for its address; the first one starts the download, and the
 * rest wait for the same result. Decoding runs on a separate thread, after which the texture is
 * made and handed to those waiting. The widget then checks that it still wants that address before
 * it shows the picture.
 */
#include "services/pictures/WebSprite.h"

#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/network/NetworkRequest.h"
#include "platform/media/Image.h"
#include "stage/draw/Sprite.h"
#include "stage/draw/Texture.h"
#include "stage/templates/Attributes.h"
#include "stage/widgets/SpriteWidget.h"

#include <map>

namespace zovav {
namespace {

constexpr int kMaxPictureSide = 2048;
constexpr float kSecondsKeptUnused = 5;

using Picture = std::shared_ptr<const Sprite>;

/// The downloaded pictures, by address.
class WebPictures : public Singleton<WebPictures> {
public:
    /// Calls back when the picture is there, which may be at once or never.
    void request(const std::string& url, bool keep, GenericCallback<Picture> callback) {
        Entry& entry = entries_[url];
        // Once anyone asks to keep a picture, a later request without that wish does not undo it.
        entry.keep = entry.keep || keep;
        entry.waiting.push_back(std::move(callback));
        if (entry.picture) {
            handOut(entry);
        } else if (!std::exchange(entry.isLoading, true)) {
            startRoutine(this, download(url));
        }
    }

private:
    struct Entry {
        Picture picture;
        std::vector<GenericCallback<Picture>> waiting;
        bool isLoading = false;
        bool keep = false;
    };

    // Takes the address by value, because the routine goes on after the caller's string may be
    // gone.
    Routine download(std::string url) {
        JsonResource::Result<std::string> file;
        Routine fetch = NetworkRequest::downloadTexture(url, file);
        co_await std::move(fetch);

        const auto image = std::make_shared<std::optional<Image>>();
        if (file.value) {
            Routine decode = SeparateThread::executeInSeparateThreadAndWait([image, bytes = std::move(*file.value)] {
                *image = Image::decode(bytes, kMaxPictureSide);
                if (*image) {
                    (*image)->premultiply();
                }
            });
            co_await std::move(decode);
        }

        Entry& entry = entries_[url];
        // Cleared on failure too, so that the next request for this address tries again.
        entry.isLoading = false;
        if (*image) {
            entry.picture = std::make_shared<Sprite>(Sprite::whole(std::make_shared<Texture>(std::move(**image))));
            handOut(entry);
        } else {
            entry.waiting.clear();
        }
    }

    void handOut(Entry& entry) {
        // The list is emptied before the first call, so a callback that requests the same picture
        // again adds to a fresh list and not to the one being walked.
        for (const auto& callback : std::exchange(entry.waiting, {})) {
            callIfSet(callback, entry.picture);
        }
        // The entry's wish to be kept is read when the time is up, so a preload made within the
        // five seconds still saves the picture. Once it is let go, the next request downloads it
        // anew.
        EachSecond::waitSecondsInObject(this, kSecondsKeptUnused, [&entry] {
            if (!entry.keep) {
                entry.picture.reset();
            }
        });
    }

    /// Entries are never removed, so references to them stay good.
    std::map<std::string, Entry> entries_;
};

/// Addresses come from servers and from other players, and must not reach local files.
bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

void WebSprite::preloadImage(const std::string& url) {
    if (isWebAddress(url)) {
        WebPictures::Instance().request(url, true, nullptr);
    }
}

void WebSprite::showPhoto(SpriteWidget& picture, const std::string& url, bool putInCache) {
    WebSprite& sprite = picture.node().ensure<WebSprite>();
    sprite.putInCache = putInCache;
    // Forgetting the old address makes setSpriteUrl() accept the same one again. With an empty
    // address it stays forgotten, so a download still on its way no longer matches and is ignored.
    sprite.url_.clear();
    sprite.setSpriteUrl(url);
}

void WebSprite::setSpriteUrl(const std::string& url) {
    if (url.empty() || url == url_) {
        return;
    }
    // Set even if the address is refused below: a download for the previous address must not
    // appear any more, and a repeat of the refused one is not logged twice.
    url_ = url;
    if (!isWebAddress(url)) {
        Log::warning("[WebSprite] Refused {:?}: not a web address", url);
        return;
    }
    const auto showIfCurrent = [this, url](Picture picture) {
        // If A is requested and then B, A may arrive last; by then url_ is B, and A is dropped.
        if (url == url_) {
            show(std::move(picture));
        }
    };
    WebPictures::Instance().request(url, putInCache, owned(this, showIfCurrent));
}

void WebSprite::configure(Attributes& attributes) {
    attributes.read("defaultUrl", defaultUrl_);
    attributes.read("putInCache", putInCache);
}

void WebSprite::onStart() {
    if (url_.empty()) {
        setSpriteUrl(defaultUrl_);
    }
}

void WebSprite::show(Picture picture) {
    if (auto* widget = node().component<SpriteWidget>()) {
        // The widget gets a bare pointer, so it is switched to the new sprite before shown_
        // releases the old one.
        widget->setSprite(picture.get());
        shown_ = std::move(picture);
    }
}

} // namespace zovav
