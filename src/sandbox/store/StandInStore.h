#pragma once

#include "backend/records/JsonRecord.h"
#include "platform/ports/StorePort.h"

namespace zovav {

/// A store that charges nothing. It asks on a plain sheet, and keeps its purchases in a file of its own, so that an
/// unconfirmed one comes back after a restart as a real one would.
class StandInStore : public StorePort {
public:
    struct Charge : JsonRecord<Charge> {
        void describe(JsonFields& json);

        std::string storeId;
        std::string transactionId;
        bool isConfirmed = false;
    };

    /// Makes it the store of the next start, with its file in the data folder.
    static void plugIn();
    static void registerClasses();

    /// How the id of every transaction for that product begins; all that the development server checks.
    static std::string transactionPrefix(const std::string& storeId) { return "test:" + storeId + ":"; }

    /// Everything that the player has "paid" for, oldest first.
    static std::vector<Charge> charges();

    Kind kind() const override { return Kind::Test; }
    void initialize(const std::vector<StoreProduct>& catalogue, Listener& listener) override;
    std::optional<StoreProduct> product(const std::string& storeId) const override;
    void initiatePurchase(const std::string& storeId, const std::string& payload) override;
    void confirmPendingPurchase(const std::string& storeId) override;

private:
    void onSheetAnswered(const std::string& storeId, bool isBought);

    Listener* listener_ = nullptr;
};

} // namespace zovav
