/*
 * Maps HTTP requests to ScoreService calls and its replies back to HTTP responses. The front is
 * given two callbacks: screen, which applies the rate limit per address, and handle, which wraps
 * route and turns exceptions into a 500. route picks the service call by method and exact path,
 * and answer logs the reason for a refusal without sending it to the client. Call bind() before
 * serve(); stop() ends it from another thread.
 */
#include "ScoreHttpServer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "ServerLog.h"

namespace scoreserver {

namespace {
using Handler = std::function<Reply(ScoreService&, const HttpRequest&)>;

// Paths are compared whole and with case, so a handler is reached only by the exact spelling in
// the table.
struct Route {
    const char* path;
    Handler handle;
};

// Built once, on the first call, and only read afterwards, so worker threads can share it without
// a lock. The handlers take the service as an argument and hold no state.
const std::vector<Route>& gameRoutes() {
    static const std::vector<Route> routes = {
        {"/PostScoreQuindle.php", [](ScoreService& s, const HttpRequest& r) { return s.post(r.body, r.client); }},
        {"/GetScoreQuindle.php",
         [](ScoreService& s, const HttpRequest& r) { return s.list(ListKind::World, r.body, r.client); }},
        {"/GetScoreCountryQuindle.php",
         [](ScoreService& s, const HttpRequest& r) { return s.list(ListKind::Country, r.body, r.client); }},
        {"/GetDataMultiplayerQuindle.php",
         [](ScoreService& s, const HttpRequest& r) { return s.list(ListKind::Multiplayer, r.body, r.client); }},
        {"/GetRankQuindle.php", [](ScoreService& s, const HttpRequest& r) { return s.rank(r.body, r.client); }},
        {"/GetFriendsQuindle.php", [](ScoreService& s, const HttpRequest& r) { return s.friends(r.body, r.client); }},
        {"/GetMissions.php", [](ScoreService& s, const HttpRequest& r) { return s.missions(r.body); }},
        {"/GetChallenge.php", [](ScoreService& s, const HttpRequest& r) { return s.challenges(r.body); }},
    };
    return routes;
}

// The first string is the throttling key. It holds the status but not the path or client, so a
// flood of 404s is counted apart from refusals with a 403, while different paths share one key.
void logRefused(const HttpRequest& req, int status, std::string_view problem) {
    throttledLog().write(spdlog::level::warn, "request_refused:" + std::to_string(status),
                         fmt::format("event=request_refused path={} status={} client={} reason={}", logValue(req.path),
                                     status, logValue(req.client), logValue(problem)));
}

// An empty problem means nothing was refused and nothing is logged here. The problem text stays in
// the log; the client sees only the reply's body.
HttpResponse answer(const HttpRequest& req, const Reply& reply) {
    if (!reply.problem.empty()) logRefused(req, reply.status, reply.problem);
    return {reply.status, reply.body, reply.contentType};
}
}  // namespace

// Units differ between the settings: header and body timeouts are in milliseconds, the idle and
// write timeouts in seconds. Keep the chrono type in step with the setting when changing one.
FrontLimits frontLimits(const ServerSettings& s) {
    FrontLimits l;
    l.http.maxBodyBytes = static_cast<size_t>(s.maxBodyBytes);
    l.http.maxHeaderBytes = static_cast<size_t>(s.maxHeaderBytes);
    l.http.maxHeaderCount = static_cast<size_t>(s.maxHeaderCount);
    l.headerTimeout = std::chrono::milliseconds(s.headerTimeoutMillis);
    l.bodyTimeout = std::chrono::milliseconds(s.bodyTimeoutMillis);
    l.idleTimeout = std::chrono::seconds(s.keepAliveSeconds);
    l.writeTimeout = std::chrono::seconds(s.readTimeoutSeconds);
    l.maxRequestsPerConnection = s.keepAliveMaxRequests;
    l.maxConnectionsPerAddress = s.maxConnectionsPerAddress;
    l.maxConnections = s.maxConnections;
    l.workers = s.workerThreads;
    return l;
}

// The callbacks capture `this` and use the other members, so front_ is declared last in the class:
// it is built after them and destroyed before them. Service and settings are held by reference and
// must outlive the server.
ScoreHttpServer::ScoreHttpServer(ScoreService& service, const ServerSettings& settings)
    : service_(service),
      settings_(settings),
      limiter_(settings.rateLimitPerSecond, settings.rateLimitBurst),
      front_(frontLimits(settings), [this](const HttpRequest& r) { return handle(r); },
             [this](const HttpRequest& r) { return screen(r); }) {}

// Every request counts against its address, the health check too: it touches the database.
std::optional<HttpResponse> ScoreHttpServer::screen(const HttpRequest& request) {
    // Nothing returned lets the request go on; a response ends it here. The line below is at debug
    // level and does not go through logRefused, so a client over its limit does not fill the log
    // with warnings.
    if (limiter_.allow(request.client)) return std::nullopt;
    spdlog::debug("event=rate_limited client={} path={}", logValue(request.client), logValue(request.path));
    return HttpResponse{429, "Error"};
}

// Exceptions stop here, so a failing request costs one 500 and not its worker. The client gets the
// bare "Error"; the cause goes to the log.
HttpResponse ScoreHttpServer::handle(const HttpRequest& request) {
    HttpResponse response;
    try {
        response = route(request);
    } catch (const std::exception& e) {
        spdlog::error("event=request_failed path={} error={}", logValue(request.path), logValue(e.what()));
        response = {500, "Error"};
    }
    spdlog::debug("event=request method={} path={} status={} client={} bytes={}", logValue(request.method),
                  logValue(request.path), response.status, logValue(request.client), request.body.size());
    return response;
}

HttpResponse ScoreHttpServer::route(const HttpRequest& request) {
    if (request.method == "POST") {
        for (const Route& r : gameRoutes())
            if (request.path == r.path) return answer(request, r.handle(service_, request));
        // Answers without touching the service or the database, and only when the settings turn it
        // on; otherwise the path falls through to the 404 below.
        if (settings_.ceilingRoute && request.path == "/ceiling") return {200, "Done"};
    } else if (request.method == "GET") {
        if (request.path == "/health") return answer(request, service_.health());
        if (request.path == "/remote-settings") return answer(request, service_.remoteSettings());
    }
    // Reached by unknown paths and also by known ones with the wrong method: a GET on a game path
    // gets 404, not 405.
    logRefused(request, 404, "no such path");
    return {404, "Error"};
}

// Returns the port from the front, which matters when the settings ask for port 0 and the system
// picks one.
int ScoreHttpServer::bind() { return front_.bind(settings_.host(), settings_.port()); }

bool ScoreHttpServer::serve() { return front_.serve(); }

void ScoreHttpServer::stop() { front_.stop(); }

}  // namespace scoreserver
