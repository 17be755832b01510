/// Read by the leak sanitizer. The graphics driver is unloaded with its tables still allocated, so that they seem to
/// come from nowhere, and fontconfig keeps its own in a form that the sanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:<unknown module>\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "print_suppressions=0";
}
