/*
 * Turns the static state of Modules and a set of its functions into two lookups by name, so
 * callers can reach them with a string instead of naming the member in code. The field table is
 * filled at the first request and then shared; the operations sit in a constant array that is
 * handed out whole or searched for one name. The state itself stays in Modules, since the entries
 * are made from member addresses. Both lists are written by hand, so a member added to Modules
 * stays unknown here until it gets its own line.
 */
#include "core/ModulesFields.h"

#include "core/Modules.h"

// Returns the same table to every caller, by reference, so nothing is rebuilt or copied per call.
// The reference stays good until static objects are destroyed at exit.
const engine::FieldTable& ModulesFields() {
    // The lambda is called on the spot, which lets the table be filled step by step and still end
    // up const. As a function-local static it is built once, at the first call, and the language
    // makes concurrent first calls wait for that one build.
    static const engine::FieldTable table = [] {
        engine::FieldTable t;
        // Field names are the code's own, so the dump and the code stay searchable against each other.
#define FIELD(name) t.add(#name, &Modules::name)
    // The macro makes the key and the address from one token: this line becomes
    // t.add("versionCode", &Modules::versionCode). A misspelt field therefore fails to compile,
    // while renaming a field in Modules also renames its key, and scripts that use the old name
    // must follow.
    FIELD(versionCode);
    FIELD(totalKey);
    FIELD(totalCoin);
    FIELD(totalScore);
    FIELD(totalSkis);
    FIELD(totalScoreBooster);
    FIELD(totalHeadStart);
    FIELD(levelUpgradePower);
    FIELD(levelUpgradeMagnet);
    FIELD(levelUpgradeRocket);
    FIELD(levelUpgradeXPoint);
    FIELD(levelUpgradeCable);
    FIELD(levelUpgradeSkis);
    FIELD(codeHeroUse);
    FIELD(codeSkisUse);
    FIELD(listHeroUnlock);
    FIELD(listSkisUnlock);
    FIELD(gameGuide);
    FIELD(bonusFirst);
    FIELD(bonusWin);
    FIELD(totalWin);
    FIELD(totalUseGame);
    FIELD(indexLanguage);
    FIELD(autoCheckLang);
    FIELD(volumeBackground);
    FIELD(volumeAction);
    FIELD(reducedEffect);
    FIELD(skyEffect);
    FIELD(valueSensitivity);
    FIELD(countryEnemy);
    FIELD(curvedWorld);
    FIELD(clickRate);
    FIELD(indexTypeTerrain);
    FIELD(indexRunTerrain);
    FIELD(pointRunTerrain);
    FIELD(pointHeroTerrain);
    FIELD(listCodeTerrain);
    FIELD(newMissions);
    FIELD(newChallenge);
    FIELD(dataMissionsUse);
    FIELD(dataChallengeUse);
    FIELD(dataMissionsOld);
    FIELD(dataChallengeOld);
    FIELD(dataMissionsNew);
    FIELD(dataChallengeNew);
    FIELD(indexItemMissions);
    FIELD(totalItemMissions);
    FIELD(runItemMissions);
    FIELD(indexBonusMissions);
    FIELD(totalBonusMissions);
    FIELD(indexBonusChallenge);
    FIELD(totalBonusChallenge);
    FIELD(listTextRequire);
    FIELD(listTextColect);
    FIELD(autoGetMissions);
    FIELD(autoGetChallenge);
    FIELD(fbName);
    FIELD(fbLinkAvatar);
    FIELD(fbAvatarEnemy);
    FIELD(fbNameEnemy);
    FIELD(fbHighScore);
    // In Modules this is a reference bound to TextParameters::coinBonusInvite, so the address
    // taken here is that of the TextParameters value; there is no second copy to keep in step.
    FIELD(coinBonusInvite);
    FIELD(colorListLine);
    FIELD(namePlayOnline);
    FIELD(nameRoomOnline);
    FIELD(listNamePlayer);
    // networkManager, declared just before this one in Modules, is an object handle and so gets no
    // entry.
    FIELD(startViewOnline);
    FIELD(winNow);
    FIELD(loseNow);
    FIELD(failNow);
    FIELD(linkPost);
    FIELD(linkGet);
    FIELD(linkGetCountry);
    FIELD(linkGetDataMultiplayer);
    FIELD(linkGetMissions);
    FIELD(linkGetChallenge);
    FIELD(linkGetRank);
    FIELD(linkGetFriends);
    FIELD(requestTime);
    FIELD(maxTime);
    FIELD(linkChange);
    FIELD(linkStoreGame);
    FIELD(linkIconGame);
    FIELD(listProductID);
    // An enum rather than a number or text, like shopPagePlacement further down; add has to accept
    // each field type listed here.
    FIELD(statusGame);
    FIELD(speedGame);
    FIELD(speedAddMoreUse);
    FIELD(coinPlayer);
    FIELD(scorePlayer);
    FIELD(xPointPlayer);
    FIELD(numberXpoint);
    FIELD(timeSaveMe);
    FIELD(totalMysteryBox);
    FIELD(totalScoreNow);
    FIELD(showScorePlay);
    FIELD(autoTapPlay);
    FIELD(useSkis);
    FIELD(usePower);
    FIELD(useMagnet);
    FIELD(useRocket);
    FIELD(useJumper);
    FIELD(useXPoint);
    FIELD(useCable);
    FIELD(useBonus);
    FIELD(allowUseHoverbike);
    FIELD(startBonusRoad);
    FIELD(runAffterDownBonus);
    FIELD(runGameOverEffect);
    FIELD(getPointFirst);
    FIELD(distanceEnemy);
    FIELD(stepGuide);
    FIELD(pitchCoin);
    FIELD(oldTime);
    FIELD(oldTimePlayCoin);
    FIELD(maxSpeedGame);
    FIELD(moreSpeedAni);
    FIELD(maxSpeedAni);
    FIELD(timeUseSkis);
    FIELD(timeUsePower);
    FIELD(timeUseMagnet);
    FIELD(timeUseRocket);
    FIELD(timeUseXPoint);
    FIELD(timeUseCable);
    FIELD(timeAddPerLevel);
    FIELD(maxLevelItem);
    FIELD(maxHoverboard);
    FIELD(maxHeadstart);
    FIELD(maxScorebooster);
    FIELD(maxTotalWin);
    FIELD(maxBonusWin);
    FIELD(timeFarEnemy);
    FIELD(speedSlowCollider);
    FIELD(speedAddUseRocket);
    FIELD(rangeReborn);
    FIELD(rangeRunObj);
    FIELD(rangeShowCoin);
    FIELD(rangeTakeOff);
    FIELD(rangeHireBack);
    FIELD(timeShowChest);
    FIELD(timeShowInterstitial);
    FIELD(runTimeShowInterstitial);
    FIELD(KTCScenes);
    FIELD(numberSkisBonus);
    FIELD(numberKeyBonus);
    FIELD(itemBonusViewAds);
    FIELD(codeSkisReward);
    FIELD(codeHeroReward);
    FIELD(maxPitchCoin);
    FIELD(minPitchCoin);
    FIELD(numChangePith);
    FIELD(shopPagePlacement);
    FIELD(nextPageOpenBox);
    FIELD(resultsShopBackClicked);
    FIELD(topRunClicked);
#undef FIELD
        return t;
    }();
    return table;
}

