#pragma once
// The clip names of a hero template, played on its clip player. A single
// clip is a name ("" when the template has none); a list draws one name at
// random with equal chance.
#include <string>
#include <vector>

using ClipName = std::string;
using ClipList = std::vector<std::string>;

struct HeroClips {
    ClipName aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet, aniRunJumper,
        aniRunCable, aniRunCableMagnet, aniRunBonus;
    ClipList aniJumpPower, aniJumpMagnetPower, aniJumpSkisPower, aniJumpSkisMagnetPower, aniJumpNormal, aniJumpMagnet,
        aniJumpSkis, aniJumpSkisMagnet;
    ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    ClipName aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftRocket, aniRightRocket,
        aniLeftRocketMagnet, aniRightRocketMagnet;
    ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    ClipName aniLeftSkis, aniRightSkis, aniLeftSkisMagnet, aniRightSkisMagnet;
    ClipName aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    ClipName aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper, aniFallCable;
    ClipName aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    ClipName aniMoveUp, aniMoveDown, aniDriver;
    ClipName aniIdleMenu, aniActionMenu, aniOhNoMenu;
    ClipName aniSideLeft, aniSideRight;
    ClipName aniCallSkis;
};
