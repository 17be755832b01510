#include "engine/device/Web.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Address.h"
#include "engine/device/Device.h"

namespace {

struct PendingRequests {
  std::vector<std::shared_ptr<WebRequest>> list;
};

}  // namespace

float WebRequest::progress() const {
  if (done_) return 1;
  return transfer_ ? transfer_->progress() : 0;
}

bool WebRequest::Poll() {
  if (transfer_) {
    std::optional<WebReply> reply = transfer_->Poll();
    if (!reply) return false;
    reply_ = std::move(*reply);
    transfer_.reset();
  }
  if (reply_.httpError()) reply_.error = fmt::format("HTTP status {}", reply_.status);
  if (reply_.failed()) Log::Info("Could not fetch '{}': {}", address_, reply_.error);
  return done_ = true;
}

WebRequestRef Web::Get(const WebQuery& query, Callback<const WebReply&> onDone) {
  const auto request = std::make_shared<WebRequest>();
  request->address_ = query.address;
  request->onDone_ = std::move(onDone);
  if (!IsWebAddress(query.address)) {
    request->reply_.error = "not a web address";
  } else if (!Device::IsOnline()) {
    request->reply_.error = "the device is offline";
  } else {
    request->transfer_ = Engine::Current().platform().network.Get(query);
  }
  Service<PendingRequests>().list.push_back(request);
  return request;
}

void Web::Deliver() {
  auto& pending = Service<PendingRequests>().list;
  for (const std::shared_ptr<WebRequest>& request : std::exchange(pending, {})) {
    if (request.use_count() == 1 && !request->onDone_) continue;
    if (request->Poll()) {
      Guard([&] { std::exchange(request->onDone_, {})(request->reply_); });
    } else {
      pending.push_back(request);
    }
  }
}