namespace {
// Each entry must fit void (*)(), so a function with a parameter cannot be listed directly.
// HandleReborn returns a bool, which does not convert to that pointer type, hence the captureless
// lambda that drops the result. Names have to stay unique, because the search stops at the first
// match.
const ModulesOperation kOperations[] = {
    {"ResetGame", &Modules::ResetGame},
    {"RebornGame", &Modules::RebornGame},
    {"HandleReborn", [] { (void)Modules::HandleReborn(); }},
    {"RebornInstance", &Modules::RebornInstance},
    {"HandleGameOver", &Modules::HandleGameOver},
    {"CheckShowAds", &Modules::CheckShowAds},
    {"UpdateIndexRunTerrain", &Modules::UpdateIndexRunTerrain},
    {"DestroyObstacles", &Modules::DestroyObstacles},
    {"ResetMissions", &Modules::ResetMissions},
    {"ResetChallenge", &Modules::ResetChallenge},
    {"UpdateValueMissions", &Modules::UpdateValueMissions},
    {"UpdateValueChallenge", &Modules::UpdateValueChallenge},
    {"LoadDataSave", &Modules::LoadDataSave},
    {"SaveScore", &Modules::SaveScore},
    {"SaveCoin", &Modules::SaveCoin},
    {"SaveKey", &Modules::SaveKey},
    {"SaveSkis", &Modules::SaveSkis},
    {"SaveHeadStart", &Modules::SaveHeadStart},
    {"SaveScoreBooster", &Modules::SaveScoreBooster},
    {"SaveStockItems", &Modules::SaveStockItems},
    {"SaveBodyHero", &Modules::SaveBodyHero},
    {"SaveSkisHero", &Modules::SaveSkisHero},
    {"SaveLevelRocket", &Modules::SaveLevelRocket},
    {"SaveLevelPower", &Modules::SaveLevelPower},
    {"SaveLevelMagnet", &Modules::SaveLevelMagnet},
    {"SaveLevelXPoint", &Modules::SaveLevelXPoint},
    {"SaveLevelCable", &Modules::SaveLevelCable},
    {"SaveLevelSkis", &Modules::SaveLevelSkis},
    {"SaveListHeroUnlock", &Modules::SaveListHeroUnlock},
    {"SaveListSkisUnlock", &Modules::SaveListSkisUnlock},
    {"SaveCheckLanguage", &Modules::SaveCheckLanguage},
    {"SaveRateGame", &Modules::SaveRateGame},
    {"SaveGameGuide", &Modules::SaveGameGuide},
    {"SaveDataMissions", &Modules::SaveDataMissions},
    {"SaveDataChallenge", &Modules::SaveDataChallenge},
    {"SaveDataMissionsOld", &Modules::SaveDataMissionsOld},
    {"SaveDataChallengeOld", &Modules::SaveDataChallengeOld},
    {"SaveIndexTypeTerrain", &Modules::SaveIndexTypeTerrain},
    {"SaveIndexRunTerrain", &Modules::SaveIndexRunTerrain},
    {"SavePointRunTerrain", &Modules::SavePointRunTerrain},
    {"SavePointHeroTerrain", &Modules::SavePointHeroTerrain},
    {"SaveCodeRunTerrain", &Modules::SaveCodeRunTerrain},
    {"SaveNetworkNamePlay", &Modules::SaveNetworkNamePlay},
    {"SaveNetworkNameRoom", &Modules::SaveNetworkNameRoom},
    {"SaveBonusWinFirst", &Modules::SaveBonusWinFirst},
    {"SaveSettingValue", &Modules::SaveSettingValue},
};
}  // namespace

// The span views the static array without copying it and takes its length from it, so a new entry
// needs no count changed.
std::span<const ModulesOperation> ModulesOperations() { return kOperations; }

// Compares whole names, case included: "SaveCoin" is found at the fifteenth entry, "savecoin" runs
// through the list and gives null. The scan is linear, which is enough for a list this short.
const ModulesOperation* FindModulesOperation(std::string_view name) {
    // Iterates by reference because the address of op is returned: it must point into the static
    // array, not at a loop copy that dies with the iteration.
    for (const ModulesOperation& op : kOperations)
        if (op.name == name) return &op;
    // An empty name ends here as well, as no entry has one. Callers must test the pointer before
    // using its call member.
    return nullptr;
}
