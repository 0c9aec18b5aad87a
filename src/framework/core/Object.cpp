#include "framework/core/Object.h"

namespace zovav {

std::weak_ptr<const void> Object::watch() const {
    // Made on demand: most objects are never pointed at.
    if (!life_ && !expired_) {
        life_ = std::make_shared<char>();
    }
    return life_;
}

} // namespace zovav
