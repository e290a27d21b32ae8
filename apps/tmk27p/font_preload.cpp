#include "font_preload.h"

#include <fontconfig/fontconfig.h>

namespace tmk {

// FcInit loads the default configuration once per process: a later call (Qt's
// own, when it first needs its font list) returns at once; one that comes
// while this load still runs loads one as well and both then use the one that
// was ready first.
FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace tmk
