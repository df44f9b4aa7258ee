/*
 * Fills offer buttons from product rows and turns a click into a rewarded video and then a grant.
 * A row arrives directly or by name from the live Purchaser's table, and both ways end in Fill,
 * which writes the texts in the current language. The click handlers share Watch, so the kind
 * granted comes from the handler that was called, not from the product on display. The row of
 * buttons is cloned from one template, which is hidden afterwards.
 */
#include "ads/ProductButton.h"

#include <algorithm>
#include <vector>

#include "core/Advertising.h"
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/core/EnumNames.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LanguageText.h"

void ProductButton::RegisterOperations(engine::Operations<ProductButton>& ops) {
    ops.add("OnClickkey", &ProductButton::OnClickkey);
    ops.add("OnClickcoins", &ProductButton::OnClickcoins);
    ops.add("OnClickskills", &ProductButton::OnClickskills);
    ops.add("OnClickdoubelcoins", &ProductButton::OnClickdoubelcoins);
}

// Looks the product up again on each enable, so the texts follow a language changed meanwhile. A
// button that has no name yet keeps its contents.
void ProductButton::onEnable() {
    if (!Name.empty()) UpdateData(Name);
}

void ProductButton::UpdateData(const std::string& productName) {
    if (!Purchaser::Instance) return;
    // The first row of that name wins; with no match the button stays as it was.
    for (const ProductIAP& p : Purchaser::Instance->productIAP)
        if (p.Name == productName) return Fill(p);
}

void ProductButton::UpdateData(const ProductIAP& data) {
    Name = data.Name;
    Fill(data);
}

void ProductButton::Fill(const ProductIAP& data) {
    const AllLanguages& all = AllLanguages::Instance();
    const int lang = Modules::indexLanguage;
    ShowTable(textButton, "shopButtonBuy");
    // The row is indexed directly here, so the language is clamped to stay inside it.
    if (title) ShowLine(title, all.Row("shopPackage", data.indexTitle)[static_cast<size_t>(std::clamp(lang, 0, kLanguageCount - 1))]);
    ShowLine(description, all.Text("shopStartPurchase", lang) + " " + std::to_string(data.Count) + " " +
                              all.Text(data.Type == ModificationType::Coin ? "shopEndCoinPurchase" : "shopEndKeysPurchase", lang),
             'B');
    // A Count of 3 gives "3 ", the kind's enum name and an "s"; 0 and 1 go without the "s".
    if (modification)
        modification->setText(std::to_string(data.Count) + " " + std::string(engine::enumName(data.Type)) +
                              (data.Count >= 2 ? "s" : ""));
    ShowTable(price, "shopWatchVideo");
    if (image && !data.Image.empty()) image->sprite = data.Image;
    // Without a sale sprite the image is made fully transparent; a later product that has one
    // restores the alpha.
    if (iconSale) {
        iconSale->sprite = data.iconSale;
        iconSale->color = data.iconSale.empty() ? engine::Color{1, 1, 1, 0} : engine::Color{1, 1, 1, 1};
    }
    productID = data.ID;
}

void ProductButton::OnClickkey() { Watch(ModificationType::Key); }
void ProductButton::OnClickcoins() { Watch(ModificationType::Coin); }
void ProductButton::OnClickskills() { Watch(ModificationType::StarterPack); }
void ProductButton::OnClickdoubelcoins() { Watch(ModificationType::DoubleCoin); }

void ProductButton::Watch(ModificationType type) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // The callback holds only the kind, not the button, which may be gone when the video ends.
    // Purchaser is looked up at that moment for the same reason.
    engine::ServiceSlot<Advertising>::get().ShowMediationReward([type](bool completed) {
        if (completed && Purchaser::Instance) Purchaser::Instance->Grant(type);
    });
}

void InitializePurchaserButton::CreateButton() {
    if (!itemButton || !Purchaser::Instance) return;
    std::vector<engine::RectTransform*> copies;
    for (const ProductIAP& p : Purchaser::Instance->productIAP) {
        if (p.Type != Type) continue;
        engine::SceneObject& copy = world().instantiate(*itemButton, &object());
        copy.setActive(true);
        if (auto* button = copy.getComponent<ProductButton>()) button->UpdateData(p);
        if (auto* rect = copy.getComponent<engine::RectTransform>()) copies.push_back(rect);
    }
    itemButton->setActive(false);
    // Centres the row on the parent's anchor: three copies 100 wide with spacing 16 land at -116,
    // 0 and 116, two at -58 and 58.
    for (size_t i = 0; i < copies.size(); ++i)
        copies[i]->anchoredPosition.x =
            (static_cast<float>(i) - static_cast<float>(copies.size() - 1) / 2) * (copies[i]->sizeDelta.x + spacing);
}
