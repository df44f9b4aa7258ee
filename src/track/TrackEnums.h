#pragma once
// Kinds carried by the track's pickups and obstacles, with their names as the
// content files spell them.
#include <optional>
#include <string_view>

enum class TypeItems {
    coin = 0, key, sneaker, magnet, jetpack, trampoline, xpoint, hoverboard, scoreBooster, headStart,
    mysteryBox, hoverbike, balloon, missions, challenge, nextGate, roadBonus, boxBonus, startTunner, endTunner
};
enum class TypeBarrier { normal = 0, alwaysFall, neverFall, slowSpeed };
enum class TypeFalling { front = 0, back, backScene, policeCatch };

std::optional<TypeItems> TypeItemsFromName(std::string_view name);
std::optional<TypeBarrier> TypeBarrierFromName(std::string_view name);
std::optional<TypeFalling> TypeFallingFromName(std::string_view name);
std::string_view NameOf(TypeItems t);
