#pragma once

#include <cstddef>
#include <string>

#include "engine/core/callback.h"

namespace tilva {

/// A GET. It fails if it takes longer than `timeout_seconds`, or if the body grows past `most_bytes`.
struct HttpRequest {
  std::string url;
  float timeout_seconds = 15;
  std::size_t most_bytes = 1 << 20;
};

/// What came back for a request.
struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Why the request failed, an error status included; empty when it did not.
  std::string error;

  bool ok() const { return error.empty(); }
};

/// Fetches web addresses without ever blocking a frame.
class Http {
 public:
  virtual ~Http() = default;

  /// `done` is called once, from a later `Poll`.
  virtual void Get(const HttpRequest& request, Callback<void(const HttpResponse&)> done) = 0;
  /// The engine's step, as each frame begins.
  virtual void Poll() = 0;
};

}  // namespace tilva
