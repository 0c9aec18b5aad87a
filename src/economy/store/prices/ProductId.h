#pragma once

#include "backend/rewards/Products.h"
#include "economy/store/prices/ProductIds.h"

#include <span>

// The catalogue of real-money products.
namespace zovav::ProductId {

using List = std::span<const char* const>;

/// What a sale's product is compared with.
struct SalePurchaseInfo {
    int price = 0; ///< In whole dollars.
    int discount = 0;
    std::string oldPriceId{}; ///< The product whose price is shown crossed out, if any.
};

/// Registers the catalogue and starts the store, unless an earlier login has. A product whose price is missing from
/// the price list is logged and left out.
void init();

/// Null for a product that is not in the catalogue.
std::shared_ptr<InAppProduct> getInAppProduct(const std::string& id);
std::optional<InAppPrice> priceById(const std::string& id);

std::optional<SalePurchaseInfo> checkInfoById(const std::string& id);
std::optional<SalePurchaseInfo> weekendInfoById(const std::string& id);

std::optional<std::string> coinsPackIconIdById(const std::string& coinsPackId);
/// Translated.
std::optional<std::string> coinsPackNameById(const std::string& coinsPackId);

} // namespace zovav::ProductId
