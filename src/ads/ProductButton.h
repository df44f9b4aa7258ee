#pragma once
// One offer button, filled from a product: its title, what it gives, "Watch
// Video!" on the price and the product's pictures; a click asks the mediation
// layer for a rewarded video and grants the offer once it was watched to the
// end. InitializePurchaserButton builds one button per product of its kind
// from a template child.
#include <string>

#include "ads/Purchaser.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ProductButton : public engine::ComponentOf<ProductButton> {
public:
    std::string_view typeName() const override { return "ProductButton"; }
    static void RegisterOperations(engine::Operations<ProductButton>& ops);
    void onEnable() override;

    void UpdateData(const std::string& productName);
    void UpdateData(const ProductIAP& data);
    void OnClickkey();
    void OnClickcoins();
    void OnClickskills();
    void OnClickdoubelcoins();

    std::string Name;
    std::string productID;
    engine::Text *title = nullptr, *description = nullptr, *price = nullptr, *modification = nullptr,
                 *textButton = nullptr;
    engine::Image *image = nullptr, *iconSale = nullptr;

private:
    void Fill(const ProductIAP& data);
    void Watch(ModificationType type);
};

class InitializePurchaserButton : public engine::ComponentOf<InitializePurchaserButton> {
public:
    std::string_view typeName() const override { return "InitializePurchaserButton"; }
    void onStart() override { CreateButton(); }
    void CreateButton();

    ModificationType Type = ModificationType::Key;
    engine::SceneObject* itemButton = nullptr;  // the template child carrying a ProductButton
    float spacing = 16;                         // between the copies, laid side by side
};
