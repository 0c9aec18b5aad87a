#include "drive/Camera.h"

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

} // namespace zovav
