#pragma once

#include <exception>

/// Logs a failure that nobody is there to catch.
void ReportFailure(const std::exception& failure);

/// Runs game code on the engine's behalf: a failure is logged and goes no further.
template <class Action>
void Guard(Action&& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    ReportFailure(failure);
  }
}
