/*
 * Stores text values and, when asked, a shifted copy that LoadData decodes and compares before it
 * trusts the value. Encoding and decoding share Shift and differ only in direction, so both need
 * the same check key. SetCheckKey and UseStore therefore belong before the first load: a changed
 * key makes guarded values read as absent, and values written earlier to the in-memory store are
 * not carried over.
 */
#include "core/SaveLoadData.h"

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {
constexpr int kAlphabetSize = static_cast<int>(SaveLoadData::kCheckAlphabet.size());

// A repeated character would break decoding, because AlphabetIndex finds only its first position.
constexpr bool hasDistinctCharacters(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        for (size_t j = i + 1; j < s.size(); ++j)
            if (s[i] == s[j]) return false;
    return true;
}
static_assert(kAlphabetSize == 67 && hasDistinctCharacters(SaveLoadData::kCheckAlphabet));
}  // namespace

// The fallback store is created on first use and lives until the program ends.
engine::PreferenceStore& SaveLoadData::Store() {
    static engine::PreferenceStore inMemory;
    return store_ ? *store_ : inMemory;
}

// Only the pointer is kept, so the caller owns the store and must keep it alive while it is
// installed; nullptr returns to the in-memory store.
void SaveLoadData::UseStore(engine::PreferenceStore* store) { store_ = store; }

void SaveLoadData::Commit() {
    if (!Store().save()) engine::logWarn("saved game values stay in memory only: the preference file cannot be written");
}

int SaveLoadData::AlphabetIndex(char c) {
    size_t i = kCheckAlphabet.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

std::vector<int> SaveLoadData::KeyStream(std::string_view key, size_t length) {
    std::vector<int> stream(length, 0);
    if (key.empty()) return stream;
    // The key repeated (or cut) to the text's length; characters outside the
    // alphabet write nothing, so later entries move up and the tail stays 0.
    size_t out = 0;
    // With the key "f?," and length 4 the characters are f, ?, comma, f; "?" is skipped, so the
    // stream is 1, 2, 1, 0.
    for (size_t i = 0; i < length; ++i) {
        int j = AlphabetIndex(key[i % key.size()]);
        if (j >= 0) stream[out++] = j;
    }
    return stream;
}

// Moves each alphabet character `direction` x its key-stream entry along the
// alphabet (wrapping); characters outside the alphabet are dropped.
std::string SaveLoadData::Shift(std::string_view text, std::string_view key, int direction) {
    std::vector<int> s = KeyStream(key, text.size());
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        int j = AlphabetIndex(text[i]);
        if (j < 0) continue;
        // The second addition and modulo handle negative sums, since % keeps the sign in C++:
        // index 0 moved by -1 gives -1, then 66.
        int k = ((j + direction * s[i]) % kAlphabetSize + kAlphabetSize) % kAlphabetSize;
        out.push_back(kCheckAlphabet[static_cast<size_t>(k)]);
    }
    return out;
}

// For example "of" with the key "f," moves 4 by 1 and 1 by 2, giving indexes 5 and 3, "W-";
// DecodeCheck takes the same steps back.
std::string SaveLoadData::EncodeCheck(std::string_view text, std::string_view key) { return Shift(text, key, 1); }

std::string SaveLoadData::DecodeCheck(std::string_view copy, std::string_view key) { return Shift(copy, key, -1); }

void SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
    engine::PreferenceStore& store = Store();
    // The value is stored exactly as given, while its copy loses characters outside the alphabet.
    // Guarded text must therefore keep to that alphabet, or LoadData will refuse it.
    store.setString(varName, data);
    if (MaHoa) store.setString(varName + std::string(kCheckSuffix), EncodeCheck(data, checkKey_));
    Commit();
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
    const engine::PreferenceStore& store = Store();
    std::string value = store.getString(varName).value_or("");
    if (!MaHoa) return value;
    std::string copy = store.getString(varName + std::string(kCheckSuffix)).value_or("");
    // An absent or empty value returns before the comparison, so a first start logs no warning.
    if (value.empty()) return "";
    if (!copy.empty() && DecodeCheck(copy, checkKey_) == value) return value;
    // Only the log says so: the player simply gets the default.
    engine::logWarn("saved value '{}' fails its check (edited, half written, from another device or with characters "
                    "the check cannot keep); its default applies",
                    varName);
    return "";
}

void SaveLoadData::DeleteVar(const std::string& varName) {
    engine::PreferenceStore& store = Store();
    store.remove(varName);
    store.remove(varName + std::string(kCheckSuffix));
    Commit();
}
