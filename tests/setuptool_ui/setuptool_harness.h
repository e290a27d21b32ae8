#pragma once
// The engine's fakes, shared with the window tests.
#include "../setuptool/setup_harness.h"
