#pragma once
// The HTTP face of the score server: the game's six paths (form POSTs), the
// remote settings, a health check, body limits, per-address rate limiting and
// one structured log line per refused request.
#include <memory>
#include <string>

#include "RateLimiter.h"
#include "ScoreService.h"
#include "ServerSettings.h"

namespace httplib {
class Server;
}

namespace scoreserver {

class ScoreHttpServer {
public:
    ScoreHttpServer(ScoreService& service, const ServerSettings& settings);
    ~ScoreHttpServer();

    // Binds the listen address; the port actually bound (for port 0), or -1.
    int bind();
    // Serves until stop(); returns false when serving failed.
    bool serve();
    // From any thread: ends serve() once the requests in progress are answered.
    void stop();

private:
    void addRoutes();

    ScoreService& service_;
    const ServerSettings& settings_;
    RateLimiter limiter_;
    std::unique_ptr<httplib::Server> http_;
};

}  // namespace scoreserver
