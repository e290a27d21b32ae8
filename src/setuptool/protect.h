#pragma once
// The protect question and answer: the dialog's inputs and results, the
// decision whether a changed programming password may be written, and the
// encoder of password, question and answer into the information image.
#include <optional>
#include <string>

#include "platform/prompter.h"
#include "setuptool/radio_info.h"
#include "lang/lang_text.h"

namespace tmk::setuptool {

struct ProtectEntry {
    std::string question;
    std::string answer;
};

// The dialog FrmProtectPassWord: shown modally with the texts it starts
// with; the entered texts on OK, nothing on Cancel or close.
class ProtectDialog {
public:
    virtual ~ProtectDialog() = default;
    virtual std::optional<ProtectEntry> show(bool newMode, const ProtectEntry& initial) = 0;
};

// Where the last entered question and answer are remembered.
class ProtectMemory {
public:
    virtual ~ProtectMemory() = default;
    virtual void save(const std::string& question, const std::string& answer) = 0;
};

struct ProtectUi {
    ProtectDialog& dialog;
    ProtectMemory& memory;
    Prompter& prompter;
    Language lang;
};

// Opens the dialog (new mode: the entered question and answer; answer mode:
// the radio's question and the entered answer); on OK stores the entries,
// each with the whole characters (of the code page) that fit its field.
bool OpenProtectDialog(bool newMode, ProtectData& p, ProtectDialog& dialog, CodePage page);

bool NewProtectPassword(ProtectData& p, ProtectUi& ui);
bool SetProtectPassword(ProtectData& p, ProtectUi& ui);
bool CheckProtect(ProtectData& p, RadioInfoRec& rec, ProtectUi& ui);
// The protect step of a write: CheckProtect, perhaps a new question and
// answer, then PutProtectToImage. Returns whether a new question and answer
// replaced the radio's.
bool RunProtectStep(ProtectData& p, RadioInfoRec& rec, InfoImage& image, ProtectUi& ui);
void PutProtectToImage(const RadioInfoRec& rec, const ProtectData& p, InfoImage& image);
// Command7_Click: answers the radio's question ahead of a write; returns
// whether the button stays shown.
bool ProtectButtonClick(ProtectData& p, ProtectUi& ui);

}  // namespace tmk::setuptool
