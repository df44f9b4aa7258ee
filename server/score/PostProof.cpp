/*
 * Builds the text that an install signs and checks an Ed25519 signature over it. The caller builds
 * the message from the post's values and passes it on with the key and signature in hex. Malformed
 * hex and OpenSSL errors give the same false as a wrong signature.
 */
#include "PostProof.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace scoreserver {

namespace {
constexpr std::string_view kTag = "QuindlePost1";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::vector<unsigned char> bytesOf(std::string_view hex) {
    std::vector<unsigned char> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<unsigned char>(hexValue(hex[i]) * 16 + hexValue(hex[i + 1])));
    return out;
}
}  // namespace

// The lengths keep the borders between values clear: "ab", "c" gives "\n2:ab\n1:c" after the tag,
// while "a", "bc" gives "\n1:a\n2:bc".
std::string postProofMessage(std::span<const std::string_view> values) {
    std::string out(kTag);
    for (std::string_view v : values) {
        out += '\n';
        out += std::to_string(v.size());
        out += ':';
        out += v;
    }
    return out;
}

bool isHex(std::string_view text, size_t digits) {
    if (text.size() != digits) return false;
    for (char c : text)
        if (hexValue(c) < 0) return false;
    return true;
}

bool validProof(std::string_view publicKeyHex, std::string_view message, std::string_view proofHex) {
    // Must come before bytesOf(), which checks no digits.
    if (!isHex(publicKeyHex, 64) || !isHex(proofHex, 128)) return false;
    const std::vector<unsigned char> key = bytesOf(publicKeyHex), proof = bytesOf(proofHex);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing, which is also why the message goes
    // in with a single call.
    if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    // Only 1 means a match; 0 and negative values are failures.
    return EVP_DigestVerify(ctx.get(), proof.data(), proof.size(), reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

}  // namespace scoreserver
