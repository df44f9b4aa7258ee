// The room server under its target load: 1,000 rooms of two players, each
// player streaming a 2 KB picture at 10 Hz while the masters time remote-call
// round trips through the server to their partner and back. In the same run,
// a bare ENet echo server on as many threads under the same traffic gives the
// ceiling: its round trip is two hops (player, server, player) where a call's
// is four (player, server, partner, server, player). The players run on
// enough threads of their own that they are not what limits either; their
// busiest thread's share of a core is printed to show it.
//
//   bench_rooms_rpc --benchmark_filter=/1000/
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "RoomServer.h"
#include "SharedPort.h"
#include "platform/core/Log.h"
#include "platform/net/rooms/EnetLibrary.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/net/rooms/SerializationStream.h"

namespace {

// One player thread for this many rooms: each then uses well under half a core.
constexpr int kRoomsPerClientThread = 125;
constexpr int64_t kSendIntervalNs = 100'000'000;  // 10 Hz
constexpr size_t kPictureBytes = 2048;
constexpr auto kWarmUp = std::chrono::seconds(1);
constexpr auto kMeasure = std::chrono::seconds(5);

// Steady time, so a change of the wall clock during a run cannot distort a round trip.
int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Written by the main thread and read by the load threads, hence atomic. It filters by arrival: a
// reply landing outside the window is discarded whenever its request was sent.
std::atomic<bool> measuring{false};

// One simulated player as the load threads see it.
class Endpoint {
public:
    virtual ~Endpoint() = default;
    virtual int fd() const = 0;
    // An endpoint is used by one thread at a time: the main thread during set-up, then the one
    // drive thread it was dealt to. That is why the players hold no locks.
    virtual void service() = 0;
    virtual void tick(int64_t now) = 0;
    std::vector<uint32_t>* roundTrips = nullptr;  // microseconds, this thread's

protected:
    void record(int64_t sentNs) {
        // The flag is tested before the pointer is used, because roundTrips is null until drive
        // sets it. Whole microseconds are kept, so 1,234,567 ns is stored as 1234.
        if (measuring.load(std::memory_order_relaxed)) roundTrips->push_back(static_cast<uint32_t>((nowNs() - sentNs) / 1000));
    }
    // The first send falls up to 100 ms after construction, at an offset taken from the object's
    // address, so players do not all share one phase.
    int64_t nextSend_ = nowNs() + static_cast<int64_t>(reinterpret_cast<uintptr_t>(this) % kSendIntervalNs);
};

// Built on the first call and then shared read-only by all load threads; C++ makes that first
// initialisation thread-safe.
const std::vector<uint8_t>& pictureUpdate() {
    static const std::vector<uint8_t> values = [] {
        std::vector<uint8_t> out, picture(kPictureBytes, 0x5a);
        engine::SerializationStream s = engine::SerializationStream::writer(out);
        s.write(picture);
        return out;
    }();
    return values;
}

class RoomPlayer : public Endpoint, public engine::RoomListener {
public:
    explicit RoomPlayer(uint16_t port) {
        client.addListener(*this);
        engine::RoomSettings settings;
        settings.port = port;
        client.connect(settings, "bench");
    }
    int fd() const override { return client.socketHandle(); }
    void service() override {
        client.service();
        // A Pong queued by onRemoteCall during client.service() goes out in this pass instead of
        // waiting for the next wake-up or tick.
        client.flush();
    }
    void tick(int64_t now) override {
        if (now < nextSend_) return;
        // Stepping from the planned time rather than from now keeps the average at 10 Hz when a
        // tick is late. A player 1.5 s behind after set-up sends on about 15 successive ticks
        // until it has caught up, which the warm-up absorbs.
        nextSend_ += kSendIntervalNs;
        // Object 1 is the one runRooms instantiates for each player; the server drops streams of
        // objects their sender has not instantiated.
        client.sendStream(1, pictureUpdate(), true);
        if (client.isMaster()) {
            char stamp[24];
            auto end = std::to_chars(stamp, stamp + sizeof stamp, now).ptr;
            client.call(engine::RpcTarget::Others, "Ping", std::string_view(stamp, end - stamp));
        }
        client.flush();
    }
    void onRemoteCall(const engine::RemoteCall& c) override {
        // The partner returns the master's text untouched, so the stamp is read again by the
        // process clock that made it and no state per call is needed. Any method other than Ping
        // is taken as the reply.
        if (c.method == "Ping") return void(client.call(engine::RpcTarget::Master, "Pong", c.text()));
        int64_t sent = 0;
        std::from_chars(c.text().data(), c.text().data() + c.text().size(), sent);
        record(sent);
    }
    engine::RoomClient client;
};

class EchoPlayer : public Endpoint {
public:
    explicit EchoPlayer(uint16_t port) {
        host_ = enet_host_create(nullptr, 1, engine::kRoomChannelCount, 0, 0);
        ENetAddress a{};
        enet_address_set_host(&a, "127.0.0.1");
        a.port = port;
        peer_ = enet_host_connect(host_, &a, engine::kRoomChannelCount, 0);
    }
    ~EchoPlayer() override { enet_host_destroy(host_); }
    int fd() const override { return static_cast<int>(host_->socket); }
    void service() override {
        ENetEvent e;
        // Drains every waiting event without blocking, since one readable socket may hold several
        // packets.
        while (enet_host_service(host_, &e, 0) > 0) {
            if (e.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (e.type != ENET_EVENT_TYPE_RECEIVE) continue;
            // Size tells the two kinds of echo apart: eight bytes are a stamp, anything else is a
            // returned picture and is just freed.
            if (e.packet->dataLength == sizeof(int64_t)) {
                int64_t sent;
                std::memcpy(&sent, e.packet->data, sizeof sent);
                record(sent);
            }
            enet_packet_destroy(e.packet);
        }
        enet_host_flush(host_);
    }
    void tick(int64_t now) override {
        // Nothing is sent before the connect event, and nextSend_ stays put meanwhile, so the
        // missed sends are made up afterwards.
        if (now < nextSend_ || !connected) return;
        nextSend_ += kSendIntervalNs;
        // Both go reliably on channel 0, which delivers in order, so the stamp's round trip
        // includes any wait behind its picture.
        send(pictureUpdate().data(), pictureUpdate().size());
        send(&now, sizeof now);
        enet_host_flush(host_);
    }
    bool connected = false;

private:
    void send(const void* data, size_t size) {
        enet_peer_send(peer_, 0, enet_packet_create(data, size, ENET_PACKET_FLAG_RELIABLE));
    }
    ENetHost* host_;
    ENetPeer* peer_;
};

// Sends every packet straight back: the least a relay on ENet can do. Its
// threads share the port as the room server's do, each echoing its own peers.
class EchoServer {
public:
    explicit EchoServer(unsigned threads) {
        ENetAddress a{};
        enet_address_set_host(&a, "127.0.0.1");
        hosts_ = rooms::openHostsOnOnePort(a, threads, 4000, engine::kRoomChannelCount);
        for (ENetHost* host : hosts_) {
            enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);  // as the room server does
            enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, 4 << 20);
        }
        port = hosts_.front()->address.port;
    }
    ~EchoServer() {
        for (ENetHost* host : hosts_) enet_host_destroy(host);
    }
    void run() {
        std::vector<std::thread> threads;
        for (ENetHost* host : hosts_) threads.emplace_back([this, host] { echo(host); });
        for (std::thread& t : threads) t.join();
    }
    std::atomic<bool> stop{false};
    uint16_t port = 0;

private:
    void echo(ENetHost* host) {
        ENetEvent e;
        while (!stop.load()) {
            int got = enet_host_service(host, &e, 5);
            while (got > 0) {
                if (e.type == ENET_EVENT_TYPE_CONNECT)  // the room server's window setting, for a fair ceiling
                    enet_peer_throttle_configure(e.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
                if (e.type == ENET_EVENT_TYPE_RECEIVE && enet_peer_send(e.peer, e.channelID, e.packet) != 0)
                    enet_packet_destroy(e.packet);
                got = enet_host_check_events(host, &e);
            }
            enet_host_flush(host);
        }
    }
    std::vector<ENetHost*> hosts_;
};

// Load thread body: answers readable sockets at once and ticks its endpoints about every
// millisecond. The endpoint list is the thread's own copy, but roundTrips and stop belong to
// measureLoad and must outlive the thread.
void drive(std::vector<Endpoint*> endpoints, std::vector<uint32_t>& roundTrips, const std::atomic<bool>& stop) {
    int ep = epoll_create1(0);
    for (size_t i = 0; i < endpoints.size(); ++i) {
        endpoints[i]->roundTrips = &roundTrips;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = i;
        epoll_ctl(ep, EPOLL_CTL_ADD, endpoints[i]->fd(), &ev);
    }
    epoll_event ready[256];
    int64_t nextTick = 0;
    while (!stop.load()) {
        // The 1 ms timeout keeps ticks coming when no socket is readable. Polling is
        // level-triggered, so sockets beyond the 256 reported stay ready for the next wait.
        int n = epoll_wait(ep, ready, 256, 1);
        for (int i = 0; i < n; ++i) endpoints[ready[i].data.u64]->service();
        int64_t now = nowNs();
        if (now < nextTick) continue;
        nextTick = now + 1'000'000;
        for (Endpoint* e : endpoints) e->tick(now);
    }
    close(ep);
}

// Pumps all endpoints from the calling thread until the condition holds or 60 seconds pass; the
// caller is not told which. It must not overlap measureLoad, whose threads service the same
// endpoints.
void serviceUntil(const std::vector<Endpoint*>& all, const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < until) {
        for (Endpoint* e : all) e->service();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

// Reads another thread's CPU clock, so the thread must not have been joined yet. The two fields
// combine as 2 s and 500,000,000 ns to 2.5.
double threadCpuSeconds(std::thread& t) {
    clockid_t id;
    pthread_getcpuclockid(t.native_handle(), &id);
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Datagrams the kernel dropped for full UDP receive buffers, machine-wide.
uint64_t udpReceiveBufferDrops() {
    FILE* f = std::fopen("/proc/net/snmp", "r");
    // Without the file both readings are 0, so the reported difference is 0 too.
    if (!f) return 0;
    char line[512];
    uint64_t drops = 0;
    bool header = true;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "Udp:", 4) != 0) continue;
        // The file has two lines starting with "Udp:", first the column names and then the values.
        // "UdpLite:" does not match, as its fourth character is not a colon.
        if (header) {
            header = false;
            continue;
        }
        unsigned long long v[6] = {};
        // The fifth value is RcvbufErrors, a running total, which is why measureLoad subtracts two
        // readings.
        std::sscanf(line + 4, "%llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        drops = v[4];
        break;
    }
    std::fclose(f);
    return drops;
}

struct LoadResult {
    double p50Us = 0, p99Us = 0, serverCpuShare = 0, busiestPlayerThreadShare = 0;
    size_t samples = 0;
    uint64_t kernelDrops = 0;
};

// Runs the load threads over `all`, measuring round trips, the server's CPU
// (the process's but the players') and the busiest player thread's.
LoadResult measureLoad(const std::vector<Endpoint*>& all) {
    std::atomic<bool> stop{false};
    size_t clientThreads = std::max<size_t>(4, all.size() / (2 * kRoomsPerClientThread));
    std::vector<std::vector<uint32_t>> trips(clientThreads);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < clientThreads; ++t) {
        std::vector<Endpoint*> mine;
        for (size_t i = t; i < all.size(); i += clientThreads) mine.push_back(all[i]);
        trips[t].reserve(200'000);
        threads.emplace_back(drive, std::move(mine), std::ref(trips[t]), std::cref(stop));
    }
    std::this_thread::sleep_for(kWarmUp);
    auto playersCpu = [&] {
        std::vector<double> each;
        for (std::thread& t : threads) each.push_back(threadCpuSeconds(t));
        return each;
    };
    std::vector<double> players0 = playersCpu();
    double cpu0 = processCpuSeconds();
    uint64_t drops0 = udpReceiveBufferDrops();
    auto t0 = std::chrono::steady_clock::now();
    measuring = true;
    std::this_thread::sleep_for(kMeasure);
    measuring = false;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::vector<double> players1 = playersCpu();
    double cpu = processCpuSeconds() - cpu0;
    uint64_t drops = udpReceiveBufferDrops() - drops0;
    double busiest = 0;
    for (size_t t = 0; t < threads.size(); ++t) {
        cpu -= players1[t] - players0[t];
        busiest = std::max(busiest, players1[t] - players0[t]);
    }
    stop = true;
    for (auto& t : threads) t.join();
    std::vector<uint32_t> merged;
    for (auto& v : trips) merged.insert(merged.end(), v.begin(), v.end());
    std::sort(merged.begin(), merged.end());
    LoadResult r;
    r.samples = merged.size();
    if (!merged.empty()) {
        r.p50Us = merged[merged.size() / 2];
        r.p99Us = merged[merged.size() * 99 / 100];
    }
    r.serverCpuShare = cpu / wall;
    r.busiestPlayerThreadShare = busiest / wall;
    r.kernelDrops = drops;
    return r;
}

// `paired`: the players that were in a full room when the load started (all
// of them unless the server could not seat everyone within the set-up's time).
LoadResult runRooms(int rooms, unsigned threads, rooms::ServerCounts& counts, size_t& paired) {
    rooms::RoomServerSettings settings;
    settings.maxPeers = std::max<uint32_t>(settings.maxPeers, 2 * rooms + 16);
    settings.maxRooms = std::max<uint32_t>(settings.maxRooms, rooms);
    // Every simulated player comes from 127.0.0.1.
    settings.maxPeersPerAddress = 4095;
    settings.maxRoomsPerAddress = settings.maxRooms;
    rooms::RoomServer server(settings);
    server.listen({"127.0.0.1", 0}, threads);
    std::thread serverThread([&] { server.run(); });
    std::vector<std::unique_ptr<RoomPlayer>> players;
    std::vector<Endpoint*> all;
    for (int i = 0; i < 2 * rooms; ++i) {
        players.push_back(std::make_unique<RoomPlayer>(server.port()));
        all.push_back(players.back().get());
    }
    auto each = [&](auto pred) { return [&, pred] { return std::all_of(players.begin(), players.end(), pred); }; };
    serviceUntil(all, each([](auto& p) { return p->client.inLobby(); }));
    for (int r = 0; r < rooms; ++r) players[2 * r]->client.createRoom("bench-" + std::to_string(r));
    serviceUntil(all, [&] {
        for (int r = 0; r < rooms; ++r)
            if (!players[2 * r]->client.inRoom()) return false;
        return true;
    });
    for (int r = 0; r < rooms; ++r) players[2 * r + 1]->client.joinRoom("bench-" + std::to_string(r));
    serviceUntil(all, each([](auto& p) { return p->client.room().players.size() == 2; }));
    for (auto& p : players) p->client.sendInstantiate({1, "PreSyncServer", {}});
    serviceUntil(all, [] { return true; });
    paired = static_cast<size_t>(
        std::count_if(players.begin(), players.end(), [](auto& p) { return p->client.room().players.size() == 2; }));

    LoadResult result = measureLoad(all);
    counts = server.counts();
    players.clear();
    server.requestStop();
    serverThread.join();
    return result;
}

LoadResult runEcho(int rooms, unsigned threads) {
    EchoServer echo(threads);
    std::thread serverThread([&] { echo.run(); });
    std::vector<std::unique_ptr<EchoPlayer>> players;
    std::vector<Endpoint*> all;
    for (int i = 0; i < 2 * rooms; ++i) {
        players.push_back(std::make_unique<EchoPlayer>(echo.port));
        all.push_back(players.back().get());
    }
    serviceUntil(all, [&] { return std::all_of(players.begin(), players.end(), [](auto& p) { return p->connected; }); });
    LoadResult result = measureLoad(all);
    players.clear();
    echo.stop = true;
    serverThread.join();
    return result;
}

void BM_RoomsAgainstRawEcho(benchmark::State& state) {
    engine::initEnetOnce();
    engine::setLogLevel(engine::LogLevel::Warn);
    int rooms = static_cast<int>(state.range(0));
    auto threads = static_cast<unsigned>(state.range(1));
    LoadResult room{}, echo{};
    rooms::ServerCounts counts{};
    size_t paired = 0;
    for (auto _ : state) {
        room = runRooms(rooms, threads, counts, paired);
        echo = runEcho(rooms, threads);
    }
    state.counters["rpc_p50_us"] = room.p50Us;
    state.counters["rpc_p99_us"] = room.p99Us;
    state.counters["rpc_samples"] = static_cast<double>(room.samples);
    state.counters["players_paired"] = static_cast<double>(paired);
    state.counters["server_cpu_pct"] = 100 * room.serverCpuShare;
    state.counters["server_cpu_us_per_room_s"] = 1e6 * room.serverCpuShare / rooms;
    state.counters["players_busiest_thread_pct"] = 100 * std::max(room.busiestPlayerThreadShare, echo.busiestPlayerThreadShare);
    state.counters["server_dropped"] =
        static_cast<double>(counts.malformed + counts.oversized + counts.rateLimited + counts.refused);
    state.counters["server_shed"] = static_cast<double>(counts.shed);
    state.counters["server_slow_peers"] = static_cast<double>(counts.slowPeers);
    state.counters["rpc_udp_drops"] = static_cast<double>(room.kernelDrops);
    state.counters["echo_udp_drops"] = static_cast<double>(echo.kernelDrops);
    state.counters["echo_samples"] = static_cast<double>(echo.samples);
    state.counters["echo_p50_us"] = echo.p50Us;
    state.counters["echo_p99_us"] = echo.p99Us;
    state.counters["echo_cpu_pct"] = 100 * echo.serverCpuShare;
    state.counters["p50_ratio"] = echo.p50Us > 0 ? room.p50Us / echo.p50Us : 0;
    state.counters["p99_ratio"] = echo.p99Us > 0 ? room.p99Us / echo.p99Us : 0;
    state.counters["cpu_ratio"] = echo.serverCpuShare > 0 ? room.serverCpuShare / echo.serverCpuShare : 0;
}

// {rooms, service threads}: the one-thread server beside the spread one at
// 1,000 rooms, and more rooms to find what one machine holds at p99 <= 10 ms.
BENCHMARK(BM_RoomsAgainstRawEcho)
    ->ArgNames({"rooms", "threads"})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({1000, 4})
    ->Args({2000, 4})
    ->Args({2000, 8})
    ->Args({3000, 12})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
