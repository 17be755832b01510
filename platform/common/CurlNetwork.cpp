/*
 * Runs each web request as a blocking libcurl call on its own thread and hands the caller a
 * Transfer to poll. The two sides share an Exchange: the reply comes back through its promise,
 * while progress and the wish to stop pass through atomics. Both hold it by shared pointer, so
 * either may finish first.
 */
#include "platform/common/CurlNetwork.h"

#include <atomic>
#include <cmath>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Time.h"

namespace {

/// What a transfer shares with its thread.
struct Exchange {
  WebQuery query;
  std::promise<WebReply> reply;
  std::atomic<float> progress = 0;
  std::atomic<bool> givenUp = false;
};

/// One blocking request.
class Fetch {
 public:
  explicit Fetch(Exchange& exchange) : exchange_(exchange) {
    const WebQuery& query = exchange.query;
    for (const auto& [name, value] : query.headers) {
      // The append returns the head of the grown list, so ownership is let go for the call and
      // taken up again after it.
      headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_URL, query.address.c_str());
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that begins on https may not be redirected down to http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, query.address.starts_with("http:") ? "http,https" : "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 8L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    // libcurl takes 0 as no time limit, so 0.0004 seconds, which rounds to 0, becomes 1
    // millisecond.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(query.seconds * 1000)));
    // Keeps libcurl from using signals for its timeouts, which do not mix with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or a name server that hangs would hold up the end of the game.
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &Progress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_ERRORBUFFER, detail_);
  }

  WebReply Perform() {
    const CURLcode result = curl_easy_perform(curl_.get());
    // Checked first, since the refusal in Receive also makes curl report a write error, which
    // would say less.
    if (tooLong_) return {.error = fmt::format("the answer is longer than {} bytes", exchange_.query.maxBytes)};
    if (result != CURLE_OK) return {.error = detail_[0] != '\0' ? detail_ : curl_easy_strerror(result)};
    // A status such as 404 is still a reply, not an error.
    long status = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body_)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(curl_.get(), option, value);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Fetch& fetch = *static_cast<Fetch*>(self);
    // Counted before the bytes are kept. With a limit of 1000 and 900 held, 200 more are refused,
    // while 100 more just fit.
    fetch.tooLong_ = fetch.body_.size() + count > fetch.exchange_.query.maxBytes;
    if (fetch.tooLong_) return CURL_WRITEFUNC_ERROR;
    fetch.body_.append(bytes, count);
    return count;
  }

  static int Progress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    Exchange& exchange = static_cast<Fetch*>(self)->exchange_;
    // The total is 0 while the length is unknown, and the progress then stays as it was.
    if (total > 0) exchange.progress = static_cast<float>(received) / static_cast<float>(total);
    // Anything but 0 makes curl abandon the transfer.
    return exchange.givenUp ? 1 : 0;
  }

  Exchange& exchange_;
  std::string body_;
  bool tooLong_ = false;
  char detail_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
  // Declared last, so that the handle is cleaned up before the headers and the error buffer it
  // points to.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), &curl_easy_cleanup};
};

using Duration = std::chrono::duration<double>;

class CurlTransfer final : public Transfer {
 public:
  CurlTransfer(std::shared_ptr<Exchange> exchange, Duration patience)
      : exchange_(std::move(exchange)), reply_(exchange_->reply.get_future()), patience_(patience) {}
  ~CurlTransfer() override { exchange_->givenUp = true; }

  // Gives the reply out once. `get` empties the future, so a caller must stop polling after that.
  std::optional<WebReply> Poll() override {
    if (reply_.wait_for(patience_) != std::future_status::ready) return std::nullopt;
    return reply_.get();
  }
  float progress() const override { return exchange_->progress; }

 private:
  std::shared_ptr<Exchange> exchange_;
  std::future<WebReply> reply_;
  Duration patience_;
};

}  // namespace

std::unique_ptr<Transfer> CurlNetwork::Get(const WebQuery& query) {
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  // Destroying a future from `std::async` waits for its thread, so only finished ones are dropped
  // here.
  std::erase_if(threads_, [](const auto& thread) { return thread.wait_for(Duration(0)) == std::future_status::ready; });

  const auto exchange = std::make_shared<Exchange>();
  exchange->query = query;
  auto transfer = std::make_unique<CurlTransfer>(exchange, Duration(pace_ == Pace::RealTime ? Time::kStep : 0));
  threads_.push_back(
      std::async(std::launch::async, [exchange] { exchange->reply.set_value(Fetch(*exchange).Perform()); }));
  return transfer;
}
