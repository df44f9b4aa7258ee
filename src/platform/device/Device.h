#pragma once
// Device services of the desktop: language, a stable device identifier, the
// application id, the local clock, screen size, opening addresses, quitting and
// an optional fixed location. One instance per process; tests set its values.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/math/Vec.h"

namespace engine {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

// Seconds of a calendar reading counted from 1970-01-01 00:00:00 of the same
// clock, and back. Out-of-range fields (a 13th month, a 61st second) carry
// over into the next field, as a calendar would; the years are clamped to
// 1..100000 so that any stored reading gives a finite count.
int64_t serialSeconds(const LocalDateTime& t);
LocalDateTime fromSerialSeconds(int64_t seconds);
// Weekday of the reading, Sunday 0 to Saturday 6.
int weekday(const LocalDateTime& t);

struct GeoPosition {
    double latitude = 0, longitude = 0;
};

class Device {
public:
    static Device& instance();

    // ISO 639-1 code of the user's language ("en", "vi", "pt", ...), from
    // LC_ALL, LC_MESSAGES, LANGUAGE or LANG; "en" when none is set.
    std::string languageCode() const;
    void setLanguageOverride(std::string code) { languageOverride_ = std::move(code); }

    // Keyed hash of /etc/machine-id (never the raw value); when there is none, a
    // random id kept in the data folder. Hex digits, 16 characters.
    std::string deviceId();
    void setDeviceIdOverride(std::string id) { deviceId_ = std::move(id); }

    const std::string& applicationId() const { return applicationId_; }
    void setApplicationId(std::string id) { applicationId_ = std::move(id); }

    LocalDateTime now() const;
    void setClock(std::function<LocalDateTime()> clock) { clock_ = std::move(clock); }

    const std::filesystem::path& dataDir() const { return dataDir_; }
    void setDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }
    // $XDG_DATA_HOME/quindle, else ~/.local/share/quindle.
    static std::filesystem::path defaultDataDir(const std::string& appFolder);

    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 s) { screenSize_ = s; }

    // Opens an http or https address with xdg-open (no shell). Anything else is refused.
    bool openUrl(const std::string& url);
    void setUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener_ = std::move(opener); }
    static bool isWebAddress(const std::string& url);

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    std::optional<GeoPosition> location() const { return location_; }
    void setLocation(std::optional<GeoPosition> p) { location_ = p; }

private:
    std::string languageOverride_;
    std::string deviceId_;
    std::string applicationId_ = "com.quindle.runner";
    std::function<LocalDateTime()> clock_;
    std::function<bool(const std::string&)> urlOpener_;
    std::filesystem::path dataDir_;
    Vec2 screenSize_{480, 800};
    bool quitRequested_ = false;
    std::optional<GeoPosition> location_;
};

}  // namespace engine
