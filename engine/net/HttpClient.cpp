/*
 * Runs POST requests side by side on one libcurl multi handle without blocking. Post builds a
 * transfer, files it under its easy handle and takes a first step; Poll moves the transfers on,
 * and for each finished one fills the result, frees the handle and marks the request done. The
 * handle and the map are shared without a lock, so the calls belong on one thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/loop/PlayerLoop.h"

#include <curl/curl.h>

#include <map>

namespace Engine {

namespace {

// Holds what libcurl only points at while a transfer runs: the body, the header list and the error
// buffer. It lives behind a unique_ptr, so those addresses stay put when ownership moves into the
// map. The header list has no destructor and must be freed by hand.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    std::string body;
    std::string received;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Called once for each piece of the reply, so it appends. Returning anything but the full byte
// count would make libcurl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<Transfer*>(user)->received.append(data, size * count);
    return size * count;
}

// The multi handle lives for the process; the first request hooks the poll into the loop's engine systems,
// which survive PlayerLoop::Reset, so tests that reset the loop keep their network.
struct Multi {
    CURLM* handle = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
        PlayerLoop::AddSystem(PlayerLoopPhase::EarlyUpdate, [] { HttpClient::Poll(); });
    }
};

// Built on first use, which makes the library start-up and the loop hook happen once per process.
Multi& Shared() {
    static Multi multi;
    return multi;
}

} // namespace

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string body, const Headers& headers,
                                              long timeoutMilliseconds) {
    auto request = std::make_shared<HttpRequest>();
    Multi& multi = Shared();
    CURL* easy = curl_easy_init();
    if (easy == nullptr || multi.handle == nullptr) {
        request->result.error = "the transfer library could not start a request";
        request->MarkDone();
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->body = std::move(body);
    for (const auto& [name, value] : headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    // Without an explicit empty Expect, libcurl waits for a "100 Continue" on larger bodies.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes, so the body has to be in the transfer before this line.
    // The size is passed separately, which lets the body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    // Keeps libcurl from using signals for its time-outs, which would be unsuitable in a process
    // with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (curl_multi_add_handle(multi.handle, easy) != CURLM_OK) {
        curl_slist_free_all(transfer->headers);
        curl_easy_cleanup(easy);
        request->result.error = "the transfer library refused the request";
        request->MarkDone();
        return request;
    }
    // Filed before the poll, because Poll returns early on an empty map and skips handles it
    // cannot find there.
    multi.transfers.emplace(easy, std::move(transfer));
    // One step now, so the connection starts before the frame ends.
    Poll();
    return request;
}

void HttpClient::Poll() {
    Multi& multi = Shared();
    if (multi.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(multi.handle, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.handle, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The handle and the code are copied out now, since the message is no longer valid once
        // the handle is removed below.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto found = multi.transfers.find(easy);
        if (found == multi.transfers.end()) continue;
        // Out of the map the transfer no longer counts as pending, yet its buffers stay alive
        // until the handle is cleaned up.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        multi.transfers.erase(found);
        HttpResult& result = transfer->request->result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        if (code != CURLE_OK) {
            // The buffer holds the more detailed text, but libcurl may leave it empty; the general
            // text for the code then stands in.
            result.error = transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(code);
        } else if (result.status >= 400) {
            result.error = "HTTP status " + std::to_string(result.status);
        } else {
            result.succeeded = true;
            result.body = std::move(transfer->received);
        }
        curl_multi_remove_handle(multi.handle, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        // Marked last, so whoever sees the request done finds its result complete.
        transfer->request->MarkDone();
    }
}

std::size_t HttpClient::Pending() { return Shared().transfers.size(); }

} // namespace Engine
