#pragma once
// Keeps the player's country code ("CodeCountry", saved guarded like every
// game value) for the country lists:
// a first guess from the device language, then, when the device has a position
// (on the desktop a fixed one from the settings), the country of that position
// from the reverse-geocoding service. Runs once when it starts.
#include <memory>
#include <string>

#include "online/GeocodeSettings.h"
#include "online/TextFetch.h"
#include "platform/scene/Component.h"

namespace engine {
class Routine;
}

class GetCountryPlayer : public engine::ComponentOf<GetCountryPlayer> {
public:
    std::string_view typeName() const override { return "GetCountryPlayer"; }

    std::string nameVarCodeCountry = "CodeCountry";
    // How the reply is fetched; by default through the World's HTTP service.
    TextFetch fetchText;
    GeocodeSettings settings;

    void onStart() override;

private:
    void GuessFromLanguage();
    engine::Routine LocateCountry(engine::GeoPosition position);
};
