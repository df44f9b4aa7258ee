#pragma once
// Where the player's position is turned into a country: the reverse-geocoding
// host and its optional access key. Both come from the settings (flag or
// file); the key is a secret and is never logged.
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Device.h"

inline constexpr const char* kDefaultGeocodeHost = "https://maps.googleapis.com/";

struct GeocodeSettings {
    std::string host = kDefaultGeocodeHost;  // http or https base address ending in "/"
    std::string key;                          // empty: no key is sent
};

// Bad values are logged (never the key itself) and the defaults kept.
GeocodeSettings MakeGeocodeSettings(std::optional<std::string_view> host, std::optional<std::string_view> key);

// "48.8566,2.3522" (decimal point whatever the locale); nothing for anything
// else or a position off the globe.
std::optional<engine::GeoPosition> ParseFixedPosition(std::string_view text);

// The reverse-geocoding address for a position, latitude and longitude written
// with a decimal point whatever the locale.
std::string GeocodeRequestUrl(const GeocodeSettings& settings, const engine::GeoPosition& position);
