#pragma once
// Turns a player's device identifier into the key it is stored under: a keyed
// hash (HMAC-SHA-256), so the database never holds the identifier itself and
// cannot be matched against identifiers without the key. The keyed state is
// made once; each hash works on a copy, so hash() may run on many threads.
#include <string>
#include <string_view>

typedef struct evp_mac_st EVP_MAC;
typedef struct evp_mac_ctx_st EVP_MAC_CTX;

namespace scoreserver {

class IdHasher {
public:
    explicit IdHasher(const std::string& key);  // throws std::runtime_error when OpenSSL has no HMAC
    ~IdHasher();
    IdHasher(const IdHasher&) = delete;
    IdHasher& operator=(const IdHasher&) = delete;

    std::string hash(std::string_view idUser) const;  // 64 hex digits

private:
    EVP_MAC* mac_ = nullptr;
    EVP_MAC_CTX* keyed_ = nullptr;
};

}  // namespace scoreserver
