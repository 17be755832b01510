#include "platform/standins/StandIns.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "platform/standins/AnalyticsFile.h"
#include "platform/standins/NotificationFile.h"
#include "platform/standins/StandInAds.h"

namespace {

struct LoggedVibration final : VibrationPlugin {
  void Vibrate(std::int64_t milliseconds) override { Log::Info("Vibrating for {} ms", milliseconds); }
};

// Services are told apart by type, so two logs of the same class need one type that holds both.
// Each name gives a file of its own.
struct AnalyticsFiles {
  AnalyticsFile sdk{"analytics-sdk"};
  AnalyticsFile engine{"analytics-engine"};
};

}  // namespace

VibrationPlugin* StandIns::vibration() { return &Service<LoggedVibration>(); }
AdService& StandIns::ads() { return Service<StandInAds>(); }
NotificationPlugin& StandIns::notifications() { return Service<NotificationFile>(); }
AnalyticsService& StandIns::sdkAnalytics() { return Service<AnalyticsFiles>().sdk; }
AnalyticsService& StandIns::engineAnalytics() { return Service<AnalyticsFiles>().engine; }
