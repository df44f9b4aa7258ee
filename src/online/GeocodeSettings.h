#pragma once
// Where the player's position is turned into a country: the reverse-geocoding
// host and its optional access key. Both come from the settings (flag or
// file); the key is a secret and is never logged.
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Device.h"
#include "platform/storage/SettingsFile.h"

inline constexpr const char* kDefaultGeocodeHost = "https://maps.googleapis.com/";

struct GeocodeSettings {
    std::string host = kDefaultGeocodeHost;  // http or https base address ending in "/"
    std::string key;                          // empty: no key is sent
};

// Names of the settings, in the settings file and (as --position,
// --geocode-host, --geocode-key) on the command line, which wins.
inline constexpr const char* kSettingPosition = "fixedPosition";
inline constexpr const char* kSettingGeocodeHost = "geocodeHost";
inline constexpr const char* kSettingGeocodeKey = "geocodeKey";

struct LocationSettingTexts {
    std::optional<std::string> position, host, key;
};

// The three settings from the settings file, each replaced by its command-line
// flag when that is given.
LocationSettingTexts ReadLocationSettings(const engine::SettingsFile& file, const LocationSettingTexts& flags);

// Gives the device the fixed position (without a valid one, location stays off
// as it is by default) and returns the lookup settings.
GeocodeSettings ApplyLocationSettings(const LocationSettingTexts& texts);

// Bad values are logged (never the key itself) and the defaults kept.
GeocodeSettings MakeGeocodeSettings(std::optional<std::string_view> host, std::optional<std::string_view> key);

// "48.8566,2.3522" (decimal point whatever the locale); nothing for anything
// else or a position off the globe.
std::optional<engine::GeoPosition> ParseFixedPosition(std::string_view text);

// The reverse-geocoding address for a position, latitude and longitude written
// with a decimal point whatever the locale.
std::string GeocodeRequestUrl(const GeocodeSettings& settings, const engine::GeoPosition& position);
