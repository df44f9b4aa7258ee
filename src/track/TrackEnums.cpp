#include "track/TrackEnums.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 20> kItemNames = {
    "coin",       "key",       "sneaker",     "magnet",   "jetpack",   "trampoline", "xpoint",
    "hoverboard", "scoreBooster", "headStart", "mysteryBox", "hoverbike", "balloon",  "missions",
    "challenge",  "nextGate",  "roadBonus",   "boxBonus", "startTunner", "endTunner"};
constexpr std::array<std::string_view, 4> kBarrierNames = {"normal", "alwaysFall", "neverFall", "slowSpeed"};
constexpr std::array<std::string_view, 4> kFallingNames = {"front", "back", "backScene", "policeCatch"};

template <class E, size_t N>
std::optional<E> lookUp(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

std::optional<TypeItems> TypeItemsFromName(std::string_view n) { return lookUp<TypeItems>(kItemNames, n); }
std::optional<TypeBarrier> TypeBarrierFromName(std::string_view n) { return lookUp<TypeBarrier>(kBarrierNames, n); }
std::optional<TypeFalling> TypeFallingFromName(std::string_view n) { return lookUp<TypeFalling>(kFallingNames, n); }
std::string_view NameOf(TypeItems t) { return kItemNames[static_cast<size_t>(t)]; }
