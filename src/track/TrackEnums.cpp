/*
 * Thin wrappers that hand each conversion to the engine's generic enum name lookup, one function
 * per kind of track enum.
 */
#include "track/TrackEnums.h"

std::optional<TypeItems> TypeItemsFromName(std::string_view n) { return engine::enumFromName<TypeItems>(n); }
std::optional<TypeBarrier> TypeBarrierFromName(std::string_view n) { return engine::enumFromName<TypeBarrier>(n); }
std::optional<TypeFalling> TypeFallingFromName(std::string_view n) { return engine::enumFromName<TypeFalling>(n); }
std::string_view NameOf(TypeItems t) { return engine::enumName(t); }
