// The font library that Qt loads for windows keeps a cache it never frees;
// the leak checker of the sanitizer build is told to ignore it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
