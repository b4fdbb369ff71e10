// Files fetched from the page's site with the browser's own fetch.
#include "engine/platform/web/WebFetch.h"

#include <emscripten/emscripten.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Request {
  std::string url;
  WebFetch::Done done;
};

void Loaded(void* arg, void* buffer, int size) {
  std::unique_ptr<Request> request(static_cast<Request*>(arg));
  request->done(std::string(static_cast<const char*>(buffer), static_cast<std::size_t>(size)));
}

void Failed(void* arg) {
  std::unique_ptr<Request> request(static_cast<Request*>(arg));
  Log::Warning("Cannot fetch ", request->url, "; the game goes on without it");
  request->done(std::nullopt);
}

}  // namespace

void WebFetch::Get(const std::string& url, Done done) {
  // Owned by the browser's callbacks until one of them runs.
  auto* request = new Request{url, std::move(done)};
  emscripten_async_wget_data(request->url.c_str(), request, Loaded, Failed);
}

}  // namespace engine
