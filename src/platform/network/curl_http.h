#pragma once

#include <memory>
#include <vector>

#include "engine/services/http.h"

namespace tilva {

/// HTTP and HTTPS through libcurl; any other kind of address fails, also at the end of a redirection.
class CurlHttp final : public Http {
 public:
  CurlHttp();
  /// Requests that are still under way are dropped unanswered.
  ~CurlHttp() override;

  void Get(const HttpRequest& request, Callback<void(const HttpResponse&)> done) override;
  void Poll() override;

 private:
  class Transfer;

  /// libcurl's `CURLM`, from the first request on.
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace tilva
