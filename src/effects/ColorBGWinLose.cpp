/*
 * Recolours the materials themselves, so whatever draws with them changes; an unset one is
 * skipped.
 */
#include "effects/ColorBGWinLose.h"

#include "platform/render/Material.h"

void ColorBGWinLose::SetColor(bool winStatus) {
    if (matBackground) matBackground->color = winStatus ? winBackground : loseBackground;
    if (matGlow) matGlow->color = winStatus ? winGlow : loseGlow;
}
