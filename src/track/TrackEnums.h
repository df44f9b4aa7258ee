#pragma once
// Names of the track's pickup and obstacle kinds as the content files spell
// them. The kinds themselves are the game's shared enums.
#include <optional>
#include <string_view>

#include "core/GameTypes.h"

std::optional<TypeItems> TypeItemsFromName(std::string_view name);
std::optional<TypeBarrier> TypeBarrierFromName(std::string_view name);
std::optional<TypeFalling> TypeFallingFromName(std::string_view name);
std::string_view NameOf(TypeItems t);
