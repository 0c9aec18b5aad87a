/*
 * Plays the platform's store inside the game: a sheet asks the player, a JSON file keeps the
 * charges, and the listener hears the outcome. `initialize` must come first, since purchases
 * report to the listener it keeps, and `registerClasses` must precede the first sheet. A bought
 * product is written to the file unconfirmed and then handed to the listener; it counts as held
 * until `confirmPendingPurchase` marks it. The file is the only record of charges and is read anew
 * each time, so held purchases survive a restart.
 */
#include "sandbox/store/StandInStore.h"

#include "economy/store/payments/PaymentsManager.h"
#include "economy/store/prices/PricelistManager.h"
#include "economy/store/prices/ProductId.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"
#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "platform/files/Files.h"
#include "platform/ports/Ports.h"
#include "shell/popups/TapShield.h"
#include "shell/scenes/GameScene.h"
#include "shell/tween/UTweenManager.h"
#include "stage/Stage.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Panel.h"

namespace zovav {
namespace {

// Twelve bytes make exactly 16 Base64 characters, with no padding.
constexpr size_t kTransactionIdBytes = 12;

std::filesystem::path chargesFile() {
    return environment().dataDir / "test-purchases.json";
}

/// False, and logged, if the file cannot be written.
bool saveCharges(const std::vector<StandInStore::Charge>& charges) {
    return guarded([&] { writeFileAtomically(chargesFile(), JSONArray::toArray(charges).ToString()); });
}

/// What the purchase grants: the bundle that it was made for, as the shop showed it.
BonusGift giftOf(const InAppProduct& product) {
    const auto row = PricelistManager::paymentRow(product.id);
    if (!row) {
        // An empty gift is no error: the sheet then shows the pack's name or "Special offer".
        return {};
    }
    const std::optional<std::string> bundle = PaymentsManager::bundleInStore(product);
    const auto extra = bundle ? row->extraBenefits.find(*bundle) : row->extraBenefits.end();
    // A bundle without benefits of its own falls back to the row's ordinary gift.
    return extra != row->extraBenefits.end() ? extra->second.gift : row->gift;
}

/// The pack's name where it has one, else what it gives.
std::string nameOf(const InAppProduct& product, const BonusGift& gift) {
    if (std::optional<std::string> pack = ProductId::coinsPackNameById(product.id)) {
        return *std::move(pack);
    }
    // Coins come before crystals, so a gift of both is named by its coins alone.
    if (gift.coins > 0) {
        return Translation::_("{count} coins", {{"count", NumbersFormat::formatLongNumber(gift.coins)}});
    }
    if (gift.crystals > 0) {
        return Translation::_("{count} crystals", {{"count", NumbersFormat::formatLongNumber(gift.crystals)}});
    }
    return Translation::_("Special offer");
}

/// How long the sheet takes to come up.
constexpr float kComeInSeconds = 0.25f;

/// Asks whether to buy. It lies above everything of the game's, the busy overlay included. A store's sheet asks for a
/// deliberate tap: it takes none until it has come in and the taps that opened it have settled, so that the second
/// of a double tap on a price neither buys nor cancels.
class StandInStoreSheet : public Component {
public:
    void ask(const InAppProduct& product, CallbackSuccess onAnswer) {
        onAnswer_ = std::move(onAnswer);
        node().ensure<Panel>().setDepth(GameScene::TopMostDepth() + 1);
        TapShield& shield = TapShield::raise(node(), GameScene::TopMostDepth() + 2);
        frame_->setScale(0.6f);
        // The shield starts to lift only once the frame has grown from 0.6 to full size, so taps
        // during the tween reach neither button.
        runTween(*frame_, UTweenAction::Ease(Easing::EaseOutBack, UTweenAction::ScaleTo(kComeInSeconds, 1))
                              .withCallback(owned(&shield, [&shield] { shield.liftWhenSettled(); })));
        const BonusGift gift = giftOf(product);
        // Exactly one of the two pictures shows: a gift without coins, even one of crystals, gets
        // the shop.
        coins_->setActive(gift.coins > 0);
        shop_->setActive(gift.coins == 0);
        product_->setText(nameOf(product, gift));
        price_->setText(product.price.toString());
        buyButton_->signalOnClick.add(this, [this] { answer(true); });
        cancelButton_->signalOnClick.add(this, [this] { answer(false); });
    }

private:
    void answer(bool isBought) {
        node().destroy();
        takeAndCall(onAnswer_, isBought);
    }

