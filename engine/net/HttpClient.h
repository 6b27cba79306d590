#pragma once

#include "engine/platform/AsyncOperation.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The outcome of one web request, filled once the request is done.
struct HttpResult {
    /// True when a reply arrived with a status below 400.
    bool succeeded = false;
    /// The HTTP status; 0 when no reply arrived.
    long status = 0;
    /// The reply body as received.
    std::string body;
    /// Why the request failed (connection, time-out or status); empty on success.
    std::string error;
};

/// One POST request in flight; routines yield it and read the result once it is done.
class HttpRequest final : public AsyncOperation {
public:
    /// The outcome; meaningful only once isDone().
    const HttpResult& Result() const { return result; }

private:
    friend class HttpClient;
    HttpResult result;
};

/// The game's web client: requests advance only when Poll runs, which the player loop does once a
/// frame, so no frame ever waits on the network.
class HttpClient {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// Starts a POST of the body to the URL (http:// or https://) that gives up after the time-out.
    /// Never blocks; a URL the transfer library refuses gives a request that is already done and failed.
    static std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body, const Headers& headers,
                                             long timeoutMilliseconds);
    /// Moves every request in flight on and finishes those whose transfer ended.
    static void Poll();
    /// Requests still in flight.
    static std::size_t Pending();
};

} // namespace Engine
