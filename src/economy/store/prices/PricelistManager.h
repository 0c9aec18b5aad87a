#pragma once

#include "backend/rewards/Products.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// A whole price list: "inner" rows cost coins, "payments" rows cost real money.
class PurchasesFromBackend {
public:
    using Row = std::shared_ptr<Purchase>;

    /// The list that ships with the game; an empty one, and a logged error, if it is missing.
    static PurchasesFromBackend readResource();

    /// Null for an id without a row.
    Row getPaymentPurchaseById(const std::string& id) const { return payments_.find(id); }
    Row getInnterPurchaseById(const std::string& id) const { return inner_.find(id); }

    void addMissingElementsFrom(const PurchasesFromBackend& source);

    JSONObject toJSON() const;
    /// A row without an id, or with that of an earlier row, is logged and left out.
    void fromJSON(const JSONObject& json);

private:
    struct Rows {
        Row find(const std::string& id) const;
        void read(const std::optional<JSONArray>& array);
        void write(JSONObject& json, std::string_view key) const;

        OrderedMap<std::string, Row> byId;
    };

    Rows inner_;
    Rows payments_;
};

/// Holds the current price list: the backend's latest copy for this version of the game, with the rows that it lacks
/// taken from the resource. The list is read on first use, so nobody ever sees it empty.
class PricelistManager : public Singleton<PricelistManager> {
public:
    enum class Type { Payments, Inner };

    PricelistManager();

    const PurchasesFromBackend& pricelist() const { return pricelist_; }
    /// A row of the current list; null for an id without one.
    static PurchasesFromBackend::Row paymentRow(const std::string& id) { return Instance().find(id, Type::Payments); }
    static PurchasesFromBackend::Row innerRow(const std::string& id) { return Instance().find(id, Type::Inner); }

    /// Stores the backend's copy and makes it current. One that cannot be read changes nothing.
    void readNewPricesFromBackend(const JSONObject& json);
    void saveNewPricelistFromBackend(PurchasesFromBackend newPricelist);

    /// These give 0, or nothing, for an id without a row.
    int getPriceById(const std::string& id, Type type) const;
    int getCoinsQuantityById(const std::string& id, Type type) const;
    OrderedMap<Booster, int> getBoostersById(const std::string& id, Type type) const;

private:
    PurchasesFromBackend::Row find(const std::string& id, Type type) const;

    PurchasesFromBackend originalPriceList_;
    PurchasesFromBackend pricelist_;
};

} // namespace zovav
