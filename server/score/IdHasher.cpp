/*
 * Computes HMAC-SHA-256 of an id and writes it as lowercase hex. The constructor sets up one
 * context with the key, and hash() duplicates it, feeds the id to the copy and finishes that. The
 * keyed context is not changed after construction, which is what lets calls share it.
 */
#include "IdHasher.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>
#include <stdexcept>

namespace scoreserver {

IdHasher::IdHasher(const std::string& key) {
    // Fetched once: a fetch per hash takes OpenSSL's global locks, which request threads would queue on.
    mac_ = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    keyed_ = mac_ ? EVP_MAC_CTX_new(mac_) : nullptr;
    char digest[] = "SHA256";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_construct_end()};
    if (!keyed_ ||
        !EVP_MAC_init(keyed_, reinterpret_cast<const unsigned char*>(key.data()), key.size(), params)) {
        // A throwing constructor gets no destructor call, so both handles are freed here. Either
        // may be null, which the OpenSSL free functions accept.
        EVP_MAC_CTX_free(keyed_);
        EVP_MAC_free(mac_);
        throw std::runtime_error("OpenSSL offers no HMAC-SHA-256 for the id hash");
    }
}

IdHasher::~IdHasher() {
    EVP_MAC_CTX_free(keyed_);
    EVP_MAC_free(mac_);
}

std::string IdHasher::hash(std::string_view idUser) const {
    std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> ctx(EVP_MAC_CTX_dup(keyed_), EVP_MAC_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    size_t length = 0;
    if (!ctx || !EVP_MAC_update(ctx.get(), reinterpret_cast<const unsigned char*>(idUser.data()), idUser.size()) ||
        !EVP_MAC_final(ctx.get(), digest, &length, sizeof digest))
        throw std::runtime_error("the id hash failed in OpenSSL");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        // High half first: byte 0xAF becomes "af", so 32 bytes give 64 digits.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace scoreserver
