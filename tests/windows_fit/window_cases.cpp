/*
 * Lists the windows to be tried as cases, each a name with a lambda that builds one window in a
 * given language. Nothing is built while the list is made: a window comes into being when its
 * opener is called with a Rig, from which it takes its prompter, records and state. Windows that
 * show a document get a fresh one at each opening, and it travels with the window in Opened; the
 * others are returned without one.
 */
#include "window_cases.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "channels/ui/batch_window.h"
#include "channels/ui/channel_edit_window.h"
#include "channels/ui/channel_grid_window.h"
#include "channels_ui/channel_window_fixture.h"
#include "comm/ui/password_dialog.h"
#include "comm/ui/port_dialog.h"
#include "comm/ui/progress_window.h"
#include "comm/ui/test_data_window.h"
#include "lang/lang_file.h"
#include "settings/ui/dtmf_window.h"
#include "settings/ui/emb_msg_window.h"
#include "settings/ui/key_assign_window.h"
#include "settings/ui/opt_features_window.h"
#include "settings/ui/radio_info_view.h"
#include "settings/ui/radio_window.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/language_dialog.h"
#include "shell/ui/model_info_dialog.h"

namespace tmk::test {
namespace {

// The document lives on the heap, so the address a window is given stays the same while Opened is
// moved about. Each call makes a new one, so changes made in one window cannot reach the next
// case.
std::shared_ptr<Document> DocumentIn(const test::Band& band) {
    auto doc = std::make_shared<Document>();
    test::MakeChannelDocument(*doc, band);
    return doc;
}

// Takes ownership of the raw pointer; the document member stays null.
Opened Alone(QWidget* window) { return {nullptr, std::unique_ptr<QWidget>(window)}; }
// Opened declares doc before window and members are destroyed in reverse, so the window goes
// first. Callers pass `doc` as a copy and dereference it in the same call: the order in which
// arguments are evaluated is not fixed, so moving it there could leave `*doc` with a null pointer.
Opened With(std::shared_ptr<Document> doc, QWidget* window) { return {std::move(doc), std::unique_ptr<QWidget>(window)}; }

}  // namespace

// Any language other than Chinese gets Windows-1252, with one byte per character; in GB18030 the
// common Chinese characters take two.
CodePage PageOf(Language lang) { return lang == Language::Chinese ? CodePage::GB18030 : CodePage::Windows1252; }

// Each band gives 7 cases (grid and editor in two modes each, function setup with two flags, batch
// editor), so three bands make 21; the 13 after the loop bring the list to 34. The trailing `true`
// sets `child`; cases without it keep the default, false.
std::vector<WindowCase> TMK27PWindows() {
    std::vector<WindowCase> cases;
    const test::Band bands[] = {test::k400, test::k476, test::k245};
    for (const test::Band& band : bands) {
        const std::string in = std::string(" in ") + band.text;
        for (bool offset : {false, true}) {
            const std::string mode = offset ? " (offset)" : " (TX)";
            // The band and mode are captured by value because the opener runs after this function
            // has returned, when `bands` and the loop variables are gone.
            cases.push_back({"channel grid" + in + mode, [band, offset](Rig& rig, Language lang) {
                                 auto doc = DocumentIn(band);
                                 return With(doc, new ChannelGridWindow(*doc, lang, offset, rig.prompter, {}));
                             }, true});
            cases.push_back({"channel editor" + in + mode, [band, offset](Rig& rig, Language lang) {
                                 auto doc = DocumentIn(band);
                                 return With(doc, new ChannelEditWindow(*doc, lang, offset, rig.prompter, nullptr,
                                                                           PageOf(lang)));
                             }, true});
        }
        // The flag is part of the name as well as an argument, so the two cases of a band can be
        // told apart in a report.
        for (int16_t flag3 : {0, 1})
            cases.push_back({"function setup" + in + " flag " + std::to_string(flag3),
                             [band, flag3](Rig&, Language lang) {
                                 auto doc = DocumentIn(band);
                                 return With(doc, new OptFeaturesWindow(*doc, lang, flag3, PageOf(lang)));
                             }, true});
        cases.push_back({"batch editor" + in, [band](Rig& rig, Language lang) {
                             auto doc = DocumentIn(band);
                             // The record belongs to the Rig, not to the case, so it is filled
                             // before the window is given it.
                             DefaultBatchFun(rig.fun);
                             BatchWindow::Services services;
                             const std::string file = lang == Language::Chinese ? "chinese.ini" : "english.ini";
                             // This lambda may be called long after the opener has returned, so
                             // `file` and `lang` are copied into it. The Rig is held by reference
                             // and must outlive the window. The file name and the code page both
                             // follow the language, so they have to change together.
                             services.langText = [&rig, file, lang](int id) { return GetLangText(rig.folders, file, id, PageOf(lang)); };
                             return With(doc, new BatchWindow(*doc, lang, rig.fun, rig.prompter, services));
                         }});
    }
    cases.push_back({"keys", [](Rig&, Language lang) {
                         auto doc = DocumentIn(test::k400);
                         return With(doc, new KeyAssignWindow(*doc, lang));
                     }, true});
    cases.push_back({"embedded message", [](Rig&, Language lang) {
                         auto doc = DocumentIn(test::k400);
                         return With(doc, new EmbMsgWindow(*doc, lang, PageOf(lang)));
                     }, true});
    cases.push_back({"FM radio", [](Rig&, Language lang) {
                         auto doc = DocumentIn(test::k400);
                         return With(doc, new RadioWindow(*doc, lang));
                     }, true});
    cases.push_back({"DTMF", [](Rig& rig, Language lang) {
                         auto doc = DocumentIn(test::k400);
                         return With(doc, new DtmfWindow(ChannelContext{*doc, rig.prompter, lang, nullptr}));
                     }, true});
    cases.push_back({"radio information", [](Rig& rig, Language lang) {
                         // A full maintenance note: 96 bytes, 48 characters in Chinese.
                         const char* note =
                             lang == Language::Chinese
                                 ? "更换发射按键与电池触点，重新调整接收机并检查发射功率，清洁外壳与键盘，更新固件后全部功能测试正常"
                                 : "Replaced the PTT switch and battery contacts, retuned the receiver, checked TX power: all good!!";
                         rig.info.MaintainNote = FromUtf8(note, PageOf(lang));
                         // Checks the sample itself: if an edited text no longer came to 96 bytes,
                         // or the field cut it short, the window would be tried with less than a
                         // full note. A failed EXPECT is recorded and the window still opens.
                         EXPECT_EQ(TrimNullStr(rig.info.MaintainNote).size(), 96u);
                         return Alone(new RadioInfoView(lang, rig.info, PageOf(lang)));
                     }});
    cases.push_back({"port", [](Rig& rig, Language lang) {
                         // Fixed answers keep the case independent of the machine's real ports.
                         // The second function counts from one less than the port number: the
                         // Rig's port 3 becomes /dev/ttyS2. The third does nothing.
                         PortDialogServices services{[] { return std::vector<std::string>{"COM1", "COM3", "COM33"}; },
                                                     [](int16_t n) { return "/dev/ttyS" + std::to_string(n - 1); },
                                                     [](const std::string&, const std::string&) {}};
                         return Alone(new PortDialog(lang, rig.comPort, rig.handshaking, services));
                     }});
    cases.push_back({"password", [](Rig& rig, Language lang) {
                         // Latin-1 maps each byte value to one character and back, so any password
                         // bytes survive the round trip. The size is passed along so that a zero
                         // byte does not end the text early.
                         RecordTextCodec codec{
                             [](const std::string& b) { return QString::fromLatin1(b.data(), static_cast<int>(b.size())); },
                             [](const QString& t) { return t.toLatin1().toStdString(); }};
                         return Alone(new PasswordDialog(lang, rig.password, codec));
                     }});
    cases.push_back({"test data", [](Rig& rig, Language lang) {
                         // No file is touched: the first two functions return an empty optional,
                         // the next two report success and leave the block as it is, and the last
                         // gives an empty text.
                         TestDataServices services{
                             [](const std::string&) { return std::optional<std::string>(); },
                             [](const std::string&, const std::string&) { return std::optional<std::string>(); },
                             [](const std::string&, TestDataBlock&) { return true; },
                             [](const std::string&, const TestDataBlock&) { return true; },
                             [](const std::string&) { return std::string(); }};
                         return Alone(new TestDataWindow(lang, rig.testData, "radio.dat", rig.prompter, services));
                     }});
    cases.push_back({"language", [](Rig& rig, Language lang) {
                         // The dialog is handed only the state, not a language, so the language
                         // has to be in the state before the dialog is constructed.
                         rig.state.setLanguage(lang);
                         return Alone(new LanguageDialog(rig.state));
                     }});
    cases.push_back({"model", [](Rig& rig, Language lang) {
                         rig.state.setLanguage(lang);
                         // The state's document is not filled by DocumentIn, so the band text is
                         // set by hand before the dialog is built.
                         rig.state.doc.gBandStr = test::k400.text;
                         return Alone(new ModelInfoDialog(rig.state, rig.prompter));
                     }});
    cases.push_back({"about", [](Rig& rig, Language lang) {
                         return Alone(new AboutDialog(lang, rig.prompter));
                     }});
    for (int op : {1, 2})
        cases.push_back({"progress " + std::to_string(op), [op](Rig& rig, Language lang) {
                             auto* w = new ProgressWindow(lang, op);
                             // The work given to runModal transfers nothing: it unloads the window
                             // and returns true. The percentage is set to 100 afterwards, and only
                             // then does Alone take ownership of the pointer.
                             w->runModal(rig.prompter, [w] { w->Unload(); return true; }, [] {});
                             w->ShowPercent(100);
                             return Alone(w);
                         }});
    return cases;
}

}  // namespace tmk::test
