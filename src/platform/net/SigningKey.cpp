/*
 * Makes Ed25519 keys and signatures with OpenSSL and keeps the keys as hex. generate() draws 32
 * random bytes and hands them to fromSecret(), which checks a secret and derives the public key
 * from it. sign() rebuilds the OpenSSL key from the stored hex on every call, so no OpenSSL object
 * outlives a method.
 */
#include "platform/net/SigningKey.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace engine {

namespace {
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
constexpr size_t kKeyBytes = 32;

std::string hexOf(const unsigned char* bytes, size_t n) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out;
}

std::optional<std::vector<unsigned char>> bytesOf(std::string_view hex) {
    // Upper-case letters give -1, so a secret has just one accepted spelling.
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    if (hex.size() % 2) return std::nullopt;
    std::vector<unsigned char> out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "9f" gives 9 * 16 + 15 = 159.
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

Key keyOf(const std::vector<unsigned char>& secret) {
    return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, secret.data(), secret.size()), EVP_PKEY_free);
}
}  // namespace

std::optional<SigningKey> SigningKey::generate() {
    std::vector<unsigned char> secret(kKeyBytes);
    if (RAND_bytes(secret.data(), static_cast<int>(secret.size())) != 1) return std::nullopt;
    return fromSecret(hexOf(secret.data(), secret.size()));
}

std::optional<SigningKey> SigningKey::fromSecret(std::string_view secretHex) {
    auto secret = bytesOf(secretHex);
    if (!secret || secret->size() != kKeyBytes) return std::nullopt;
    Key key = keyOf(*secret);
    unsigned char pub[kKeyBytes];
    size_t length = sizeof pub;
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), pub, &length) != 1) return std::nullopt;
    return SigningKey(std::string(secretHex), hexOf(pub, length));
}

std::string SigningKey::sign(std::string_view message) const {
    // The optional is not tested: the constructor is private, and fromSecret() calls it only with
    // hex that bytesOf() has already accepted.
    Key key = keyOf(*bytesOf(secret_));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char signature[64];
    size_t length = sizeof signature;
    // Ed25519 does its own hashing, so no digest is named, and the message must go in whole in a
    // single EVP_DigestSign call.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature, &length, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1)
        return "";
    return hexOf(signature, length);
}

}  // namespace engine
