/*
 * Runs web requests side by side on one libcurl multi handle. `Get` only sets a request up; `Poll`
 * moves them all on and answers those that have ended, so callbacks run inside `Poll` and nothing
 * advances between its calls. Each request is a `Transfer`, which owns its easy handle and
 * collects the body until then.
 */
#include "platform/network/curl_http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/errors.h"

namespace tilva {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirections = 5;

}  // namespace

/// One request, from its start to its answer.
class CurlHttp::Transfer {
 public:
  // libcurl keeps the address of this object for `Receive`, so a transfer must not move in memory;
  // the list holds it by pointer for that. The web address is copied by libcurl, so `request` may
  // go after the call.
  Transfer(CURLM* multi, const HttpRequest& request, Callback<void(const HttpResponse&)> done)
      : multi_(multi), easy_(curl_easy_init()), most_bytes_(request.most_bytes), done_(std::move(done)) {
    if (easy_ == nullptr) Fail("cannot start a web request");
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirections);
    // Zero would mean no time limit to libcurl, so a timeout of 0.0004 seconds, cut to 0, becomes
    // 1 millisecond.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                     std::max(static_cast<long>(request.timeout_seconds * 1000), 1L));
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Or a name lookup that hangs would be waited for, in a frame, when its time is up.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, easy_);
  }

  // The handle must leave the multi handle before it is cleaned up.
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  bool Is(const CURL* easy) const { return easy == easy_; }

  // The status stays 0 if no response came. A body is handed over only on success; what a failed
  // request had gathered is dropped.
  void Answer(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status)};
    if (result == CURLE_OK) {
      response.body = std::move(body_);
    } else if (result == CURLE_HTTP_RETURNED_ERROR) {
      response.error = fmt::format("the server answered with status {}", status);
    } else {
      response.error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
    }
    done_(response);
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than offered makes libcurl end the transfer with `CURLE_WRITE_ERROR`.
    // With a limit of 1000 and 900 held, 100 more fit and 101 do not.
    if (self.body_.size() + count > self.most_bytes_) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_;
  std::size_t most_bytes_;
  Callback<void(const HttpResponse&)> done_;
  std::string body_;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
  // Transfers go first, as their destructors still use the multi handle.
  transfers_.clear();
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

void CurlHttp::Get(const HttpRequest& request, Callback<void(const HttpResponse&)> done) {
  if (multi_ == nullptr && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
  if (multi_ == nullptr) Fail("cannot start libcurl");
  transfers_.push_back(std::make_unique<Transfer>(multi_, request, std::move(done)));
}

void CurlHttp::Poll() {
  if (transfers_.empty()) return;
  int ignored = 0;
  curl_multi_perform(multi_, &ignored);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
    const auto found =
        std::ranges::find_if(transfers_, [&](const auto& one) { return one->Is(message->easy_handle); });
    // Taken out of the list before it is answered, as the callback may call `Get`, which adds to
    // the list and could invalidate `found`. The message is read before `finished` goes, since
    // removing the handle ends the message's life.
    const std::unique_ptr<Transfer> finished = std::move(*found);
    transfers_.erase(found);
    Guarded("a web reply", [&] { finished->Answer(message->data.result); });
  }
}

}  // namespace tilva
