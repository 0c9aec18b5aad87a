#pragma once

#include "match3/engine/board/PointList.h"

#include <any>

namespace zovav {

/// One layer piece that covers several cells. The table owns it; the cells point at it.
struct MultiLayer {
    int id = 0; ///< Unique on its board, from 1.
    PointList points;
    int layers = 0;
    int lastDetonationId = 0; ///< So that one detonation hits the piece once.
    std::any additionalInfo;  ///< A value that belongs to the piece's kind.

    /// The additional information if it is a `T`, else null.
    template <class T>
    T* info() {
        return std::any_cast<T>(&additionalInfo);
    }
    template <class T>
    const T* info() const {
        return std::any_cast<T>(&additionalInfo);
    }
};

} // namespace zovav
