#pragma once
// ENet needs one process-wide initialisation before its first host.
namespace engine {

void initEnetOnce();

}  // namespace engine
