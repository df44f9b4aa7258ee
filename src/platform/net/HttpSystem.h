#pragma once
// The World's HTTP service: owns the client and polls it once per frame, so
// requests advance and complete inside the frame loop.
#include "platform/net/HttpClient.h"
#include "platform/scene/System.h"

namespace engine {

class HttpSystem : public System {
public:
    explicit HttpSystem(HttpLimits limits = {}) : client_(limits) {}
    HttpClient& client() { return client_; }
    void frame(World&, float) override { client_.poll(); }

private:
    HttpClient client_;
};

}  // namespace engine
