#include "drive/Camera.h"

#include <chrono>
#include <thread>

#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"

namespace zovav {

void Camera::shoot(const DrawList& list, const std::filesystem::path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    capture(list).savePng(file);
}

Image Camera::capture(const DrawList& list) {
    if (!renderer_) {
        renderer_.emplace(window_.emplace(Window::Options{.size = {64, 64}, .offscreen = true}));
    }
    return renderer_->capture(list);
}

void Camera::tend() {
    if (!renderer_) {
        return;
    }
    // The decoding is waited for, or how soon the page came would depend on the machine's speed.
    const std::vector<std::shared_ptr<Texture>>& wanted = Atlas::Instance().wantedPages();
    while (!wanted.empty() && !wanted.front()->prefetch()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    renderer_->uploadWantedPage();
}

} // namespace zovav