    Bound<Node> frame_{this, "frame"};
    Bound<Node> coins_{this, "coins"};
    Bound<Node> shop_{this, "shop"};
    Bound<Label> product_{this, "product"};
    Bound<Label> price_{this, "price"};
    Bound<Button> buyButton_{this, "buyButton"};
    Bound<Button> cancelButton_{this, "cancelButton"};
    CallbackSuccess onAnswer_;
};

} // namespace

// These names are the file's format, for reading and writing alike. Renaming one would lose that
// value in charges already saved.
void StandInStore::Charge::describe(JsonFields& json) {
    json("product", storeId);
    json("transaction", transactionId);
    json("confirmed", isConfirmed);
}

void StandInStore::plugIn() {
    ports().store = std::make_shared<StandInStore>();
}

void StandInStore::registerClasses() {
    Templates::Instance().registerClass<StandInStoreSheet>("StandInStoreSheet");
}

std::vector<StandInStore::Charge> StandInStore::charges() {
    // A file that does not exist yet reads as an empty list.
    return JSONArray::read<Charge>(JSONArray(readFile(chargesFile()).value_or("[]")));
}

void StandInStore::initialize(const std::vector<StoreProduct>& /*catalogue*/, Listener& listener) {
    listener_ = &listener;
    listener.onInitialized();
    // Whatever was bought but not confirmed is delivered again, after the listener knows that the
    // store is ready. The loop runs over its own copy, so the listener may confirm a purchase, and
    // thereby rewrite the file, while being called. A product that the catalogue no longer lists
    // is passed over, but its charge stays in the file.
    for (const Charge& charge : charges()) {
        if (const auto held = charge.isConfirmed ? std::nullopt : product(charge.storeId)) {
            listener.processPurchase(*held);
        }
    }
}

std::optional<StoreProduct> StandInStore::product(const std::string& storeId) const {
    // It sells what the game's catalogue holds, at the prices of the price list.
    const auto listed = ProductId::getInAppProduct(storeId);
    if (!listed) {
        return std::nullopt;
    }
    StoreProduct found{.storeId = storeId,
                       .isAvailableToPurchase = true,
                       .localizedPrice = listed->virtualPrice.amount.toString(),
                       .currencyCode = listed->virtualPrice.currency};
    for (const Charge& charge : charges()) {
        // An unconfirmed charge makes the product carry a receipt and its transaction; confirmed
        // ones leave no trace here.
        if (charge.storeId == storeId && !charge.isConfirmed) {
            found.transactionId = charge.transactionId;
            found.hasReceipt = true;
        }
    }
    return found;
}

void StandInStore::initiatePurchase(const std::string& storeId, const std::string& /*payload*/) {
    const std::optional<StoreProduct> wanted = product(storeId);
    // A product still held cannot be bought again until it is confirmed, which keeps it to one
    // open charge at a time.
    const bool isForSale = wanted && !wanted->hasReceipt;
    auto* sheet = isForSale
                      ? Templates::Instance().create<StandInStoreSheet>("StandInStoreSheet", Stage::Instance().root())
                      : nullptr;
    // A product that is unknown or held, or a sheet that cannot be made, ends like a cancelled
    // purchase, so the listener still gets an answer.
    if (!sheet) {
        onSheetAnswered(storeId, false);
        return;
    }
    // `product` has found this id in the same catalogue above, so there is a value to dereference.
    sheet->ask(*ProductId::getInAppProduct(storeId),
               [this, storeId](bool isBought) { onSheetAnswered(storeId, isBought); });
}

void StandInStore::onSheetAnswered(const std::string& storeId, bool isBought) {
    // Read only now, because the file may have changed while the sheet was open.
    std::vector<Charge> all = charges();
    const std::string serial = Crypto::toBase64(Crypto::randomBytes(kTransactionIdBytes));
    all.push_back({.storeId = storeId, .transactionId = transactionPrefix(storeId) + serial});
    // The order matters: the charge is saved before it is delivered, so that a game which stops in
    // between gets it at the next `initialize`. `product` then reads the saved file and returns
    // the new transaction with its receipt. A cancelled purchase writes nothing, and one that
    // cannot be saved counts as failed.
    if (isBought && saveCharges(all)) {
        listener_->processPurchase(*product(storeId));
    } else {
        listener_->onPurchaseFailed({.storeId = storeId});
    }
}

void StandInStore::confirmPendingPurchase(const std::string& storeId) {
    std::vector<Charge> all = charges();
    for (Charge& charge : all) {
        // Or-ing keeps earlier confirmations; a plain assignment would reopen the charges of every
        // other product. Confirmed charges stay in the file, and the product can be bought again.
        charge.isConfirmed |= charge.storeId == storeId;
    }
    saveCharges(all);
}

} // namespace zovav
