#pragma once
// The store of this desktop build: there is no real store, so a pack bought in
// the shop asks for a confirmation that says it is a test purchase (nothing is
// charged) and grants the pack's offer when confirmed: the coin pack the coin
// offer, the key pack the key offer.
#include <string>

#include "core/Purchasing.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TestStore : public Purchasing {
public:
    TestStore();
    ~TestStore() override;
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    bool IsAvailable() const override { return true; }
    void BuyProductID(const std::string& productId) override;
};

class TestPurchaseDialog : public engine::ComponentOf<TestPurchaseDialog> {
public:
    std::string_view typeName() const override { return "TestPurchaseDialog"; }
    static void RegisterOperations(engine::Operations<TestPurchaseDialog>& ops);

    void Show(const std::string& productId);
    void ButtonConfirm();
    void ButtonCancel();

    std::string productId;
    engine::Image* image = nullptr;
    engine::Text* textAmount = nullptr;
};
