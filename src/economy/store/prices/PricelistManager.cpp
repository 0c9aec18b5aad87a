/*
 * Keeps the current prices, merged from two sources: the backend's last saved list and the one
 * shipped with the game. The constructor loads both and fills the gaps of the first from the
 * second. A new backend list is parsed, stored and then merged in the same way before it replaces
 * the current one. Lookups by id and type go through find to one of two tables.
 */
#include "economy/store/prices/PricelistManager.h"

#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "platform/Environment.h"

namespace zovav {
namespace {

constexpr const char* FILE_NAME = "prices";
constexpr const char* STORAGE_PRICELIST = "pricelist";
constexpr const char* STORAGE_VERSION_GAME_FOR_PRICELIST = "versionGameForPricelist";

} // namespace

PurchasesFromBackend::Row PurchasesFromBackend::Rows::find(const std::string& id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

void PurchasesFromBackend::Rows::read(const std::optional<JSONArray>& array) {
    for (const Purchase& row : JSONArray::read<Purchase>(array)) {
        // emplace refuses an id that is already there, so of two rows with one id the first stays.
        if (row.id.empty() || !byId.emplace(row.id, std::make_shared<Purchase>(row)).second) {
            Log::error("wrong purchase");
        }
    }
}

void PurchasesFromBackend::Rows::write(JSONObject& json, std::string_view key) const {
    if (byId.empty()) {
        return;
    }
    JSONArray array;
    for (const auto& [id, row] : byId) {
        array.Add(row->toJSON());
    }
    json.set(key, array);
}

PurchasesFromBackend PurchasesFromBackend::readResource() {
    PurchasesFromBackend list;
    guarded([&list] { list = JsonResource::readResourceFromFile<PurchasesFromBackend>(FILE_NAME); });
    return list;
}

void PurchasesFromBackend::addMissingElementsFrom(const PurchasesFromBackend& source) {
    // insert leaves existing keys alone, so a backend price of 5 wins over a shipped 6 for the
    // same id. Only pointers are copied: both lists then share the row, which must therefore not
    // be changed in place.
    inner_.byId.insert(source.inner_.byId.begin(), source.inner_.byId.end());
    payments_.byId.insert(source.payments_.byId.begin(), source.payments_.byId.end());
}

JSONObject PurchasesFromBackend::toJSON() const {
    JSONObject json;
    inner_.write(json, "inner");
    payments_.write(json, "payments");
    return json;
}

void PurchasesFromBackend::fromJSON(const JSONObject& json) {
    inner_.read(json.getArray("inner"));
    payments_.read(json.getArray("payments"));
}

PricelistManager::PricelistManager() : originalPriceList_(PurchasesFromBackend::readResource()) {
    // A list saved by another game version is ignored; pricelist_ then starts empty and gets its
    // rows from the resource.
    if (KeyValue::readString(STORAGE_VERSION_GAME_FOR_PRICELIST) == applicationVersion()) {
        pricelist_ = SecuredKeyValue::read<PurchasesFromBackend>(STORAGE_PRICELIST);
    }
    pricelist_.addMissingElementsFrom(originalPriceList_);
}

void PricelistManager::readNewPricesFromBackend(const JSONObject& json) {
    PurchasesFromBackend received;
    if (guarded([&] { received.fromJSON(json); })) {
        saveNewPricelistFromBackend(std::move(received));
    }
}

void PricelistManager::saveNewPricelistFromBackend(PurchasesFromBackend newPricelist) {
    const KeyValue::Transaction together;
    KeyValue::writeString(STORAGE_VERSION_GAME_FOR_PRICELIST, std::string(applicationVersion()));
    // Handed to storage before the merge, while the list holds the backend's rows alone. The
    // constructor adds the shipped rows again, so they need not be saved.
    SecuredKeyValue::writeAsyncLater(STORAGE_PRICELIST, newPricelist);
    newPricelist.addMissingElementsFrom(originalPriceList_);
    pricelist_ = std::move(newPricelist);
}

int PricelistManager::getPriceById(const std::string& id, Type type) const {
    const auto row = find(id, type);
    // 0 can also be a row's own price; use paymentRow or innerRow where the difference matters.
    return row ? row->price : 0;
}

int PricelistManager::getCoinsQuantityById(const std::string& id, Type type) const {
    const auto row = find(id, type);
    return row ? row->gift.coins : 0;
}

OrderedMap<Booster, int> PricelistManager::getBoostersById(const std::string& id, Type type) const {
    const auto row = find(id, type);
    return row ? row->gift.boosters : OrderedMap<Booster, int>();
}

PurchasesFromBackend::Row PricelistManager::find(const std::string& id, Type type) const {
    return type == Type::Inner ? pricelist_.getInnterPurchaseById(id) : pricelist_.getPaymentPurchaseById(id);
}

} // namespace zovav
