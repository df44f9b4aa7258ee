#pragma once
// First guess of the player's country from the device language, used until the
// device's position tells better, and to pick the interface language.
#include <string>
#include <string_view>

// The stored "no country known" value.
inline constexpr std::string_view kNoCountry = "Null";

// Two-letter country code for an ISO 639-1 language code as the device reports
// it ("cs" -> "CZ", "en" -> "US"); kNoCountry for an empty or unknown language.
std::string ToCountryCode(std::string_view languageCode);
