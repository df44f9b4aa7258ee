/*
 * Answers what the program asks of the desktop: language, device id, local time, data folder and
 * opening of web addresses. Values set on the shared instance win over what the environment says.
 * The device id is worked out once and then kept, and it may come from the data folder, so set
 * that folder before the first request. The calendar functions stand apart from the instance and
 * convert readings to seconds and back without any time zone.
 */
#include "platform/device/Device.h"

#include <algorithm>

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/SipHash.h"
#include "platform/storage/AtomicFile.h"

extern char** environ;

namespace engine {
namespace {
// Fixed key: the identifier must be stable across launches, not secret.
constexpr uint64_t kIdKey0 = 0x51756e646c65a1b2ULL, kIdKey1 = 0x9c3e77d1f04b2a65ULL;

// Fills from the right, four bits a digit, and keeps leading zeros: 255 gives fourteen zeros and
// ff. The fixed width matters because deviceId() accepts a stored id only at 16 characters.
std::string hex16(uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = digits[v & 15];
    return s;
}

std::string trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}
}  // namespace

Device& Device::instance() {
    static Device d;
    return d;
}

std::string Device::languageCode() const {
    if (!languageOverride_.empty()) return languageOverride_;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) continue;
        // Keeps the part before the region or encoding: pt_BR.UTF-8 gives pt, and the list de:fr
        // gives its first entry, de. A result that is not two or three characters long moves the
        // search to the next variable.
        size_t end = s.find_first_of("_.@:-");
        std::string code = s.substr(0, end);
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (code.size() >= 2 && code.size() <= 3) return code;
    }
    return "en";
}

std::string Device::deviceId() {
    // An override lands in the same field, so it is returned here before any file is read.
    if (!deviceId_.empty()) return deviceId_;
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (auto text = readWholeFile(path)) {
            std::string id = trim(*text);
            if (id.size() >= 8) return deviceId_ = hex16(sipHash24(kIdKey0, kIdKey1, id));
        }
    }
    std::filesystem::path file = dataDir_.empty() ? std::filesystem::path() : dataDir_ / "device-id";
    if (!file.empty()) {
        if (auto text = readWholeFile(file); text && trim(*text).size() == 16) return deviceId_ = trim(*text);
    }
    std::random_device rd;
    // Each draw gives 32 bits, so two are joined to fill the 64-bit id.
    uint64_t r = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    deviceId_ = hex16(r);
    if (!file.empty() && !writeFileAtomically(file, deviceId_))
        logWarn("no machine id and {} not writable: the device id changes at every launch", file.string());
    return deviceId_;
}

namespace {
constexpr int64_t kDaySeconds = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last and makes the month lengths fit
    // one formula. 1970-01-01 becomes year 1969, era 4, year of era 369, day of year 306, so
    // 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Rounds down where C++ division rounds towards zero: one second before 1970 gives day -1, not day
// 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t serialSeconds(const LocalDateTime& t) {
    // Month 13 of 2023 makes 24288 months, which splits into January 2024. Days are added to the
    // first of the month, so January 32 becomes February 1. The year is clamped before months
    // carry over.
    int64_t months = std::clamp<int64_t>(t.year, 1, 100000) * 12 + (t.month - 1);
    const int64_t year = floorDiv(months, 12), month = months - year * 12 + 1;
    return (daysFromCivil(year, month, 1) + (t.day - 1)) * kDaySeconds + int64_t{t.hour} * 3600 +
           int64_t{t.minute} * 60 + t.second;
}

LocalDateTime fromSerialSeconds(int64_t seconds) {
    int64_t z = floorDiv(seconds, kDaySeconds);
    const int64_t rest = seconds - z * kDaySeconds;
    // Reverses daysFromCivil() with the same March-based years: second 0 gives era 4, year of era
    // 369 and day of year 306, which is 1970-01-01 again.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

// The remainder can be as low as -6, so 11 (4 for Thursday plus 7) keeps the sum positive. Day 0
// gives 4 and day -1 gives 3, a Wednesday.
int weekday(const LocalDateTime& t) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>((floorDiv(serialSeconds(t), kDaySeconds) % 7 + 11) % 7);
}

LocalDateTime Device::now() const {
    if (clock_) return clock_();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::filesystem::path Device::defaultDataDir(const std::string& appFolder) {
    // An empty variable counts as unset; with neither variable the folder is relative to the
    // working directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / appFolder;
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share" / appFolder;
    return std::filesystem::path(".") / appFolder;
}

bool Device::isWebAddress(const std::string& url) {
    auto startsWith = [&](const char* p) {
        size_t n = std::char_traits<char>::length(p);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // Spaces and control characters are refused; bytes above 0x7f pass, so UTF-8 text in an
    // address is accepted.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Device::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        logWarn("refused to open '{}': only http and https addresses are opened", url.substr(0, 200));
        return false;
    }
    if (urlOpener_) return urlOpener_(url);
    pid_t pid;
    std::string prog = "xdg-open";
    // The address travels as one argument of its own, so its characters need no quoting.
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    // posix_spawnp returns the error number itself, which is why rc is logged and not errno.
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        logWarn("cannot start xdg-open for an address (error {})", rc);
        return false;
    }
    // Reap it without blocking the frame: xdg-open returns at once.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace engine
