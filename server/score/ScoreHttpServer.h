#pragma once
// The HTTP face of the score server: the game's six paths (form POSTs), the
// remote settings, a health check, per-address rate limiting and one
// structured log line per refused request, behind our own front door.
#include <optional>
#include <string>

#include "HttpFront.h"
#include "RateLimiter.h"
#include "ScoreService.h"
#include "ServerSettings.h"

namespace scoreserver {

class ScoreHttpServer {
public:
    ScoreHttpServer(ScoreService& service, const ServerSettings& settings);

    // Binds the listen address; the port actually bound (for port 0), or -1.
    int bind();
    // Serves until stop(); returns false when serving failed.
    bool serve();
    // From any thread: ends serve() once the requests in progress are answered.
    void stop();

private:
    HttpResponse handle(const HttpRequest& request);
    HttpResponse route(const HttpRequest& request);
    std::optional<HttpResponse> screen(const HttpRequest& request);

    ScoreService& service_;
    const ServerSettings& settings_;
    RateLimiter limiter_;
    HttpFront front_;
};

// The front's limits as the settings give them.
FrontLimits frontLimits(const ServerSettings& settings);

}  // namespace scoreserver
