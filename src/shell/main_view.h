#pragma once
// What the main window shows, as rules: its caption, its status panels, the
// nodes of its navigation tree and the items that depend on the band and on
// factory test mode, and its placement in the settings store.
#include <string>
#include <vector>

#include "data/document.h"
#include "lang/lang_text.h"
#include "shell/menu_captions.h"

namespace tmk {

class SettingsStore;

inline constexpr const char* kProgramTitle = "TMK27P";

// "TMK27P[TMK27P:476 - 477.995 MHz][File Name:new.dat]".
std::string MainCaption(const Document& doc, Language lang);
// Status panel 2: "TMK27P[476 - 477.995 MHz]".
std::string ModelBandPanel(const Document& doc);
// Status panel 3: "COM3" / "通信口3".
std::string ComPortPanel(int comPort, Language lang);

// The nodes of the navigation tree below its root "N0", in order.
struct TreeNode {
    const char* key;
    MenuItem item;  // the node's text is this item's caption without "&"
};
std::vector<TreeNode> TreeNodes(const std::string& bandStr, bool testMode);

// A menu caption shown as tree text: every "&" removed.
std::string TreeText(MenuItem item, Language lang);

// Placement of the main window in twips (15 twips make a pixel at 96 dpi).
struct Placement {
    int left = 100;
    int top = 100;
    int width = 14500;
    int height = 10500;
};
// Reads "MainLeft", "MainTop", "MainWidth", "MainHeight"; a missing key or a
// value that is not a whole number gives its default.
Placement ReadPlacement(const SettingsStore& store);
void WritePlacement(SettingsStore& store, const Placement& p);

}  // namespace tmk
