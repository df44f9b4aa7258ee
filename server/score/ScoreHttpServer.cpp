#include "ScoreHttpServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include "ServerLog.h"

namespace scoreserver {

namespace {
using Handler = std::function<Reply(ScoreService&, std::string_view body)>;

struct Route {
    const char* path;
    Handler handle;
};

const std::vector<Route>& gameRoutes() {
    static const std::vector<Route> routes = {
        {"/PostScoreQuindle.php", [](ScoreService& s, std::string_view b) { return s.post(b); }},
        {"/GetScoreQuindle.php", [](ScoreService& s, std::string_view b) { return s.list(ListKind::World, b); }},
        {"/GetScoreCountryQuindle.php",
         [](ScoreService& s, std::string_view b) { return s.list(ListKind::Country, b); }},
        {"/GetDataMultiplayerQuindle.php",
         [](ScoreService& s, std::string_view b) { return s.list(ListKind::Multiplayer, b); }},
        {"/GetMissions.php", [](ScoreService& s, std::string_view b) { return s.missions(b); }},
        {"/GetChallenge.php", [](ScoreService& s, std::string_view b) { return s.challenges(b); }},
    };
    return routes;
}

void send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

void logRefused(const httplib::Request& req, int status, std::string_view problem) {
    throttledLog().write(spdlog::level::warn, "request_refused:" + std::to_string(status),
                         fmt::format("event=request_refused path={} status={} client={} reason={}", logValue(req.path),
                                     status, logValue(req.remote_addr), logValue(problem)));
}
}  // namespace

ScoreHttpServer::ScoreHttpServer(ScoreService& service, const ServerSettings& settings)
    : service_(service),
      settings_(settings),
      limiter_(settings.rateLimitPerSecond, settings.rateLimitBurst),
      http_(std::make_unique<httplib::Server>()) {
    const int threads = settings.workerThreads;
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_payload_max_length(static_cast<size_t>(settings.maxBodyBytes));
    http_->set_keep_alive_max_count(static_cast<size_t>(settings.keepAliveMaxRequests));
    http_->set_keep_alive_timeout(settings.keepAliveSeconds);
    http_->set_read_timeout(settings.readTimeoutSeconds);
    http_->set_write_timeout(settings.readTimeoutSeconds);
    http_->set_tcp_nodelay(true);
    addRoutes();
}

ScoreHttpServer::~ScoreHttpServer() = default;

void ScoreHttpServer::addRoutes() {
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/health" || limiter_.allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        spdlog::debug("event=rate_limited client={} path={}", logValue(req.remote_addr), logValue(req.path));
        send(res, {429, "Error"});
        return httplib::Server::HandlerResponse::Handled;
    });
    for (const Route& route : gameRoutes()) {
        Handler handle = route.handle;
        http_->Post(route.path, [this, handle](const httplib::Request& req, httplib::Response& res) {
            Reply reply = handle(service_, req.body);
            if (!reply.problem.empty()) logRefused(req, reply.status, reply.problem);
            send(res, reply);
        });
    }
    if (settings_.ceilingRoute)
        http_->Post("/ceiling", [](const httplib::Request&, httplib::Response& res) { send(res, {200, "Done"}); });
    http_->Get("/health", [this](const httplib::Request& req, httplib::Response& res) {
        Reply reply = service_.health();
        if (!reply.problem.empty()) logRefused(req, reply.status, reply.problem);
        send(res, reply);
    });
    http_->Get("/remote-settings", [this](const httplib::Request&, httplib::Response& res) {
        send(res, service_.remoteSettings());
    });
    http_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (res.status == 404 || res.status == 405 || res.status == 413) logRefused(req, res.status, "no such path or body too large");
        if (res.body.empty()) res.set_content("Error", "text/plain; charset=utf-8");
    });
    http_->set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        spdlog::error("event=request_failed path={} error={}", logValue(req.path), logValue(what));
        send(res, {500, "Error"});
    });
    if (spdlog::should_log(spdlog::level::debug))
        http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
            spdlog::debug("event=request method={} path={} status={} client={} bytes={}", req.method,
                          logValue(req.path), res.status, logValue(req.remote_addr), req.body.size());
        });
}

int ScoreHttpServer::bind() {
    if (settings_.port() == 0) return http_->bind_to_any_port(settings_.host());
    return http_->bind_to_port(settings_.host(), settings_.port()) ? settings_.port() : -1;
}

bool ScoreHttpServer::serve() { return http_->listen_after_bind(); }

void ScoreHttpServer::stop() { http_->stop(); }

}  // namespace scoreserver
