#pragma once

#include "engine/device/Plugins.h"

/// Appends each event as a line of JSON to `<name>.jsonl` in the data folder. A full file becomes `<name>.old.jsonl`,
/// in place of the last one.
class AnalyticsFile final : public AnalyticsService {
 public:
  static constexpr std::size_t kMaxBytes = 256 << 10;

  explicit AnalyticsFile(std::string name) : name_(std::move(name)) {}

  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void SetUserTrackingLimited(bool limited) override { trackingLimited_ = limited; }
  void SetDeviceStatisticsEnabled(bool enabled) override { deviceStatistics_ = enabled; }

 private:
  void Append(const std::string& line) const;

  std::string name_;
  bool trackingLimited_ = false;
  bool deviceStatistics_ = true;
};
