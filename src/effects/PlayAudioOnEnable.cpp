/*
 * Plays the shared bonus text clip at every enabling.
 */
#include "effects/PlayAudioOnEnable.h"

#include "core/Modules.h"

void PlayAudioOnEnable::onEnable() { Modules::PlayAudioClipFree(Modules::audioBonusText); }
