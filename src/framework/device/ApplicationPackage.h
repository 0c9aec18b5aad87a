#pragma once

#include <string>

namespace zovav {

/// How the stores and the system know an application. Any of it may be empty.
struct ApplicationPackage {
    std::string iosSchema;
    std::string androidPackage;
    std::string iosAppStoreId;
    std::string fbLink;
};

} // namespace zovav
