#pragma once
// The pictures of one built top list, one slot per row in row order. A rebuild
// empties it and starts a new generation, so a download begun for the old rows
// cannot land in the new ones.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/Picture.h"

class AvatarList {
public:
    void Rebuild();
    int AddSlot();  // index of the new, empty slot
    uint64_t generation() const { return generation_; }
    size_t size() const { return slots_.size(); }
    const engine::Picture* picture(int index) const;
    // False (and nothing kept) when the list was rebuilt since `generation` or the slot does not exist.
    bool Keep(uint64_t generation, int index, engine::Picture picture);

private:
    std::vector<std::optional<engine::Picture>> slots_;
    uint64_t generation_ = 1;
};
