/*
 * Fetches one address with libcurl on the calling thread and returns the body or throws. While the
 * transfer runs, Receive gathers the bytes into a Reply; afterwards Get checks length, transfer
 * and status, in that order.
 */
#include "platform/Http.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {
namespace {

struct Reply {
    std::size_t limit;
    std::string body{};
    bool isTooLong = false;
};

/// Taking fewer bytes than were offered ends the transfer.
std::size_t Receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* target) {
    Reply& reply = *static_cast<Reply*>(target);
    // Tested before the append, so the body never outgrows the limit: with a limit of 10 and 8
    // bytes held, 2 more are taken, but 3 end the transfer.
    reply.isTooLong = reply.body.size() + count > reply.limit;
    if (reply.isTooLong) return 0;
    reply.body.append(bytes, count);
    return count;
}

}  // namespace

std::string Http::Get(const std::string& url, const Limits& limits) {
    if (url.empty()) throw std::runtime_error("no address is set");

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) throw std::runtime_error("the request could not be made");

    Reply reply{limits.bytes};
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 0L);  // A redirect is an answer like any other status.
    // The setter is variadic and reads a long, hence the cast. Zero would mean no time limit.
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);  // Or a stuck name lookup would outlast the time limit.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &reply);

    const CURLcode result = curl_easy_perform(request.get());
    // Comes before the check of the result, because the refused bytes also make curl report a
    // write error, which would hide the real reason.
    if (reply.isTooLong) throw std::runtime_error(fmt::format("the reply is longer than {} bytes", limits.bytes));
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the hundreds: 204 gives 2 and passes, while 301 gives 3 and throws.
    if (status / 100 != 2) throw std::runtime_error(fmt::format("HTTP status {}", status));
    return reply.body;
}

}  // namespace platform
