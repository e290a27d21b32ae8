#pragma once
// The settings editor windows, made known to the main window by name.
namespace tmk {

struct AppState;
class MainWindow;

void RegisterSettingsEditors(MainWindow& window, AppState& state);

}  // namespace tmk
