#pragma once
// The shop's single-use goods and its upgrades by code: what each row counts,
// saves, caps and is called.
#include <span>

#include "core/GameTypes.h"

struct ShopGood {
    int codeItem;
    const char* name;       // as scripts see it
    const char* titleTable;
    const char* noteTable;
    int* total;             // the total its row shows; null for the mystery box
    void (*save)();         // null where a purchase goes elsewhere
    const int* limit;       // null: no limit
};

struct ShopUpgrade {
    int codeItem;
    const char* name;
    const char* labelTable;
    TypeItems powerUp;      // whose durations the level lengthens
    int* level;
    void (*save)();
};

// Codes 0 (coin pack) to 5 (score booster).
std::span<const ShopGood> ShopGoods();
// Codes 0 (jetpack) to 5 (hoverboard).
std::span<const ShopUpgrade> ShopUpgrades();
// Null for an unknown code.
const ShopGood* FindShopGood(int codeItem);
const ShopUpgrade* FindShopUpgrade(int codeItem);
