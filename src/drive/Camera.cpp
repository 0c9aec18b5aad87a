#include "drive/Camera.h"

namespace zovav {

void Camera::shoot(const DrawList& list, const std::filesystem::path& file) {
    if (!renderer_) {
        renderer_.emplace(window_.emplace(Window::Options{.size = {64, 64}, .offscreen = true}));
    }
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    renderer_->capture(list).savePng(file);
}

} // namespace zovav
