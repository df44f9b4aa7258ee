/*
 * Keeps preferences in a map in memory, filled from a file at construction; the setters change
 * only the map, and nothing they do reaches the disk before save(). Each successful save also
 * tries to write the same text to a second file, the last good copy. When the main file is present
 * but cannot be read as a whole, it is moved aside and the map is rebuilt from that copy plus
 * whatever entries could be salvaged, then saved. A file in a newer format is copied under another
 * name before a later save can replace it.
 */
#include "platform/storage/PreferenceStore.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {
namespace {
// The link itself is examined, not its target, so a dangling link counts as present and goes on to
// the read, where it fails with a reason, instead of passing for a first run.
bool present(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) load();
}

std::filesystem::path PreferenceStore::lastGoodFile() const {
    std::filesystem::path copy = file_;
    copy += ".last-good";
    return copy;
}

void PreferenceStore::load() {
    // Both files are written through temporaries of their own, and one call does not cover the
    // other: "p.last-good.tmp.12" does not start with "p.tmp.".
    for (const std::filesystem::path& p : {file_, lastGoodFile()})
        if (int n = removeStaleTemporaries(p))
            logInfo("preferences {}: removed {} temporary files left by ended writers", p.string(), n);
    // With no file the store starts empty; the last good copy is not consulted.
    if (!present(file_)) return;
    std::string why;
    std::optional<std::string> text = readRegularFile(file_, kMaxFileBytes, &why);
    // A file that cannot be read at all has no entries to salvage, so only the last good copy can
    // fill the map.
    if (!text) return recover(why, {});
    preference_file::Reading reading = preference_file::read(*text);
    if (!reading.damage.empty()) return recover(reading.damage, std::move(reading.values));
    // The values are set first because keepNewerFormat reports their number. It does not save, so
    // the newer file stays in place until the next save().
    values_ = std::move(reading.values);
    if (reading.format > preference_file::kFormat) keepNewerFormat(*text, reading);
}

// The last good copy wins where both hold an entry: it is a whole save, and a
// damaged entry may still read (a changed digit). The damaged file fills in
// what the copy lacks. The result is saved at once, so a kill now loses nothing.
void PreferenceStore::recover(const std::string& why, preference_file::Values salvaged) {
    // The order matters: save() at the end replaces both the main file and the last good copy, so
    // the one must be moved away and the other read before it.
    std::filesystem::path aside = keepAside();
    std::optional<preference_file::Values> copy = readLastGood();
    values_ = copy ? std::move(*copy) : preference_file::Values{};
    size_t fromCopy = values_.size();
    // try_emplace leaves an existing key alone. With {a:1, b:2} from the copy and {b:9, c:3}
    // salvaged, the result is {a:1, b:2, c:3}: 2 entries from the copy and 1 salvaged.
    for (auto& [key, v] : salvaged) values_.try_emplace(key, std::move(v));
    std::string salvagedCount = std::to_string(values_.size() - fromCopy);
    logError("preferences {}: {}; kept aside as {}; {}", file_.string(), why, aside.string(),
             copy ? std::to_string(fromCopy) + " entries loaded from the last good copy and " + salvagedCount +
                        " more salvaged from the damaged file"
                  : "no last good copy to load; " + salvagedCount + " entries salvaged from the damaged file");
    save();
}

std::optional<preference_file::Values> PreferenceStore::readLastGood() const {
    std::filesystem::path copy = lastGoodFile();
    if (!present(copy)) return std::nullopt;
    std::string why;
    std::optional<std::string> text = readRegularFile(copy, kMaxFileBytes, &why);
    if (!text) {
        logError("preferences {}: the last good copy is not loaded: {}", copy.string(), why);
        return std::nullopt;
    }
    preference_file::Reading reading = preference_file::read(*text);
    if (!reading.damage.empty())
        logError("preferences {}: the last good copy does not read as a whole either: {}; {} of its entries do",
                 copy.string(), reading.damage, reading.values.size());
    // A damaged copy still hands over the entries that read; only a missing or unreadable one
    // gives nullopt, which recover reports as no copy.
    return std::move(reading.values);
}

// The seconds since the epoch in the name keep files damaged at different times apart.
std::filesystem::path PreferenceStore::keepAside() const {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = file_;
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) logError("preferences {}: cannot be moved aside: {}", file_.string(), ec.message());
    return aside;
}

// This version saves in its own format, which would drop what it does not
// know: the newer file is copied first, so that version finds it again.
void PreferenceStore::keepNewerFormat(const std::string& text, const preference_file::Reading& reading) const {
    std::filesystem::path copy = file_;
    // The name depends only on the format number: format 2 gives the suffix ".format-2", and
    // loading another format 2 file later replaces that copy.
    copy += ".format-" + std::to_string(reading.format);
    std::string error;
    bool kept = writeFileAtomically(copy, text, &error);
    logWarn("preferences {}: written by a newer version (format {}; this one reads format {}): {} entries "
            "read, {} it does not know left out; {}",
            file_.string(), reading.format, preference_file::kFormat, values_.size(), reading.unknown,
            kept ? "the file is kept as " + copy.string() : "it could not be kept: " + error);
}

bool PreferenceStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

// The getters do not convert between kinds: after setInt("x", 3), getFloat("x") gives nullopt,
// just as for a missing key. has() tells the two apart.
std::optional<int> PreferenceStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return std::nullopt;
}

std::optional<float> PreferenceStore::getFloat(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return std::nullopt;
}

std::optional<std::string> PreferenceStore::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

// Setting a key replaces its kind along with its value, so an int can become a string.
void PreferenceStore::setInt(std::string_view key, int v) { values_.insert_or_assign(std::string(key), v); }
void PreferenceStore::setFloat(std::string_view key, float v) { values_.insert_or_assign(std::string(key), v); }
void PreferenceStore::setString(std::string_view key, std::string_view v) {
    values_.insert_or_assign(std::string(key), std::string(v));
}
void PreferenceStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void PreferenceStore::clear() { values_.clear(); }

bool PreferenceStore::save() {
    // A store without a file lives in memory only, and saving it counts as success.
    if (file_.empty()) return true;
    std::string text = preference_file::write(values_);
    // The limit is the one load() reads with: a larger file would be refused at the next start and
    // treated as damaged.
    if (text.size() > kMaxFileBytes) {
        logError("preferences not saved: {} bytes, over the limit of {}; the last save stays", text.size(),
                 kMaxFileBytes);
        return false;
    }
    std::string error;
    if (!writeFileAtomically(file_, text, &error)) {
        logError("preferences not saved: {}", error);
        return false;
    }
    // The copy is written only after the main file succeeded, so the two are never replaced at the
    // same time. The write is tried on every save; the flag only keeps the warning from repeating.
    // A failed copy does not fail the save, since the main file already holds the values.
    if (!writeFileAtomically(lastGoodFile(), text, &error) && !lastGoodFailed_) {
        lastGoodFailed_ = true;
        logWarn("preferences {}: no last good copy is kept beside it: {}", file_.string(), error);
    }
    return true;
}

}  // namespace engine
