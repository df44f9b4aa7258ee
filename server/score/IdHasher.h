#pragma once
// Turns a player's device identifier into the key it is stored under: a keyed
// hash (HMAC-SHA-256), so the database never holds the identifier itself and
// cannot be matched against identifiers without the key.
#include <string>
#include <string_view>

namespace scoreserver {

class IdHasher {
public:
    explicit IdHasher(std::string key) : key_(std::move(key)) {}
    std::string hash(std::string_view idUser) const;  // 64 hex digits

private:
    std::string key_;
};

}  // namespace scoreserver
