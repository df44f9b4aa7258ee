/*
 * Turns the first half of an id hash into a tag and back with one AES-256 block. The constructor
 * derives the key once with HMAC-SHA-256, and no method changes it afterwards. Both directions
 * check their input first and then go through the same block function, which returns an empty
 * string when OpenSSL fails.
 */
#include "PlayerTags.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <stdexcept>

namespace scoreserver {

namespace {
constexpr std::string_view kTagKeyLabel = "quindle player tag v1";
constexpr char kHex[] = "0123456789abcdef";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isHex(std::string_view text) {
    for (char c : text)
        if (hexValue(c) < 0) return false;
    return true;
}
}  // namespace

PlayerTags::PlayerTags(const std::string& idHashKey) {
    unsigned int length = 0;
    // Its own key, so a tag is no cipher text of anything else the server keys.
    if (!HMAC(EVP_sha256(), idHashKey.data(), static_cast<int>(idHashKey.size()),
              reinterpret_cast<const unsigned char*>(kTagKeyLabel.data()), kTagKeyLabel.size(), key_, &length) ||
        length != sizeof key_)
        throw std::runtime_error("OpenSSL offers no HMAC-SHA-256 for the player tags");
    // A trial run, so a missing cipher stops the start instead of showing up later as empty tags.
    if (crypt(std::string(kTagChars, '0'), true).empty()) throw std::runtime_error("OpenSSL offers no AES-256");
}

std::string PlayerTags::crypt(std::string_view hex, bool encrypt) const {
    unsigned char in[16], out[32];
    // Two digits make a byte: "a3" gives 10 * 16 + 3 = 163. Callers must have checked the length
    // and the digits, as nothing is checked here.
    for (size_t i = 0; i < sizeof in; ++i) in[i] = static_cast<unsigned char>(hexValue(hex[2 * i]) * 16 + hexValue(hex[2 * i + 1]));
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    // One block: a keyed permutation of the 128 bits, nothing chained.
    if (!ctx || !EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key_, nullptr, encrypt ? 1 : 0) ||
        !EVP_CIPHER_CTX_set_padding(ctx.get(), 0) || !EVP_CipherUpdate(ctx.get(), out, &written, in, sizeof in) ||
        written != 16)
        return {};
    std::string text;
    text.reserve(kTagChars);
    for (int i = 0; i < 16; ++i) {
        text += kHex[out[i] >> 4];
        text += kHex[out[i] & 15];
    }
    return text;
}

std::string PlayerTags::tagOf(std::string_view idHash) const {
    // Digits after the first 32 are neither checked nor used.
    if (idHash.size() < kTagChars || !isHex(idHash.substr(0, kTagChars))) return {};
    return crypt(idHash.substr(0, kTagChars), true);
}

std::optional<std::string> PlayerTags::idHashPrefix(std::string_view tag) const {
    // hexValue knows lower case only here, so a tag has one accepted spelling.
    if (tag.size() != kTagChars || !isHex(tag)) return std::nullopt;
    std::string prefix = crypt(tag, false);
    if (prefix.empty()) return std::nullopt;
    return prefix;
}

}  // namespace scoreserver
