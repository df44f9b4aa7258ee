/*
 * Defines the animation kinds as consecutive values from 0 to 60 and a parallel table of their
 * names. Both lists follow one order, so a kind's value is also the index of its name. A kind
 * inserted in the middle shifts all later values, which affects the range tests as well as the
 * table.
 */
#pragma once
// The hero's animation kinds. The ranges matter: the kind tests compare
// against them (run kinds 2-10, jump kinds 12-19, fall kinds 20-26).
#include <array>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class TypeAniRun {
    none, idleMenu,
    runNormal, runMagnet, runSkis, runSkisMagnet, runRocket, runRocketMagnet, runCable, runCableMagnet, runJumper,
    // Its value is 11, between the run kinds (2-10) and the jump kinds (12-19), so neither range
    // includes it.
    runBonus,
    jumpNormal, jumpPower, jumpMagnet, jumpMagnetPower, jumpSkis, jumpSkisPower, jumpSkisMagnet, jumpSkisMagnetPower,
    fallNormal, fallMagnet, fallSkis, fallSkisMagnet, fallRocket, fallCable, fallJumper,
    // The left kinds (27-34) and the right kinds (35-42) list the same variants in the same order,
    // so a right kind is its left kind plus 8.
    moveNormalLeft, moveMagnetLeft, moveSkisLeft, moveSkisMagnetLeft, moveRocketLeft, moveRocketMagnetLeft,
    moveCableLeft, moveCableMagnetLeft,
    moveNormalRight, moveMagnetRight, moveSkisRight, moveSkisMagnetRight, moveRocketRight, moveRocketMagnetRight,
    moveCableRight, moveCableMagnetRight,
    downNormal, downMagnet, downSkis, downSkisMagnet,
    callSkis, balloonUp, balloonDown, balloonDriver,
    seeSideLeft, seeSideRight, wallLeftSkis, wallRightSkis, wallLeftSkisMagnet, wallRightSkisMagnet,
    dieFront, dieBack, dieBackScene, dieCatch
};

template <>
struct engine::EnumNames<TypeAniRun> {
    // The size must match the enum: with too few names the array's tail would be empty strings,
    // and too many would not compile.
    static constexpr std::array<std::string_view, 61> names{
        "none", "idleMenu",
        "runNormal", "runMagnet", "runSkis", "runSkisMagnet", "runRocket", "runRocketMagnet", "runCable",
        "runCableMagnet", "runJumper", "runBonus",
        "jumpNormal", "jumpPower", "jumpMagnet", "jumpMagnetPower", "jumpSkis", "jumpSkisPower", "jumpSkisMagnet",
        "jumpSkisMagnetPower",
        "fallNormal", "fallMagnet", "fallSkis", "fallSkisMagnet", "fallRocket", "fallCable", "fallJumper",
        "moveNormalLeft", "moveMagnetLeft", "moveSkisLeft", "moveSkisMagnetLeft", "moveRocketLeft",
        "moveRocketMagnetLeft", "moveCableLeft", "moveCableMagnetLeft",
        "moveNormalRight", "moveMagnetRight", "moveSkisRight", "moveSkisMagnetRight", "moveRocketRight",
        "moveRocketMagnetRight", "moveCableRight", "moveCableMagnetRight",
        "downNormal", "downMagnet", "downSkis", "downSkisMagnet",
        "callSkis", "balloonUp", "balloonDown", "balloonDriver",
        "seeSideLeft", "seeSideRight", "wallLeftSkis", "wallRightSkis", "wallLeftSkisMagnet", "wallRightSkisMagnet",
        "dieFront", "dieBack", "dieBackScene", "dieCatch"};
};
