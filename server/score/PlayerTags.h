#pragma once
// A player's public tag: what the friends lists and the tagged top lists name
// a player by. It is the first half of the player's id hash enciphered as one
// AES-256 block under a key drawn from the id hash key, so the server can turn
// a tag back into the stored player, while a tag shows nothing of the id hash
// (nor of the device identifier behind it) to anyone without the key, and
// cannot be used to post. Thread-safe.
#include <optional>
#include <string>
#include <string_view>

namespace scoreserver {

class PlayerTags {
public:
    static constexpr size_t kTagChars = 32;  // hex digits, lower case

    explicit PlayerTags(const std::string& idHashKey);  // throws std::runtime_error when OpenSSL lacks AES or HMAC

    // The tag of a stored id hash (64 hex digits).
    std::string tagOf(std::string_view idHash) const;
    // The first half of the id hash a tag stands for; nothing for anything but 32 hex digits.
    std::optional<std::string> idHashPrefix(std::string_view tag) const;

private:
    std::string crypt(std::string_view hex, bool encrypt) const;

    unsigned char key_[32];
};

}  // namespace scoreserver
