#pragma once
// A small HTTP server on 127.0.0.1 for the tests: each path answers in a chosen way, good or
// hostile. It serves until it is destroyed; a stalled answer ends then too.
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

enum class Behaviour {
    Normal,         // status line, Content-Length, the whole body
    Reset,          // reads the request, then resets the connection
    StallBody,      // headers and half the body, then nothing
    StallHeaders,   // nothing at all
    CloseEarly,     // headers announcing the whole body, half of it, then a normal close
    LongerThanSaid, // headers announcing half the body, then the whole body
    Endless,        // headers without a length, then the body over and over
    Drip,           // the whole answer, headers and body, one byte every dripMs
    HugeHeaders,    // a status line, then header lines without end
};

struct Reply {
    Reply(std::string body = "", int status = 200, Behaviour behaviour = Behaviour::Normal)
        : body(std::move(body)), status(status), behaviour(behaviour) {}
    std::string body;
    int status;
    Behaviour behaviour;
    std::string location; // sent as a Location header when not empty
    int dripMs = 100;
};

// A redirect to location.
Reply Redirect(const std::string &location);

class HttpTestServer {
  public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer &) = delete;
    HttpTestServer &operator=(const HttpTestServer &) = delete;

    void Serve(const std::string &path, Reply reply);
    std::string Url(const std::string &path) const;
    int Port() const { return port_; }
    // Paths requested so far, in order.
    std::vector<std::string> Requests();
    // Every connection gets these bytes at once, before its request is read, and is closed:
    // what a plain server looks like to a client that opens with a secure handshake.
    void SendBeforeTheRequest(std::string bytes);

  private:
    void AcceptLoop();
    void Answer(int connection);

    int listener_ = -1;
    int stopEvent_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::string sendFirst_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 on which nothing listens.
int ClosedPort();
