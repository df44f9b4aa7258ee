#include "online/PostProof.h"

#include <algorithm>
#include <chrono>
#include <charconv>

#include "core/SaveLoadData.h"
#include "platform/core/Log.h"

namespace {
constexpr const char* kKeyVar = "InstallKey";
constexpr const char* kCounterVar = "PostCounter";

std::optional<engine::SigningKey> InstallKey() {
    if (auto kept = engine::SigningKey::fromSecret(SaveLoadData::LoadData(kKeyVar, true))) return kept;
    auto fresh = engine::SigningKey::generate();
    if (!fresh) {
        engine::logWarn("no install key could be made; the score post goes out without a proof");
        return std::nullopt;
    }
    // A key lost with a damaged save means the server no longer takes this player's posts: say so.
    if (!SaveLoadData::LoadData(kKeyVar, false).empty())
        engine::logWarn("the saved install key is unreadable; a new one is made, and the score server keeps the old");
    SaveLoadData::SaveData(kKeyVar, fresh->secretHex(), true);
    return fresh;
}

// Above the saved one and above the clock in milliseconds, so even a counter lost
// with an older save never repeats one the server has seen.
int64_t NextCounter() {
    const std::string saved = SaveLoadData::LoadData(kCounterVar, true);
    int64_t last = 0;
    std::from_chars(saved.data(), saved.data() + saved.size(), last);
    const int64_t clock = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count();
    const int64_t next = std::max(last + 1, clock);
    SaveLoadData::SaveData(kCounterVar, std::to_string(next), true);
    return next;
}
}  // namespace

std::optional<PostSigner> NextPostSigner() {
    auto key = InstallKey();
    if (!key) return std::nullopt;
    return PostSigner{std::move(*key), NextCounter()};
}

std::string PostProofMessage(const engine::FormFields& fields, int64_t counter) {
    std::string out = "QuindlePost1";
    auto add = [&](const std::string& v) { out += "\n" + std::to_string(v.size()) + ":" + v; };
    for (const auto& [name, value] : fields) add(value);
    add(std::to_string(counter));
    return out;
}

void AddPostProof(engine::FormFields& fields, const PostSigner& signer) {
    const std::string proof = signer.key.sign(PostProofMessage(fields, signer.counter));
    fields.push_back({"key", signer.key.publicHex()});
    fields.push_back({"counter", std::to_string(signer.counter)});
    fields.push_back({"proof", proof});
}
