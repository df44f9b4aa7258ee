#pragma once
// Proofs that a post comes from the install that registered its player: the
// install signs the post's fields and its post counter with its own Ed25519
// key; the server keeps the public key that came with the player's first keyed
// post. Old clients send none of the three fields and are served as before.
#include <span>
#include <string>
#include <string_view>

namespace scoreserver {

// What is signed: a fixed tag, then each value (the nine post fields in their
// order, then the counter) as "\n" + its length in bytes + ":" + the value.
std::string postProofMessage(std::span<const std::string_view> values);

// 64 hex digits (a public key) and 128 (a signature), lower or upper case.
bool isHex(std::string_view text, size_t digits);

// Whether `proofHex` is the signature of `message` under `publicKeyHex`.
bool validProof(std::string_view publicKeyHex, std::string_view message, std::string_view proofHex);

}  // namespace scoreserver
