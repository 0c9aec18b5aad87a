#pragma once

#include <cstdint>
#include <functional>

#include "Files.h"

namespace zovav {

class Outputs;

/// Keeps the results of slow jobs for a few days, so that the second build folder copies what the first one drew.
class ResultStore {
public:
    explicit ResultStore(Path folder);

    void fetchOrMake(uint64_t fingerprint, Outputs& outputs, const std::function<void(Outputs&)>& make) const;

private:
    Path folder_;
};

} // namespace zovav
