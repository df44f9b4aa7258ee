/*
 * Loads the table of offers and pays them out. Grant picks the payout by kind; coins and keys are
 * added to the totals in Modules, saved, and then shown on whichever pages are open. The buttons
 * and the test store reach the component through Instance, which is set only while one is
 * attached, so callers check it for null.
 */
#include "ads/Purchaser.h"

#include <climits>

#include "core/Modules.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/scene/SceneObject.h"
#include "ui/PageMainGame.h"
#include "ui/PageShopItems.h"

namespace {
// A handle that no longer resolves counts as not shown.
bool Shown(engine::Handle page) {
    engine::SceneObject* o = Modules::Resolve(page);
    return o && o->activeInHierarchy();
}

// Adds without overflow by testing before the sum: a total of INT_MAX - 10 plus 50 stops at
// INT_MAX. The amount must not be negative, or the test itself would overflow.
int Added(int total, int amount) { return total > INT_MAX - amount ? INT_MAX : total + amount; }
}  // namespace

std::vector<ProductIAP> ReadProducts(const std::filesystem::path& file) {
    std::vector<ProductIAP> products;
    std::unique_ptr<engine::ContentFile> f = engine::ContentFile::tryLoad(file, "no rewarded offers");
    if (!f) return products;
    std::optional<engine::ContentNode> list = engine::readList(f->root(), "products");
    for (size_t i = 0; list && i < list->size(); ++i) {
        // Each entry has its own try, so a bad one costs only itself and the rest keep their
        // order.
        try {
            engine::ContentNode n = list->at(i).expectObject();
            ProductIAP p;
            p.Name = n.requiredText("Name");
            p.ID = n.text("ID", "");
            p.IdAndroid = n.text("IdAndroid", "");
            p.IdIOS = n.text("IdIOS", "");
            p.indexTitle = n.integer("indexTitle", 0, 0, 99);
            const std::string type = n.requiredText("Type");
            std::optional<ModificationType> kind = engine::enumFromName<ModificationType>(type);
            // The dereference below relies on fail leaving by exception, which the catch turns
            // into a warning.
            if (!kind) n.child("Type").fail("no offer kind \"" + type + "\"");
            p.Type = *kind;
            p.Count = n.integer("Count", 0, 0, 1'000'000);
            p.Image = n.text("Image", "");
            p.iconSale = n.text("iconSale", "");
            products.push_back(std::move(p));
        } catch (const engine::ContentError& e) {
            engine::logWarn("{}:{}: {}; the offer is left out", e.place().file, e.place().line, e.reason());
        }
    }
    return products;
}

void Purchaser::onAttach() { Instance = this; }

void Purchaser::onDetach() {
    // If another Purchaser has attached since, Instance is already its own and must stay.
    if (Instance == this) Instance = nullptr;
}

void Purchaser::AddCoin() {
    Modules::totalCoin = Added(Modules::totalCoin, kCoinGrant);
    // Saved before any page is refreshed, so the grant is kept even when no page is open to show
    // it.
    Modules::SaveCoin();
    if (Shown(Modules::containShopItem))
        if (PageShopItems* shop = PageShopItems::Find()) shop->UpdateCoins();
}

void Purchaser::AddKey() {
    Modules::totalKey = Added(Modules::totalKey, kKeyGrant);
    Modules::SaveKey();
    if (Shown(Modules::containShopItem))
        if (PageShopItems* shop = PageShopItems::Find()) shop->UpdateKeys();
    // The shop and the main page are tested separately, since each shows its own key count.
    if (Shown(Modules::containMainGame))
        if (PageMainGame* page = PageMainGame::Find()) {
            page->UpdateNewTotalKey();
            page->UpdateKeys();
        }
}

// Nothing in the game rests on these two yet: they only say that they ran.
void Purchaser::AddStarterPack() { engine::logInfo("offer: starter pack watched"); }
void Purchaser::AddDoubleCoin() { engine::logInfo("offer: double coins watched"); }

void Purchaser::Grant(ModificationType type) {
    switch (type) {
        case ModificationType::Coin: AddCoin(); break;
        case ModificationType::Key: AddKey(); break;
        case ModificationType::DoubleCoin: AddDoubleCoin(); break;
        case ModificationType::StarterPack: AddStarterPack(); break;
    }
}
