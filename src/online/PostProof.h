#pragma once
// What makes a score post this install's own: a key pair made once and kept
// in the saved game, and a post counter that only rises. The server registers
// the public key with the player's first keyed post and from then on takes
// only posts signed with it and with a counter it has not seen, so no one else
// can post for this player and a post replayed counts once.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/FormEncoding.h"
#include "platform/net/SigningKey.h"

struct PostSigner {
    engine::SigningKey key;
    int64_t counter = 0;
};

// The saved install key (made and saved on first use) and the next counter,
// saved before it is used. Nothing when no key can be made (the post then goes
// out as an old client's would).
std::optional<PostSigner> NextPostSigner();

// The text signed for the nine post fields and the counter; the server builds the same.
std::string PostProofMessage(const engine::FormFields& fields, int64_t counter);

// Appends "key", "counter" and "proof" to the nine post fields.
void AddPostProof(engine::FormFields& fields, const PostSigner& signer);
