#pragma once
// Puts the shared record back to its start-up values around each test, with a
// fresh in-memory preference store, a fixed device id and a fixed clock.
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/ModulesFields.h"
#include "core/SaveLoadData.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"

class ModulesFixture : public ::testing::Test {
protected:
    static constexpr const char* kDeviceId = "7f3a9c0d11e2b4a6";

    void SetUp() override {
        ModulesFields().loadAll(StartValues());
        SaveLoadData::UseStore(&store);
        SaveLoadData::SetCheckKey(std::string(kDeviceId).substr(0, 5));
        engine::Device::instance().setDeviceIdOverride(kDeviceId);
        SetToday({2024, 3, 5, 10, 30, 0});
    }
    void TearDown() override {
        SaveLoadData::UseStore(nullptr);
        engine::Device::instance().setClock({});
    }

    void SetToday(engine::LocalDateTime t) {
        engine::Device::instance().setClock([t] { return t; });
    }
    // A guarded value as the game itself would have written it.
    void StoreGuarded(const std::string& key, const std::string& value) { SaveLoadData::SaveData(key, value, true); }
    std::string Stored(const std::string& key) const { return store.getString(key).value_or("<absent>"); }

    // Every field as it was before any test ran.
    static const std::string& StartValues() {
        static const std::string values = ModulesFields().saveAll();
        return values;
    }

    engine::PreferenceStore store;
};
