/*
 * Keeps one optional picture per slot and uses a generation counter to refuse late results.
 */
#include "online/AvatarList.h"

void AvatarList::Rebuild() {
    slots_.clear();
    ++generation_;
}

int AvatarList::AddSlot() {
    slots_.emplace_back();
    return static_cast<int>(slots_.size()) - 1;
}

const engine::Picture* AvatarList::picture(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= slots_.size() || !slots_[index]) return nullptr;
    return &*slots_[index];
}

bool AvatarList::Keep(uint64_t generation, int index, engine::Picture picture) {
    // A picture requested in generation 4 is dropped once Rebuild has made it 5, even if its index
    // exists again.
    if (generation != generation_ || index < 0 || static_cast<size_t>(index) >= slots_.size()) return false;
    slots_[index] = std::move(picture);
    return true;
}
