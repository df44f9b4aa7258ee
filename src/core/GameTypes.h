/*
 * Pairs each shared enum with an engine::EnumNames specialisation that lists the names of its
 * values. The names stand in the order of the enumerators, which count from 0, so a new value goes
 * at the end of both lists.
 */
#pragma once
// The enums the whole game shares, with their value names for data files,
// automation commands and the state dump. The numbers are part of saved data
// and server texts: never reorder.
#include <array>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class StatusGame { menu, start, play, pause, flyScene, over, bonusEffect, stop };

// fall, fallA, fallB and fallC are four separate values, 6 to 9, so a test for fall alone misses
// the other three.
enum class StatusHero { idle, run, jump, down, left, right, fall, fallA, fallB, fallC };

// Runs from coin at 0 to endTunner at 19.
enum class TypeItems {
    coin, key, sneaker, magnet, jetpack, trampoline, xpoint, hoverboard, scoreBooster, headStart,
    mysteryBox, hoverbike, balloon, missions, challenge, nextGate, roadBonus, boxBonus, startTunner, endTunner
};

// Here right (2) comes before left (3), the reverse of StatusHero, so never cast between the two.
enum class TypeCollider { top, bottom, right, left, front, slower };

enum class TypeBarrier { normal, alwaysFall, neverFall, slowSpeed };

enum class TypeFalling { front, back, backScene, policeCatch };

// The names recur in TypeItems with other numbers: magnet is 0 here and 3 there. Convert by case,
// not by cast.
enum class TypeMagnet { magnet, sneaker, hoverboard };

enum class ShopPagePlacement { Menu, Upgrade, Results };

enum class ModificationType { Coin, Key, DoubleCoin, StarterPack };

template <>
struct engine::EnumNames<StatusGame> {
    // The array size is written by hand and must grow with the enum. With too few names the
    // remaining entries would be empty strings, and the compiler would not complain.
    static constexpr std::array<std::string_view, 8> names{"menu", "start", "play", "pause",
                                                           "flyScene", "over", "bonusEffect", "stop"};
};
template <>
struct engine::EnumNames<StatusHero> {
    static constexpr std::array<std::string_view, 10> names{"idle", "run", "jump", "down", "left",
                                                            "right", "fall", "fallA", "fallB", "fallC"};
};
template <>
struct engine::EnumNames<TypeItems> {
    // The lines break at other places than in the enum, so compare by position: headStart is entry
    // 9 in both.
    static constexpr std::array<std::string_view, 20> names{
        "coin", "key", "sneaker", "magnet", "jetpack", "trampoline", "xpoint", "hoverboard", "scoreBooster",
        "headStart", "mysteryBox", "hoverbike", "balloon", "missions", "challenge", "nextGate", "roadBonus",
        "boxBonus", "startTunner", "endTunner"};
};
template <>
struct engine::EnumNames<TypeCollider> {
    static constexpr std::array<std::string_view, 6> names{"top", "bottom", "right", "left", "front", "slower"};
};
template <>
struct engine::EnumNames<TypeBarrier> {
    static constexpr std::array<std::string_view, 4> names{"normal", "alwaysFall", "neverFall", "slowSpeed"};
};
template <>
struct engine::EnumNames<TypeFalling> {
    static constexpr std::array<std::string_view, 4> names{"front", "back", "backScene", "policeCatch"};
};
template <>
struct engine::EnumNames<TypeMagnet> {
    static constexpr std::array<std::string_view, 3> names{"magnet", "sneaker", "hoverboard"};
};
template <>
struct engine::EnumNames<ShopPagePlacement> {
    static constexpr std::array<std::string_view, 3> names{"Menu", "Upgrade", "Results"};
};
template <>
struct engine::EnumNames<ModificationType> {
    static constexpr std::array<std::string_view, 4> names{"Coin", "Key", "DoubleCoin", "StarterPack"};
};
