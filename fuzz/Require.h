#pragma once

#include <cstdio>
#include <cstdlib>

/// A broken promise of the code under test: the fuzzer keeps the input that shows it.
inline void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken: %s\n", promise);
  std::abort();
}
