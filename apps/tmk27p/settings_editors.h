#pragma once
// The settings editor windows, made known to the main window by name.
#include <memory>

namespace tmk {

struct AppState;
class ChannelViews;
class MainWindow;

// channels: the open channel windows, refreshed when the DTMF editor changes
// the autodial memories or the ID-code length.
void RegisterSettingsEditors(MainWindow& window, AppState& state, std::shared_ptr<ChannelViews> channels);

}  // namespace tmk
