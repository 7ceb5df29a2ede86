// HTTP requests that never hold up a frame.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace brimlake {

struct HttpRequest {
    std::string address;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::string body;
    // For the application's own requests only: the address may name a resource.
    bool allowsBundled = false;
    // The whole exchange, redirects included, has to fit within these.
    int timeoutMs = 30'000;
    std::size_t sizeLimit = 32 << 20;
};

struct HttpResponse {
    static constexpr int ok = 200;

    // No whole answer came: a refused address, no connection, a bad certificate, the time-out or the size limit.
    // An answer such as 404 is not an error of this kind.
    bool isError = false;
    int status = 0;
    std::string body;  // empty after an error

    bool succeeded() const { return !isError && status / 100 == ok / 100; }
};

using ResponseListener = std::function<void(const HttpResponse&)>;

// The host's HTTP client. Use it through `sendRequest`.
class Network {
public:
    virtual ~Network() = default;

    // The address is a web address. `done` is called later, inside `Engine::dispatch`.
    virtual void send(const HttpRequest& request, ResponseListener done) = 0;
};

// Returns at once. The request runs to its end whatever becomes of its sender, so wrap `done` in `whileAlive`.
void sendRequest(const HttpRequest& request, ResponseListener done);

}  // namespace brimlake
