#pragma once
// An Ed25519 key pair, for a program that proves to a server that its
// requests come from the same install: the secret stays with the program, the
// public key goes with the requests. Keys and signatures travel as lower-case
// hex. The secret is never logged by this class.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SigningKey {
public:
    // A fresh key from the system's random source; nothing when that fails.
    static std::optional<SigningKey> generate();
    // The key of a secret kept from secretHex(); nothing for a damaged one.
    static std::optional<SigningKey> fromSecret(std::string_view secretHex);

    const std::string& secretHex() const { return secret_; }  // 64 hex digits: keep it as a secret
    const std::string& publicHex() const { return public_; }  // 64 hex digits
    // 128 hex digits; "" if signing failed.
    std::string sign(std::string_view message) const;

private:
    SigningKey(std::string secret, std::string pub) : secret_(std::move(secret)), public_(std::move(pub)) {}
    std::string secret_, public_;
};

}  // namespace engine
