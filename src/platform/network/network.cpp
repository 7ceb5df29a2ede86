/*
 * Sends web addresses to the host's client and answers all others here, with a bundled resource or
 * an error.
 */
#include "platform/network/network.h"

#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "platform/network/address.h"

namespace brimlake {
namespace {

HttpResponse answerLocally(const HttpRequest& request) {
    if (request.allowsBundled && request.address.starts_with(bundledScheme)) {
        if (const auto content = findResource(request.address.substr(bundledScheme.size()))) {
            return {.status = HttpResponse::ok, .body = std::string(*content)};
        }
    }
    return {.isError = true};
}

}  // namespace

void sendRequest(const HttpRequest& request, ResponseListener done) {
    if (isWebAddress(request.address)) {
        host().network().send(request, std::move(done));
    } else {
        // The answer is worked out now but delivered by a timer, so `done` is not called from
        // inside this function, just as with a real request.
        timers().after(nullptr, 0, [response = answerLocally(request), done = std::move(done)] { done(response); });
    }
}

}  // namespace brimlake
