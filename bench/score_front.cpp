// The score server's front door under a slow-client attack: from one address,
// 70 connections that send a header line every 3 s and 70 that send their body
// a byte every 3 s (each reconnecting 1 s after the server closes it), while
// 200 honest keep-alive clients, each from its own loopback address, post a
// score every 0.5 s. Reports the honest clients' latency, how many of their
// requests were refused or failed, when the median client got its first
// answer, and how many attack connections the server kept open.
//
//   bench_score_front [--benchmark_min_time=...]
//   QUINDLE_BENCH_SCORE_SERVER=/path/to/quindle-server bench_score_front   (another build, for comparison)
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/SpawnedScoreServer.h"

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSlowHeaders = 70, kSlowBodies = 70, kHonest = 200;
constexpr std::chrono::milliseconds kTrickle = 3s, kReconnect = 1s, kPostEvery = 500ms, kAnswerLimit = 30s;
constexpr std::chrono::milliseconds kAttackHead = 2s, kMeasure = 20s;

// The real server in a temporary folder of its own.
class Server {
public:
    Server() : dir_(std::filesystem::temp_directory_path() / ("quindle-front-bench-" + std::to_string(getpid()))),
               server_(std::make_unique<SpawnedScoreServer>(dir_)) {}
    ~Server() {
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    int port() const { return server_->port(); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<SpawnedScoreServer> server_;
};

enum class Kind { SlowHeader, SlowBody, Honest };

struct Slot {
    Kind kind;
    std::string from;
    int fd = -1;
    bool connecting = false;
    Clock::time_point next{}, sentAt{};
    bool waiting = false;  // an honest request is out
    std::string in;
    int posts = 0;
    Clock::time_point firstSentAt{};
    double firstAnswerMs = -1;  // from the client's first request
};

struct Figures {
    std::vector<double> latencyMs;
    long refused = 0;  // non-200 replies and failed connections of honest clients
    long attackRefused = 0;
    std::vector<double> firstAnswerMs;
    int attackOpen = 0;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

class Load {
public:
    Load(int port) : port_(port), epoll_(epoll_create1(0)) {
        for (int i = 0; i < kSlowHeaders; ++i) slots_.push_back({Kind::SlowHeader, "127.0.0.2"});
        for (int i = 0; i < kSlowBodies; ++i) slots_.push_back({Kind::SlowBody, "127.0.0.2"});
        for (int i = 0; i < kHonest; ++i)
            slots_.push_back({Kind::Honest, "127.0.1." + std::to_string(i + 1)});
    }
    ~Load() {
        for (Slot& s : slots_)
            if (s.fd >= 0) ::close(s.fd);
        ::close(epoll_);
    }

    Figures run() {
        const Clock::time_point start = Clock::now();
        honestStart_ = start + kAttackHead;
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& s = slots_[i];
            // Honest clients spread over their half second, as players would be.
            s.next = s.kind == Kind::Honest ? honestStart_ + kPostEvery * static_cast<int>(i % 50) / 50 : start;
        }
        const Clock::time_point end = honestStart_ + kMeasure;
        epoll_event events[512];
        while (Clock::now() < end) {
            int n = epoll_wait(epoll_, events, 512, 2);
            for (int i = 0; i < n; ++i) onEvent(slots_[events[i].data.u32], events[i].events);
            const Clock::time_point now = Clock::now();
            for (Slot& s : slots_)
                if (now >= s.next) tick(s, now);
        }
        for (Slot& s : slots_) {
            if (s.kind != Kind::Honest && s.fd >= 0 && !s.connecting) ++figures_.attackOpen;
            if (s.kind == Kind::Honest && s.firstAnswerMs >= 0) figures_.firstAnswerMs.push_back(s.firstAnswerMs);
        }
        return figures_;
    }

private:
    void open(Slot& s) {
        s.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        int one = 1;
        setsockopt(s.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, s.from.c_str(), &a.sin_addr);
        ::bind(s.fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        a.sin_port = htons(static_cast<uint16_t>(port_));
        int r = connect(s.fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        s.connecting = r != 0 && errno == EINPROGRESS;
        if (r != 0 && !s.connecting) return lost(s);
        epoll_event e{EPOLLIN | EPOLLOUT | EPOLLRDHUP, {.u32 = static_cast<uint32_t>(&s - slots_.data())}};
        epoll_ctl(epoll_, EPOLL_CTL_ADD, s.fd, &e);
    }

    // The server closed the connection or refused it.
    void lost(Slot& s) {
        if (s.fd >= 0) ::close(s.fd);
        s.fd = -1;
        s.connecting = false;
        s.in.clear();
        if (s.kind == Kind::Honest) {
            if (Clock::now() >= honestStart_) ++figures_.refused;
            s.waiting = false;
            s.next = Clock::now();
        } else {
            ++figures_.attackRefused;
            s.next = Clock::now() + kReconnect;
        }
    }

    void send(Slot& s, const std::string& bytes) {
        if (::send(s.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) lost(s);
    }

    void tick(Slot& s, Clock::time_point now) {
        if (s.fd < 0) {
            open(s);
            if (s.kind != Kind::Honest) s.next = now + kTrickle;
            return;
        }
        if (s.connecting) return;
        switch (s.kind) {
            case Kind::SlowHeader:
                send(s, "X-Trickle: " + std::to_string(s.posts++) + "\r\n");
                s.next = now + kTrickle;
                break;
            case Kind::SlowBody:
                send(s, "a");
                s.next = now + kTrickle;
                break;
            case Kind::Honest:
                if (s.waiting) {
                    if (now - s.sentAt > kAnswerLimit) lost(s);
                    else s.next = now + 1ms;
                    return;
                }
                postScore(s, now);
                break;
        }
    }

    void postScore(Slot& s, Clock::time_point now) {
        const std::string body = "table=useQuindle&idUser=honest-" + s.from + "&name=Honest&avatar=Null&score=" +
                                 std::to_string(++s.posts) + "&country=DE&win=0&lose=0&fail=0";
        s.waiting = true;
        s.sentAt = now;
        if (s.firstSentAt == Clock::time_point{}) s.firstSentAt = now;
        s.next = now + kPostEvery;
        send(s, "POST /PostScoreQuindle.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    void onEvent(Slot& s, uint32_t events) {
        if (s.fd < 0) return;
        if (s.connecting && (events & EPOLLOUT)) {
            int error = 0;
            socklen_t length = sizeof error;
            getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &length);
            if (error != 0) return lost(s);
            s.connecting = false;
            epoll_event e{EPOLLIN | EPOLLRDHUP, {.u32 = static_cast<uint32_t>(&s - slots_.data())}};
            epoll_ctl(epoll_, EPOLL_CTL_MOD, s.fd, &e);
            if (s.kind == Kind::SlowHeader) send(s, "POST /PostScoreQuindle.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            if (s.kind == Kind::SlowBody)
                send(s, "POST /PostScoreQuindle.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n");
            if (s.kind == Kind::Honest && !s.waiting && s.fd >= 0) postScore(s, Clock::now());
            return;
        }
        char chunk[4096];
        while (s.fd >= 0) {
            ssize_t n = recv(s.fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                s.in.append(chunk, static_cast<size_t>(n));
                if (s.kind == Kind::Honest) readAnswers(s);
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EINTR)) lost(s);
            return;
        }
    }

    void readAnswers(Slot& s) {
        while (true) {
            size_t end = s.in.find("\r\n\r\n");
            if (end == std::string::npos) return;
            size_t at = s.in.find("Content-Length: ");
            size_t length = at < end ? std::stoul(s.in.substr(at + 16)) : 0;
            if (s.in.size() < end + 4 + length) return;
            const bool ok = s.in.compare(0, 12, "HTTP/1.1 200") == 0 && s.in.compare(end + 4, length, "Done") == 0;
            const bool closing = s.in.substr(0, end).find("Connection: close") != std::string::npos;
            s.in.erase(0, end + 4 + length);
            const Clock::time_point now = Clock::now();
            if (ok) {
                figures_.latencyMs.push_back(std::chrono::duration<double, std::milli>(now - s.sentAt).count());
                if (s.firstAnswerMs < 0)
                    s.firstAnswerMs = std::chrono::duration<double, std::milli>(now - s.firstSentAt).count();
            } else {
                ++figures_.refused;
            }
            s.waiting = false;
            if (closing) {  // the keep-alive count is used up: a fresh connection, as any client does
                ::close(s.fd);
                s.fd = -1;
                s.in.clear();
                return;
            }
        }
    }

    int port_;
    int epoll_;
    std::vector<Slot> slots_;
    Clock::time_point honestStart_;
    Figures figures_;
};

void BM_SlowClientsBesideHonestOnes(benchmark::State& state) {
    Server server;
    if (server.port() < 0) {
        state.SkipWithError(("the score server did not start: " + benchScoreServerProgram().string()).c_str());
        return;
    }
    for (auto _ : state) {
        Figures f = Load(server.port()).run();
        state.SetIterationTime(std::chrono::duration<double>(kMeasure).count());
        state.counters["honest_requests"] = static_cast<double>(f.latencyMs.size());
        state.counters["honest_refused"] = static_cast<double>(f.refused);
        state.counters["honest_p50_ms"] = percentile(f.latencyMs, 0.50);
        state.counters["honest_p99_ms"] = percentile(f.latencyMs, 0.99);
        state.counters["honest_max_ms"] = percentile(f.latencyMs, 1.0);
        state.counters["first_answer_median_ms"] = percentile(f.firstAnswerMs, 0.5);
        state.counters["clients_answered"] = static_cast<double>(f.firstAnswerMs.size());
        state.counters["attack_open_at_end"] = f.attackOpen;
        state.counters["attack_connects_closed"] = static_cast<double>(f.attackRefused);
    }
}
BENCHMARK(BM_SlowClientsBesideHonestOnes)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
