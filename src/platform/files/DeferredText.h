#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace zovav {

/// A text that is costly to make, and so is made once, by whichever thread needs it first. One that is replaced
/// before anybody needed it costs nothing.
class DeferredText {
public:
    using Maker = std::function<std::string()>;

    explicit DeferredText(std::string text) : text_(std::move(text)) {}

    /// `make` must own everything it reads.
    explicit DeferredText(Maker make) : make_(std::move(make)) {}

    const std::string& get() {
        const std::lock_guard lock(mutex_);
        if (make_) {
            text_ = make_();
            make_ = nullptr;
        }
        return text_;
    }

    /// True for a text that is made and empty; it makes nothing.
    bool isEmpty() {
        const std::lock_guard lock(mutex_);
        return !make_ && text_.empty();
    }

private:
    std::mutex mutex_;
    Maker make_;
    std::string text_;
};

} // namespace zovav
