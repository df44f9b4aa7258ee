/*
 * Turns setting texts into a fixed device position and the pieces of a reverse-geocoding request.
 * ReadLocationSettings picks one text per setting, ApplyLocationSettings parses them, hands the
 * position to the device singleton and returns the checked host and key, and GeocodeRequestUrl
 * later joins those with a position. ApplyLocationSettings has to run before the device location
 * is read, because a reader sees only what was set by then.
 */
#include "online/GeocodeSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/Log.h"

namespace {

// Outer spaces are trimmed and from_chars must then consume the whole rest: " 2.35 " passes, while
// "2.35N", "+2.35" and "1e2" are refused.
std::optional<double> ParseDecimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // from_chars also accepts "inf" and "nan", and a NaN would slip through the range comparisons
    // in ParseFixedPosition, hence the finite test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Decimal(double value) {
    std::array<char, 32> buffer{};
    // Writes the shortest digits that read back as the same double, with no exponent. A value
    // needing more than 32 characters, such as 1e-40, becomes "0".
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string PercentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char is invalid for isalnum and would index outside the hex
    // table. '+' (0x2B) becomes "%2B".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// An http(s) base address with a host and no user info, query or fragment.
std::optional<std::string> NormalizeHost(std::string_view address) {
    std::string a(address);
    if (!engine::Device::isWebAddress(a)) return std::nullopt;
    // Relies on the check above: without a "://" the +3 would wrap around and point at a wrong
    // character.
    size_t host = a.find("://") + 3;
    if (host >= a.size() || a[host] == '/' || a[host] == ':') return std::nullopt;
    if (a.find_first_of("?#@") != std::string::npos) return std::nullopt;
    if (a.back() != '/') a += '/';
    return a;
}

}  // namespace

GeocodeSettings MakeGeocodeSettings(std::optional<std::string_view> host, std::optional<std::string_view> key) {
    GeocodeSettings s;
    if (host) {
        if (auto normal = NormalizeHost(*host))
            s.host = *normal;
        else
            engine::logWarn("geocoding host is not an http or https base address; using {}", s.host);
    }
    if (key) {
        bool printable = std::all_of(key->begin(), key->end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
        if (printable && key->size() <= 256)
            s.key = std::string(*key);
        else
            engine::logWarn("geocoding key has spaces, control characters or is too long; no key is sent");
    }
    return s;
}

// A flag given as an empty text still counts as given and hides the file's value.
LocationSettingTexts ReadLocationSettings(const engine::SettingsFile& file, const LocationSettingTexts& flags) {
    return {flags.position ? flags.position : file.getString(kSettingPosition),
            flags.host ? flags.host : file.getString(kSettingGeocodeHost),
            flags.key ? flags.key : file.getString(kSettingGeocodeKey)};
}

GeocodeSettings ApplyLocationSettings(const LocationSettingTexts& texts) {
    std::optional<engine::GeoPosition> position;
    if (texts.position) {
        position = ParseFixedPosition(*texts.position);
        if (!position)
            engine::logWarn("'{}' must be \"latitude,longitude\" in degrees with decimal points; location stays off",
                            kSettingPosition);
    }
    engine::Device::instance().setLocation(position);
    // Takes the optional by reference so that the view points into `texts`, which outlives the
    // call, and not into a copy.
    auto view = [](const std::optional<std::string>& s) {
        return s ? std::optional<std::string_view>(*s) : std::nullopt;
    };
    return MakeGeocodeSettings(view(texts.host), view(texts.key));
}

std::optional<engine::GeoPosition> ParseFixedPosition(std::string_view text) {
    size_t comma = text.find(',');
    // Exactly one comma is allowed, so decimal commas as in "48,8566,2,3522" are refused instead
    // of misread.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) return std::nullopt;
    std::optional<double> latitude = ParseDecimal(text.substr(0, comma));
    std::optional<double> longitude = ParseDecimal(text.substr(comma + 1));
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return std::nullopt;
    return engine::GeoPosition{*latitude, *longitude};
}

std::string GeocodeRequestUrl(const GeocodeSettings& settings, const engine::GeoPosition& position) {
    std::string url = settings.host + "maps/api/geocode/xml?latlng=" + Decimal(position.latitude) + "," +
                      Decimal(position.longitude) + "&sensor=true";
    if (!settings.key.empty()) url += "&key=" + PercentEncode(settings.key);
    return url;
}
