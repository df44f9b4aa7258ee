#pragma once
// A test's own HTTP client at the socket level, for what a library client
// cannot do: send a request in pieces, half-close, come from a chosen
// loopback address, see exactly when the server closes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace scoretest {

// A plain blocking socket from a chosen loopback address; every wait ends after 10 s at most.
class RawClient {
public:
    RawClient(int port, const char* from = "127.0.0.1") {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        timeval tv{10, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, from, &a.sin_addr);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        a.sin_port = htons(static_cast<uint16_t>(port));
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~RawClient() { ::close(fd_); }
    bool connected() const { return connected_; }
    void send(std::string_view bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void shutdownWrite() { ::shutdown(fd_, SHUT_WR); }
    // Everything up to the end of one reply (headers and Content-Length body), or "" once closed.
    std::string reply() {
        while (true) {
            size_t end = buffer_.find("\r\n\r\n");
            if (end != std::string::npos) {
                size_t at = buffer_.find("Content-Length: ");
                size_t length = at < end ? std::stoul(buffer_.substr(at + 16)) : 0;
                if (buffer_.size() >= end + 4 + length) {
                    std::string r = buffer_.substr(0, end + 4 + length);
                    buffer_.erase(0, r.size());
                    return r;
                }
            }
            if (!receive()) return "";
        }
    }
    // True once the server closed the connection (after whatever it still sent).
    bool closedByServer() {
        while (receive()) {
        }
        return closed_;
    }

private:
    bool receive() {
        char chunk[4096];
        ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            closed_ = n == 0 || errno == ECONNRESET;
            return false;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
        return true;
    }
    int fd_;
    bool connected_ = false;
    bool closed_ = false;
    std::string buffer_;
};


}  // namespace scoretest
