/*
 * Stands in for a store by asking for a confirmation and then granting through Purchaser. A buy
 * request is checked against the shop's product list, handed to the dialog on the main page and
 * opened there. The dialog keeps the product id until a button is pressed; confirming maps the id
 * to its offer again and grants it, cancelling just drops it.
 */
#include "ads/TestStore.h"

#include <optional>

#include "ads/Purchaser.h"
#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogBox.h"
#include "ui/PageMainGame.h"
#include "ui/UiSprites.h"

namespace {
// The pack's offer: the first product the shop lists is the coin pack, the second the key pack.
std::optional<ModificationType> PackOffer(const std::string& productId) {
    // The size is tested first, as the list may be empty or hold a single product.
    if (Modules::listProductID.size() > 0 && productId == Modules::listProductID[0]) return ModificationType::Coin;
    if (Modules::listProductID.size() > 1 && productId == Modules::listProductID[1]) return ModificationType::Key;
    return std::nullopt;
}
}  // namespace

TestStore::TestStore() { engine::ServiceSlot<Purchasing>::install(this); }
// Empties the slot so that callers do not reach a destroyed store.
TestStore::~TestStore() { engine::ServiceSlot<Purchasing>::install(nullptr); }

void TestStore::BuyProductID(const std::string& productId) {
    if (!PackOffer(productId)) {
        engine::logWarn("test store: no pack \"{}\"", productId);
        return;
    }
    PageMainGame* page = PageMainGame::Find();
    engine::SceneObject* box = page ? page->testPurchaseBox : nullptr;
    auto* dialog = box ? box->getComponent<TestPurchaseDialog>() : nullptr;
    if (!dialog) return;
    // Filled before it opens, so the box never appears with the previous pack's picture and
    // amount.
    dialog->Show(productId);
    OpenDialog(box);
}

void TestPurchaseDialog::RegisterOperations(engine::Operations<TestPurchaseDialog>& ops) {
    ops.add("ButtonConfirm", &TestPurchaseDialog::ButtonConfirm);
    ops.add("ButtonCancel", &TestPurchaseDialog::ButtonCancel);
}

void TestPurchaseDialog::Show(const std::string& id) {
    productId = id;
    // An id that matches no pack would be shown as keys; BuyProductID turns such ids away
    // beforehand.
    const bool coins = PackOffer(id) == ModificationType::Coin;
    if (image) image->sprite = coins ? content::kIconCoin : content::kIconKey;
    // Reads "+50" for coins and "+3" for keys, from the same constants the grant adds.
    if (textAmount) textAmount->setText("+" + std::to_string(coins ? Purchaser::kCoinGrant : Purchaser::kKeyGrant));
}

void TestPurchaseDialog::ButtonConfirm() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    std::optional<ModificationType> offer = PackOffer(productId);
    if (offer && Purchaser::Instance) {
        engine::logInfo("test store: {} bought (a test purchase, nothing charged)", productId);
        Purchaser::Instance->Grant(*offer);
    }
    // Cleared after the log line and the grant have used it; the dump then reports no product
    // waiting.
    productId.clear();
    CloseDialog(&object());
}

void TestPurchaseDialog::ButtonCancel() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    productId.clear();
    CloseDialog(&object());
}
