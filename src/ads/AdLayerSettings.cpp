/*
 * Reads the ad layer's settings from a JSON content file into AdLayerSettings. ReadAdLayerSettings
 * fills a second object and returns it once every section has been read; a ContentError on the way
 * is logged with its file and line, and the untouched defaults are returned instead, so a file
 * counts as a whole or not at all. LoadedAdLayerSettings does this once and shares the result.
 */
#include "ads/AdLayerSettings.h"

#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"

namespace {
engine::AdNetworkSettings Network(const engine::ContentNode& n) {
    engine::AdNetworkSettings s;
    s.fillRate = n.number("fillRate", static_cast<float>(s.fillRate));
    // The range test is negated so that NaN, which fails both comparisons, is refused as well.
    if (!(s.fillRate >= 0 && s.fillRate <= 1)) n.fail("fillRate must lie from 0 to 1");
    s.loadDelaySeconds = engine::readNumber(n, "loadDelaySeconds", static_cast<float>(s.loadDelaySeconds), 0);
    s.closeDelaySeconds = engine::readNumber(n, "closeDelaySeconds", static_cast<float>(s.closeDelaySeconds), 0);
    s.videoSeconds = engine::readNumber(n, "videoSeconds", static_cast<float>(s.videoSeconds), 1);
    const std::string failure = n.text("failure", "none");
    if (auto f = engine::parseAdFailure(failure)) s.failure = *f;
    else n.fail("failure must be \"none\", \"load\" or \"show\", not \"" + failure + "\"");
    return s;
}

engine::MediationSettings Mediation(const engine::ContentNode& m, int networkCount) {
    engine::MediationSettings s;
    s.byWeight = m.flag("byWeight", false);
    engine::ContentNode list = m.child("networks").expectArray();
    for (size_t i = 0; i < list.size(); ++i) {
        engine::ContentNode e = list.at(i).expectObject();
        engine::MediationNetwork n;
        // Network numbers start at 1 and end at networkCount, so with two networks an entry naming
        // network 3 is out of range.
        n.network = e.integer("network", 1, 1, networkCount);
        n.weight = e.integer("weight", 1, 0, 1000);
        n.interstitialUnit = e.text("interstitial", "");
        n.rewardedUnit = e.text("rewarded", "");
        s.networks.push_back(std::move(n));
    }
    return s;
}
}  // namespace

AdLayerSettings ReadAdLayerSettings(const std::filesystem::path& file) {
    AdLayerSettings defaults;
    try {
        engine::ContentFile f(file);
        engine::ContentNode r = f.root().expectObject();
        AdLayerSettings read;
        engine::ContentNode networks = r.child("networks").expectArray();
        if (networks.size() != 2) networks.fail("there are two ad networks, 1 and 2");
        // A new AdLayerSettings already holds two default networks; without the clear, the two
        // read here would land behind them and make four.
        read.networks.clear();
        for (size_t i = 0; i < networks.size(); ++i) read.networks.push_back(Network(networks.at(i).expectObject()));
        // Has to follow the networks, because their count is the upper bound for the mediation
        // entries.
        read.mediation = Mediation(r.child("mediation").expectObject(), static_cast<int>(read.networks.size()));
        engine::ContentNode units = r.child("builtInUnits").expectObject();
        read.builtIn.bannerUnit = units.text("bannerUnit", defaults.builtIn.bannerUnit);
        read.builtIn.interstitialUnit = units.text("interstitialUnit", defaults.builtIn.interstitialUnit);
        read.builtIn.videoGameId = units.text("videoGameId", defaults.builtIn.videoGameId);
        read.builtIn.videoRewardPlacement = units.text("videoRewardPlacement", defaults.builtIn.videoRewardPlacement);
        read.seed = static_cast<uint64_t>(r.integer("seed", 2027, 0, 1'000'000'000));
        return read;
    } catch (const engine::ContentError& e) {
        engine::logWarn("{}:{}: {}; the ad layer keeps its built-in settings", e.place().file, e.place().line,
                        e.reason());
    }
    return defaults;
}

const AdLayerSettings& LoadedAdLayerSettings() {
    // The static is built on the first call, so later changes to the file are not seen in the same
    // run.
    static const AdLayerSettings settings = ReadAdLayerSettings(engine::contentPath("ads/networks.json"));
    return settings;
}
