/*
 * Loads the game's own track content and checks that it parses without errors, passes the layout
 * validator and offers enough variety for a run. The tests share one loaded catalogue and only
 * read it.
 */
#include <gtest/gtest.h>

#include <set>

#include "track/TrackCatalogueLoader.h"
#include "track/TrackValidator.h"

using namespace content;

namespace {

const CatalogueLoad& GameCatalogue() {
    // Loaded on the first call and kept for the later ones, so the tests work in whatever order
    // they run.
    static const CatalogueLoad load = LoadTrackCatalogue(TrackContentFolder());
    return load;
}

TEST(GameTrackCatalogue, LoadsWithoutFaults) {
    for (const std::string& e : GameCatalogue().errors) ADD_FAILURE() << e;
}

TEST(GameTrackCatalogue, PassesEveryLayoutRule) {
    // Stops here after a failed load, since layout faults found in a partial catalogue would only
    // repeat its errors in another form.
    ASSERT_TRUE(GameCatalogue().ok());
    for (const std::string& fault : ValidateTrack(GameCatalogue().catalogue)) ADD_FAILURE() << fault;
}

TEST(GameTrackCatalogue, OffersWhatARunNeeds) {
    const TrackCatalogue& cat = GameCatalogue().catalogue;
    int normal = 0, bonus = 0;
    std::set<std::string> looks;
    for (const SceneSpec& s : cat.scenes) {
        (s.bonus ? bonus : normal) += 1;
        // Looks are collected before bonus scenes are skipped, so a bonus scene may not share its
        // look with a normal one either.
        looks.insert(s.look);
        if (s.bonus) continue;
        EXPECT_GE(s.codes.size(), 12u) << s.name;
        int alternatives = 0;
        // Counts places in the list, so a code with alternatives that occurs twice counts twice.
        // The null check comes first because a code may name no segment.
        for (const std::string& c : s.codes) alternatives += cat.segment(c) && !cat.segment(c)->listTerrainRan.empty();
        EXPECT_GE(alternatives, 2) << s.name;
    }
    EXPECT_GE(normal, 3);
    EXPECT_GE(bonus, 2);
    EXPECT_EQ(looks.size(), cat.scenes.size()) << "every scene has its own look";
    // Every pickup kind, every obstacle behaviour and every crash kind has a spot somewhere.
    std::set<TypeItems> items;
    std::set<TypeBarrier> behaviours;
    std::set<TypeFalling> crashes;
    for (const auto& [code, s] : cat.segments)
        for (const PlacedObject& o : s.objects) {
            const KindSpec& k = *cat.kind(o.kind);
            if (k.role == KindRole::item) items.insert(k.typeItem);
            if (k.role != KindRole::barrier) continue;
            behaviours.insert(k.barrier.typeBarrier);
            crashes.insert(k.barrier.typeFalling);
        }
    for (TypeItems t : {TypeItems::coin, TypeItems::key, TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack,
                        TypeItems::trampoline, TypeItems::xpoint, TypeItems::hoverboard, TypeItems::scoreBooster,
                        TypeItems::headStart, TypeItems::mysteryBox, TypeItems::hoverbike, TypeItems::balloon,
                        TypeItems::missions, TypeItems::challenge, TypeItems::nextGate, TypeItems::roadBonus,
                        TypeItems::boxBonus, TypeItems::startTunner, TypeItems::endTunner})
        EXPECT_TRUE(items.count(t)) << engine::enumName(t);
    EXPECT_EQ(behaviours.size(), 4u);
    EXPECT_EQ(crashes.size(), 4u);
}

}  // namespace
