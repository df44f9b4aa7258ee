#pragma once
// The live canvases of a World (enabled, on active objects), so that laying
// out the UI never walks the whole scene looking for them. Canvases register
// themselves when enabled.
#include <algorithm>
#include <vector>

#include "platform/scene/System.h"

namespace engine {

class World;
class Canvas;

class UiCanvases : public System {
public:
    // The World's list, made on first use.
    static UiCanvases& of(World& world);

    void add(Canvas& c) { canvases_.push_back(&c); }
    void remove(Canvas& c) { canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &c), canvases_.end()); }
    // In the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
