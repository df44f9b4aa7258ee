#pragma once
// The store of real-money packs as the shop sees it. The owner of the
// purchases installs its store in engine::ServiceSlot<Purchasing>; until then
// no store is offered: the shop greys its pack buttons and a tap buys nothing.
#include <string>

class Purchasing {
public:
    virtual ~Purchasing() = default;
    // Whether packs can be bought now.
    virtual bool IsAvailable() const { return false; }
    // Starts buying a pack; the store grants and saves it once the purchase completes.
    virtual void BuyProductID(const std::string& productId) { (void)productId; }
};
