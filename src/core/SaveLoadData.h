#pragma once
// The wrapper every saved game value passes through. A guarded value is stored
// as text beside a check copy under the key + "mh"; it reads back only while
// the copy still decodes to the value, so an edited, half-written or foreign
// value reads as absent and its default applies.
//
// The check copy shifts each character within kCheckAlphabet by a key stream
// built from the check key (the start of the device identifier). The order of
// kCheckAlphabet is part of every save ever written: never change it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

class SaveLoadData {
public:
    SaveLoadData() = delete;

    static constexpr std::string_view kCheckAlphabet =
        "Gf,-oW5uZnBDmYpqK3/9;tCQIsA0ekHL6UTPrgbMSiENyOxv4RVjX2lJ1whFza7cd8.";
    static constexpr std::string_view kCheckSuffix = "mh";

    // Writes the value (and with MaHoa its check copy), then commits the store.
    static void SaveData(const std::string& varName, const std::string& data, bool MaHoa);
    // The stored text, or "" when absent; with MaHoa also "" when the check copy
    // is missing, empty or does not match.
    static std::string LoadData(const std::string& varName, bool MaHoa);
    // Deletes the value and its check copy, then commits.
    static void DeleteVar(const std::string& varName);

    // The store the game saves into; an in-memory one until the game installs its own.
    static engine::PreferenceStore& Store();
    static void UseStore(engine::PreferenceStore* store);
    // Commits the store to disk; logs and carries on when that fails.
    static void Commit();

    static void SetCheckKey(std::string key) { checkKey_ = std::move(key); }
    static const std::string& CheckKey() { return checkKey_; }

    static std::string EncodeCheck(std::string_view text, std::string_view key);
    static std::string DecodeCheck(std::string_view copy, std::string_view key);

private:
    static std::vector<int> KeyStream(std::string_view key, size_t length);
    static std::string Shift(std::string_view text, std::string_view key, int direction);
    static int AlphabetIndex(char c);

    static inline std::string checkKey_;
    static inline engine::PreferenceStore* store_ = nullptr;
};
