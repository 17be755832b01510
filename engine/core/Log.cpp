/*
 * Passes log lines, and failures caught by Guard, to the listeners of one shared event.
 */
#include "engine/core/Log.h"

#include <utility>

#include "engine/core/Service.h"

namespace {

struct LogState {
  Event<LogLevel, const std::string&> written;
  bool writing = false;
};

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  LogState& log = Service<LogState>();
  if (std::exchange(log.writing, true)) return;  // A listener that logs or fails would never end.
  // Raise guards each listener, so a standard exception from one does not skip the reset below.
  log.written.Raise(level, text);
  log.writing = false;
}

Event<LogLevel, const std::string&>& Log::Written() { return Service<LogState>().written; }

void ReportFailure(const std::exception& failure) { Log::Write(LogLevel::Exception, failure.what()); }
