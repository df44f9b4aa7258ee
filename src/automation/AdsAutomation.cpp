/*
 * Lets scripts steer the simulated ads and the device clock, and reports the ads' state as JSON.
 * Each command checks its words first and answers a bad line with a usage error, leaving the
 * settings untouched. The dump provider gathers its section from small builders, one per subject,
 * which read the live objects on every dump and give null for a part that does not exist. Nothing
 * is cached here, so a dump shows the state at that moment.
 */
#include "automation/AdsAutomation.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdNetworkWrappers.h"
#include "ads/AdServices.h"
#include "ads/AdsManager.h"
#include "ads/CooldownReward.h"
#include "ads/ProductButton.h"
#include "ads/TestStore.h"
#include "platform/automation/Automation.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PageMainGame.h"

namespace {
// Accepts a word only if all of it is a number: "0.5" gives 0.5, while "0.5s" and an empty word
// give nothing. from_chars ignores the locale, so the decimal sign is a point on every machine.
std::optional<double> Number(std::string_view word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

void Ads(engine::Automation& a, const engine::ScriptLine& line) {
    AdServices* ads = AdServices::Find();
    // A missing AdServices is reported as a usage error too, which also keeps the call below from
    // a null pointer.
    if (line.argCount() != 1 || (line.arg(0) != "on" && line.arg(0) != "off") || !ads) return a.usageError(line);
    ads->setAllowed(line.arg(0) == "on");
}

void AdNetwork(engine::Automation& a, const engine::ScriptLine& line) {
    AdServices* ads = AdServices::Find();
    // With the wrong number of words the network stays empty, so the next check ends the command
    // before the other arguments are read.
    std::optional<double> network = line.argCount() == 3 ? Number(line.arg(0)) : std::nullopt;
    if (!ads || !network || !ads->networks().hasNetwork(static_cast<int>(*network))) return a.usageError(line);
    const int n = static_cast<int>(*network);
    // Works on a copy: one setting changes, the others keep their values, and a rejected value
    // never reaches the network because the copy is written back only at the end.
    engine::AdNetworkSettings s = ads->networks().settings(n);
    const std::string_view what = line.arg(1);
    if (what == "failure") {
        std::optional<engine::AdFailure> failure = engine::parseAdFailure(line.arg(2));
        if (!failure) return a.usageError(line);
        s.failure = *failure;
    } else {
        std::optional<double> value = Number(line.arg(2));
        // The value must parse and lie in range, both ends included: "fill 0" never fills and
        // "fill 1.2" is refused. An unknown word falls through to the usage error.
        if (what == "fill" && value && *value >= 0 && *value <= 1) s.fillRate = *value;
        else if (what == "delay" && value && *value >= 0) s.loadDelaySeconds = *value;
        else return a.usageError(line);
    }
    ads->networks().setSettings(n, s);
}

// "2027-01-04 10:30:00": the device's local clock from now on, running with the game's time.
void Clock(engine::Automation& a, const engine::ScriptLine& line) {
    engine::LocalDateTime t;
    // The script splits the date and the time into two words, joined here for one scan. Any other
    // word count leaves the text empty, which fails the count of six fields below.
    const std::string text = line.argCount() == 2 ? std::string(line.arg(0)) + " " + std::string(line.arg(1)) : "";
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) != 6 ||
        t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return a.usageError(line);
    engine::World* world = &a.world();
    // Both starting points are taken once, now; the clock is then the base plus the time passed.
    // Set to 10:30:00 at world time 12.0, it reads 10:31:03 at 75.5, since the 63.5 seconds are
    // cut to whole ones.
    const int64_t base = engine::serialSeconds(t);
    const double from = world->time().unscaledTime();
    // The clock keeps a plain pointer to the world and reads its time on each call, so it must not
    // be asked once that world is gone.
    engine::Device::instance().setClock([world, base, from] {
        return engine::fromSerialSeconds(base + static_cast<int64_t>(world->time().unscaledTime() - from));
    });
}

// Null while no ad is on the screen, so a script can tell that from an ad that has run down to
// zero seconds.
engine::Json Current(const engine::SimulatedAdNetworks& networks) {
    const engine::AdShow* show = networks.current();
    if (!show) return nullptr;
    return {{"network", show->network},         {"format", engine::adFormatName(show->format)},
            {"unit", show->unit},               {"seconds", show->seconds},
            {"secondsLeft", show->secondsLeft()}, {"canClose", show->canClose()},
            {"canSkip", show->canSkip()},       {"earned", show->earned}};
}

engine::Json Networks(const engine::SimulatedAdNetworks& networks) {
    engine::Json list = engine::Json::array();
    // Networks are numbered from 1, the same numbers the ad-network command takes.
    for (int n = 1; n <= networks.networkCount(); ++n) {
        const engine::AdNetworkSettings& s = networks.settings(n);
        const engine::AdNetworkRecord& r = networks.record(n);
        list.push_back({{"network", n},
                        {"fillRate", s.fillRate},
                        {"loadDelaySeconds", s.loadDelaySeconds},
                        {"failure", engine::adFailureName(s.failure)},
                        {"loads", r.loads},
                        {"fills", r.fills},
                        {"interstitials", r.interstitials},
                        {"rewarded", r.rewarded},
                        {"banners", r.banners},
                        {"lastEvent", r.lastEvent}});
    }
    return list;
}

// Null until the manager exists and has started.
engine::Json Manager(engine::World& world) {
    engine::SceneObject* o = world.find(AdsManager::kObjectName);
    AdsManager* m = o ? o->getComponent<AdsManager>() : nullptr;
    if (!m || !m->started()) return nullptr;
    // Packs a pattern into one string, so {1, 2, 1} reads "121". This holds for entries from 0 to
    // 9; a larger one would give some other character.
    auto digits = [](const std::vector<int>& pattern) {
        std::string text;
        for (int d : pattern) text += static_cast<char>('0' + d);
        return text;
    };
    return {{"adsPattern", digits(m->adsPattern)},
            {"rewardPattern", digits(m->rewardPattern)},
            {"adsTimes", AdsManager::adsTimes},
            {"rewardTimes", AdsManager::rewardTimes},
            {"lastInterstitial", m->lastInterstitial},
            {"lastReward", m->lastReward},
            {"rewardPending", (m->admobReward && m->admobReward->pending()) ||
                                  (m->videoAdsReward && m->videoAdsReward->pending())}};
}
engine::Json FreeReward(engine::SceneObject* box) {
    auto* cooldown = box ? box->getComponent<RewardCooldown>() : nullptr;
    if (!cooldown) return nullptr;
    const bool open = box->activeInHierarchy();
    // The status text is given only while the box is open and is null otherwise; the other values
    // are reported for a closed box as well, so a script can follow the cooldown without opening
    // it.
    return {{"open", open},
            {"allowClick", cooldown->allowClick},
            {"fill", cooldown->runProgress ? cooldown->runProgress->fillAmount : 0},
            {"status", open && cooldown->textStatus ? engine::Json(cooldown->textStatus->text()) : engine::Json()},
            {"elapsedSeconds", cooldown->ElapsedSeconds()},
            {"secondsCooldown", cooldown->secondsCooldown}};
}

engine::Json Offers() {
    PageMainGame* page = PageMainGame::Find();
    if (!page) return nullptr;
    engine::Json store = nullptr;
    // Stays null when the page has no confirmation box or the box carries no dialog.
    if (auto* dialog = page->testPurchaseBox ? page->testPurchaseBox->getComponent<TestPurchaseDialog>() : nullptr)
        store = {{"open", page->testPurchaseBox->activeInHierarchy()}, {"product", dialog->productId}};
    engine::Json buttons = engine::Json::array();
    if (engine::SceneObject* list = page->mesNotEnoughKey ? page->mesNotEnoughKey->findDescendant("OfferList") : nullptr)
        for (size_t i = 0; i < list->childCount(); ++i) {
            engine::SceneObject* o = list->child(i);
            // Tests the child's own active flag, not the whole hierarchy's: offers are listed even
            // while their dialog is closed, and the template that CreateButton switched off is
            // left out.
            auto* b = o->activeSelf() ? o->getComponent<ProductButton>() : nullptr;
            if (b)
                buttons.push_back({{"name", b->Name},
                                   {"productID", b->productID},
                                   {"modification", b->modification ? b->modification->text() : ""},
                                   {"price", b->price ? b->price->text() : ""}});
        }
    return {{"getKeysBox", FreeReward(page->getKeysBox)},
            {"getSkisBox", FreeReward(page->getSkisBox)},
            {"keyOffers", buttons},
            {"testPurchaseBox", store}};
}
}  // namespace

void AddAdsAutomation(engine::Automation& a) {
    a.addCommand("ads", "ads on|off", Ads);
    a.addCommand("clock", "clock YYYY-MM-DD HH:MM:SS (the device's local clock from now on)", Clock);
    a.addCommand("ad-network", "ad-network N fill RATE | delay SECONDS | failure none|load|show", AdNetwork);
    // The provider keeps a reference to the automation it is registered with and uses it to reach
    // the current world on each dump.
    a.addDumpProvider([&a](engine::Json& out) {
        AdServices* ads = AdServices::Find();
        // Without ad services the dump has no "ads" entry at all, rather than an empty one.
        if (!ads) return;
        const engine::AdMediation::Record& m = ads->mediation().record();
        out["ads"] = {{"allowed", ads->allowed()},
                      {"showing", Current(ads->networks())},
                      {"networks", Networks(ads->networks())},
                      {"mediation",
                       {{"initialized", ads->mediation().initialized()},
                        {"interstitials", m.interstitials},
                        {"rewarded", m.rewarded},
                        {"lastNetwork", m.lastNetwork},
                        {"lastResult", m.lastResult}}},
                      {"manager", Manager(a.world())},
                      {"offers", Offers()}};
    });
}
