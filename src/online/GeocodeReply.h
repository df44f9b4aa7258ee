#pragma once
// Reads the player's country out of a reverse-geocoding reply (XML output).
#include <optional>
#include <string>
#include <string_view>

// The two-letter upper-case code of the country component of the first result,
// or nothing: the reply is not well-formed, too large or carries a DTD, its
// first "status" is not "OK", no component has the type "country", or the
// country component has no usable short name. Each component's code is its
// own: a street's short name never stands in for a missing country code.
std::optional<std::string> CountryFromGeocodeReply(std::string_view xml);

// True for exactly two letters A-Z.
bool IsCountryCode(std::string_view code);
