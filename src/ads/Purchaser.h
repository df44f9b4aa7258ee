#pragma once
// The rewarded offers: a table of products, each granted for a rewarded video
// watched to its end (through the mediation layer), and the grants themselves.
// The amounts are fixed: a coin offer gives 50 coins and a key offer 3 keys,
// whatever count its button names.
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "platform/scene/Component.h"

struct ProductIAP {
    std::string Name;   // the key a button finds its product by
    std::string ID;
    std::string IdAndroid, IdIOS;  // kept with the table; the game does not read them
    int indexTitle = 0;  // row of shopPackage
    ModificationType Type = ModificationType::Coin;
    int Count = 0;
    std::string Image;     // sprite
    std::string iconSale;  // sprite, or "" for none
};

// The products of content/ads/products.json; a damaged file or entry is logged and left out.
std::vector<ProductIAP> ReadProducts(const std::filesystem::path& file);

class Purchaser : public engine::ComponentOf<Purchaser> {
public:
    static constexpr int kCoinGrant = 50;
    static constexpr int kKeyGrant = 3;

    std::string_view typeName() const override { return "Purchaser"; }
    void onAttach() override;
    void onDetach() override;

    static inline Purchaser* Instance = nullptr;
    std::vector<ProductIAP> productIAP;

    void AddCoin();
    void AddKey();
    void AddStarterPack();
    void AddDoubleCoin();
    // The grant of an offer of that kind.
    void Grant(ModificationType type);
};
