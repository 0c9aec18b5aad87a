#pragma once

#include "economy/store/sales/ISaleInfo.h"

#include <span>

namespace zovav {

inline const std::string kStarterPackSaleId = "NewStarterPack";
inline const std::string kWeekendSaleId = "WeekendSale";

struct SaleKind {
    std::string id;
    /// An instance picks its product from the payment history as it is then.
    std::shared_ptr<ISaleInfo> (*create)();
};

/// Every kind of sale, the most important first.
std::span<const SaleKind> saleKinds();

} // namespace zovav
