/*
 * Builds the texts and tree entries the main window shows from the document, language and test
 * mode, and keeps the window's placement in the settings store. The functions hold no state, so
 * the caller has to ask again after a model, band, file or language change.
 */
#include "shell/main_view.h"

#include <charconv>

#include "data/band_rules.h"
#include "data/text_helpers.h"
#include "platform/settings_store.h"
#include "lang/messages.h"

namespace tmk {
namespace {

int ReadTwips(const SettingsStore& store, const char* key, int def) {
    const auto text = store.value(key);
    if (!text) return def;
    int v = 0;
    const char* b = text->data();
    const char* e = b + text->size();
    const auto [p, ec] = std::from_chars(b, e, v);
    // The whole text must be a number: "120" and "-15" are taken, while "120px", an empty text or
    // a value too large for int gives the default.
    return (ec == std::errc() && p == e) ? v : def;
}

}  // namespace

std::string MainCaption(const Document& doc, Language lang) {
    return std::string(kProgramTitle) + "[" + doc.gModelName + ":" + doc.gBandStr + "][" +
           msg::gCapFileName(lang) + ":" + GetFileTitle(doc.gFileName) + "]";
}

std::string ModelBandPanel(const Document& doc) {
    return doc.gModelName + "[" + doc.gBandStr + "]";
}

std::string ComPortPanel(int comPort, Language lang) {
    return msg::gCapCOM(lang) + std::to_string(comPort);
}

std::vector<TreeNode> TreeNodes(const std::string& bandStr, bool testMode) {
    std::vector<TreeNode> nodes{
        {"N1", MenuItem::mnuChannelInfo}, {"N2", MenuItem::mnuOptFeature},
        {"N3", MenuItem::mnuKeyAssignm},  {"N7", MenuItem::mnuRadioSet},
    };
    // The order of the nodes is not that of their keys: with DTMF and test mode it is N1, N2, N3,
    // N7, N5, N8, N10, N9.
    if (BandHasDTMF(bandStr)) nodes.push_back({"N5", MenuItem::mnuDTMF});
    nodes.push_back({"N8", MenuItem::mnuEmbeddedMsg});
    if (testMode) nodes.push_back({"N10", MenuItem::mnuTestData});
    nodes.push_back({"N9", MenuItem::mnuEMG});
    return nodes;
}

std::string TreeText(MenuItem item, Language lang) {
    // The menu captions mark their access key with an ampersand, which has no use in a tree.
    return DelStrAll(MenuCaptionOf(item).text(lang), "&");
}

Placement ReadPlacement(const SettingsStore& store) {
    const Placement d;
    // Each value falls back on its own, so one bad entry does not discard the other three.
    return {ReadTwips(store, "MainLeft", d.left), ReadTwips(store, "MainTop", d.top),
            ReadTwips(store, "MainWidth", d.width), ReadTwips(store, "MainHeight", d.height)};
}

void WritePlacement(SettingsStore& store, const Placement& p) {
    // The keys must stay the same as in ReadPlacement, or the saved value is not found and the
    // default returns.
    store.setValue("MainLeft", std::to_string(p.left));
    store.setValue("MainTop", std::to_string(p.top));
    store.setValue("MainWidth", std::to_string(p.width));
    store.setValue("MainHeight", std::to_string(p.height));
}

}  // namespace tmk
