/*
 * Ties the shop's codes to the counters, save functions and limits in Modules and to the keys of
 * their texts, in two constant tables. The entries point at static members of Modules, so whoever
 * holds an entry works on the live values and not on copies. The lookups by code search the same
 * tables that the span functions return.
 */
#include "ui/ShopGoods.h"

#include "core/Modules.h"

namespace {
using M = Modules;

const ShopGood kGoods[] = {
    {0, "coinPack", "shopBuyCoin", "", &M::totalCoin, nullptr, nullptr},
    {1, "keyPack", "shopBuyKey", "", &M::totalKey, nullptr, nullptr},
    {2, "hoverboard", "shopHoverboard", "shopDetailHoverboard", &M::totalSkis, &M::SaveSkis, &M::maxHoverboard},
    {3, "mysteryBox", "shopChestBox", "shopDetailChestbox", nullptr, nullptr, nullptr},
    {4, "headStart", "shopHeadStart", "shopDetailHeadstart", &M::totalHeadStart, &M::SaveHeadStart, &M::maxHeadstart},
    {5, "scoreBooster", "shopScoreBooster", "shopDetailScoreBooster", &M::totalScoreBooster, &M::SaveScoreBooster,
     &M::maxScorebooster},
};

// The shop page also indexes its icon list by these codes, so a new code needs an entry there as
// well.
const ShopUpgrade kUpgrades[] = {
    {0, "jetpack", "shopJetpack", TypeItems::jetpack, &M::levelUpgradeRocket, &M::SaveLevelRocket},
    {1, "sneaker", "shopSneaker", TypeItems::sneaker, &M::levelUpgradePower, &M::SaveLevelPower},
    {2, "magnet", "shopCoinMagnet", TypeItems::magnet, &M::levelUpgradeMagnet, &M::SaveLevelMagnet},
    {3, "xpoint", "shop2xMultiplier", TypeItems::xpoint, &M::levelUpgradeXPoint, &M::SaveLevelXPoint},
    {4, "hoverbike", "shopHoverbike", TypeItems::hoverbike, &M::levelUpgradeCable, &M::SaveLevelCable},
    {5, "hoverboard", "shopHoverboard", TypeItems::hoverboard, &M::levelUpgradeSkis, &M::SaveLevelSkis},
};

template <class T>
const T* FindByCode(std::span<const T> list, int codeItem) {
    // Compares codeItem and doesn't use the code as an index, so the order of the entries is free.
    // The result points into a static table and stays valid.
    for (const T& entry : list)
        if (entry.codeItem == codeItem) return &entry;
    return nullptr;
}
}  // namespace

std::span<const ShopGood> ShopGoods() { return kGoods; }
std::span<const ShopUpgrade> ShopUpgrades() { return kUpgrades; }
const ShopGood* FindShopGood(int codeItem) { return FindByCode(ShopGoods(), codeItem); }
const ShopUpgrade* FindShopUpgrade(int codeItem) { return FindByCode(ShopUpgrades(), codeItem); }
