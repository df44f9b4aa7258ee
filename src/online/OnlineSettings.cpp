/*
 * Turns the settings file and the score server flag into an OnlineSettings. The structure starts
 * with its defaults, and a field is overwritten only by a value that passes its check; otherwise
 * the earlier value stays. Web addresses go through NormalizeWebBase, whose closing slash lets
 * other code append a relative path directly.
 */
#include "online/OnlineSettings.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace {
// Allows 0x21 to 0x7E, which leaves out spaces, control characters and non-ASCII bytes. The three
// excluded signs would start a query or a fragment, or mark user info.
bool plainAddressCharacter(unsigned char c) { return c > 0x20 && c < 0x7F && c != '?' && c != '#' && c != '@'; }

// A number of the file within [low, high], else the fallback (logged).
template <class T>
T readLimit(const engine::SettingsFile& file, const char* key, T fallback, double low, double high) {
    if (!file.has(key)) return fallback;
    std::optional<double> v = file.getNumber(key);
    // The key can be present without holding a number, so the empty case is tested before the
    // value is read. Both bounds are allowed: for the connect timeout 300 passes and 301 gives the
    // fallback.
    if (!v || *v < low || *v > high) {
        engine::logWarn("settings {}: '{}' must be a number from {} to {}; using {}", file.origin(), key, low, high,
                        fallback);
        return fallback;
    }
    return static_cast<T>(*v);
}
// An http or https base address of the file, else the fallback (logged).
void readBase(const engine::SettingsFile& file, const char* key, std::string& value) {
    if (!file.has(key)) return;
    std::optional<std::string> text = file.getString(key);
    if (std::optional<std::string> base = text ? NormalizeWebBase(*text) : std::nullopt) {
        value = *base;
        return;
    }
    engine::logWarn("settings {}: '{}' is not an http or https base address; using {}", file.origin(), key, value);
}

// Letters and digits only: the identifier goes into an address.
void readIdentifier(const engine::SettingsFile& file, const char* key, std::string& value) {
    if (!file.has(key)) return;
    std::optional<std::string> text = file.getString(key);
    // The characters are taken as unsigned char because std::isalnum is undefined for negative
    // values other than EOF.
    if (text && !text->empty() && text->size() <= 64 &&
        std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isalnum(c); })) {
        value = *text;
        return;
    }
    engine::logWarn("settings {}: '{}' must be 1 to 64 letters and digits; using '{}'", file.origin(), key, value);
}
}  // namespace

std::optional<std::string> NormalizeWebBase(std::string_view address) {
    std::string a(address);
    size_t scheme = a.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    // Only the scheme is put in lower case, so "HTTPS" matches below; the rest keeps its case,
    // since paths can depend on it.
    std::transform(a.begin(), a.begin() + scheme, a.begin(), [](unsigned char c) { return std::tolower(c); });
    if (a.compare(0, scheme, "http") != 0 && a.compare(0, scheme, "https") != 0) return std::nullopt;
    size_t host = scheme + 3;
    // With "http" the scheme length is 4 and the host starts at index 7. An address that ends
    // there, or goes on with a slash or a colon, names no host.
    if (host >= a.size() || a[host] == '/' || a[host] == ':') return std::nullopt;
    if (!std::all_of(a.begin(), a.end(), [](unsigned char c) { return plainAddressCharacter(c); })) return std::nullopt;
    if (a.back() != '/') a += '/';
    return a;
}

OnlineSettings LoadOnlineSettings(const engine::SettingsFile& file, std::string_view scoreServerFlag) {
    OnlineSettings s;
    auto take = [&](std::string_view value, const std::string& from) {
        if (auto normal = NormalizeWebBase(value))
            s.scoreServer = *normal;
        else
            engine::logWarn("{}: score server '{}' is not an http or https base address; using {}", from,
                            engine::HttpRequest::loggable(value), s.scoreServer);
    };
    if (auto fromFile = file.getString("scoreServer")) take(*fromFile, "settings " + file.origin());
    // Taken after the file so that the flag wins. A flag that is rejected leaves the file's server
    // in place, or the default if the file gave none.
    if (!scoreServerFlag.empty()) take(scoreServerFlag, "--score-server");

    s.http.connectTimeoutSeconds = readLimit(file, "httpConnectTimeoutSeconds", s.http.connectTimeoutSeconds, 1, 300);
    s.http.totalTimeoutSeconds = readLimit(file, "httpTimeoutSeconds", s.http.totalTimeoutSeconds, 0, 3600);
    s.http.maxResponseBytes = readLimit(file, "httpMaxResponseBytes", s.http.maxResponseBytes, 1024, 64 << 20);
    s.avatar.maxBytes = readLimit(file, "avatarMaxBytes", s.avatar.maxBytes, 1024, 16 << 20);
    // 16 << 20 is 16,777,216 pixels, the area of a 4096 by 4096 picture.
    s.avatar.maxPixels = readLimit(file, "avatarMaxPixels", s.avatar.maxPixels, 1, 16 << 20);
    readBase(file, "shareFeedHost", s.share.feedHost);
    readBase(file, "shareHomePage", s.share.homePage);
    readIdentifier(file, "shareAppId", s.share.appId);
    readBase(file, "promotionServer", s.share.promotionServer);
    engine::logInfo("score server: {}", engine::HttpRequest::loggable(s.scoreServer));
    return s;
}
