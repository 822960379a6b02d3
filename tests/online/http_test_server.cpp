/*
 * Runs a small HTTP server on the loopback address that gives each path a prepared answer, well
 * formed or broken on purpose. One thread accepts connections and hands each to a worker thread,
 * which reads one request, looks up its reply, sends it in the manner the reply asks for and
 * closes. A mutex guards the replies and the request log, which the test and the workers share.
 * The stop event wakes the threads that poll it when the server is destroyed.
 */
#include "http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int BoundSocket() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a test socket");
    return fd;
}

int PortOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    return ntohs(address.sin_port);
}

// Sends data unless the server stops first or the peer goes away; false then.
bool SendAll(int fd, int stopEvent, const std::string &data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        pollfd fds[2] = {{fd, POLLOUT, 0}, {stopEvent, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN))
            return false;
        // send may take just part of the data, hence the loop. Without MSG_NOSIGNAL, writing to a
        // client that has hung up would raise SIGPIPE and end the test program.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// False once the server stops.
bool Pause(int stopEvent, int ms) {
    pollfd stop{stopEvent, POLLIN, 0};
    // Zero from poll means that the whole time passed without a stop. With ms at -1 there is no
    // time limit, so the wait lasts until the server stops.
    return poll(&stop, 1, ms) == 0;
}

std::string StatusLine(int status) {
    return "HTTP/1.1 " + std::to_string(status) + " Test\r\n";
}

// The length comes apart from the body so that a reply can announce a false one. With none given,
// the client learns the end from the closing of the connection.
std::string Headers(const Reply &reply, std::optional<std::size_t> length) {
    std::string headers = StatusLine(reply.status);
    if (length)
        headers += "Content-Length: " + std::to_string(*length) + "\r\n";
    if (!reply.location.empty())
        headers += "Location: " + reply.location + "\r\n";
    return headers + "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
}

} // namespace

// The port is bound but not listened on, then given back, so a connection to it is refused unless
// another program takes it meanwhile.
int ClosedPort() {
    int fd = BoundSocket();
    int port = PortOf(fd);
    close(fd);
    return port;
}

HttpTestServer::HttpTestServer() {
    listener_ = BoundSocket();
    port_ = PortOf(listener_);
    listen(listener_, 16);
    stopEvent_ = eventfd(0, EFD_CLOEXEC);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

// Nothing reads the event, so one write keeps it readable for every thread that polls it. The
// acceptor is joined first because it alone adds to workers_, and the descriptors are closed once
// no thread uses them.
HttpTestServer::~HttpTestServer() {
    uint64_t one = 1;
    (void)!write(stopEvent_, &one, sizeof one);
    acceptor_.join();
    for (auto &worker : workers_)
        worker.join();
    close(listener_);
    close(stopEvent_);
}

void HttpTestServer::Serve(const std::string &path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::string HttpTestServer::Url(const std::string &path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpTestServer::Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

void HttpTestServer::AcceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {stopEvent_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN))
            return;
        int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            workers_.emplace_back([this, connection] { Answer(connection); });
    }
}

void HttpTestServer::SendBeforeTheRequest(std::string bytes) {
    std::lock_guard lock(mutex_);
    sendFirst_ = std::move(bytes);
}

void HttpTestServer::Answer(int connection) {
    // The lambda holds the lock just for the copy, so a slow send does not block Serve or
    // Requests.
    if (const std::string first =
            [this] {
                std::lock_guard lock(mutex_);
                return sendFirst_;
            }();
        !first.empty()) {
        SendAll(connection, stopEvent_, first);
        close(connection);
        return;
    }
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // In "GET /x HTTP/1.1" the first space is at 3, so start is 4 and the path is the two
    // characters up to the next space. Without a space, npos + 1 wraps to 0 and the whole text
    // counts as the path.
    auto start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    Reply reply{"not here", 404, Behaviour::Normal};
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(path);
        if (auto it = replies_.find(path); it != replies_.end())
            reply = it->second;
    }
    const std::string half = reply.body.substr(0, reply.body.size() / 2);
    const std::string whole = Headers(reply, reply.body.size()) + reply.body;
    switch (reply.behaviour) {
    case Behaviour::Normal:
        SendAll(connection, stopEvent_, whole);
        break;
    case Behaviour::Reset: {
        // Lingering for zero seconds makes the close below send a reset instead of an orderly end.
        linger hard{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        break;
    }
    case Behaviour::StallBody:
        if (SendAll(connection, stopEvent_, Headers(reply, reply.body.size()) + half))
            Pause(stopEvent_, -1);
        break;
    case Behaviour::StallHeaders:
        Pause(stopEvent_, -1);
        break;
    case Behaviour::CloseEarly:
        SendAll(connection, stopEvent_, Headers(reply, reply.body.size()) + half);
        break;
    case Behaviour::LongerThanSaid:
        SendAll(connection, stopEvent_, Headers(reply, half.size()) + reply.body);
        break;
    case Behaviour::Endless:
        // SendAll returns true at once for an empty string without looking at the stop event, so
        // an empty body must not enter the loop.
        if (SendAll(connection, stopEvent_, Headers(reply, std::nullopt)))
            while (!reply.body.empty() && SendAll(connection, stopEvent_, reply.body)) {
            }
        break;
    case Behaviour::Drip:
        for (char c : whole)
            if (!SendAll(connection, stopEvent_, std::string(1, c)) ||
                !Pause(stopEvent_, reply.dripMs))
                break;
        break;
    case Behaviour::HugeHeaders:
        // The blank line that ends the headers is not sent. Each turn adds 1012 bytes until the
        // client gives up or the server stops.
        if (SendAll(connection, stopEvent_, StatusLine(reply.status)))
            while (
                SendAll(connection, stopEvent_, "X-Filler: " + std::string(1000, 'f') + "\r\n")) {
            }
        break;
    }
    close(connection);
}

Reply Redirect(const std::string &location) {
    Reply reply{"moved", 302};
    reply.location = location;
    return reply;
}
