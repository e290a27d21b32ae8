#include "shell/document_commands.h"

#include "lang/messages.h"
#include "data/text_helpers.h"

namespace tmk {

FileFilter DocumentCommands::DataFileFilter() const {
    return {msg::gCapDataFile(language_) + " (*.dat)", "*.dat"};
}

void DocumentCommands::New() {
    if (prompter_.ask(msg::gMsgClearAll(language_), PromptButtons::OKCancel,
                      PromptIcon::Warning) == PromptAnswer::OK)
        host_.LoadNewDoc(true);
}

void DocumentCommands::NewWithoutQuestion() { host_.LoadNewDoc(true); }

void DocumentCommands::Open() {
    if (!OfferSave()) return;
    OpenDocument();
}

bool DocumentCommands::OfferSave() {
    // A change the user made in an open editor counts; an editor the user
    // left alone changes nothing.
    host_.commitUserEdits();
    if (!host_.IsDataChanged()) return true;
    const PromptAnswer a =
        prompter_.ask(msg::gMsgSaveAsk(language_), PromptButtons::YesNoCancel, PromptIcon::Warning);
    if (a == PromptAnswer::Cancel) return false;
    if (a == PromptAnswer::No) return true;
    // An untitled document is saved under a name the user chooses; a save
    // that fails or is cancelled keeps the document.
    return doc_.gIsNewFile ? SaveAs() : SaveDocument();
}

void DocumentCommands::OpenDocument() {
    const auto path = dialogs_.openFile(DataFileFilter());
    if (!path) return;
    host_.CloseCurAllWindows();
    // A file that cannot be opened leaves the document, its name included, as
    // it was, and the next dialog starts where this one did.
    dialogs_.rememberIf(host_.OpenDataFile(*path), *path);
}

bool DocumentCommands::Save() {
    if (doc_.gIsNewFile) return SaveAs();
    // The user's edit is stored before the question, so its own message (a
    // frequency out of the band) never stands behind the question.
    host_.commitUserEdits();
    const std::string question = "\"" + GetFileTitle(doc_.gFileName) + "\"" +
                                 msg::gMsgOverwrite(language_);
    if (prompter_.ask(question, PromptButtons::OKCancel, PromptIcon::Question) !=
        PromptAnswer::OK)
        return false;
    return SaveDocument();
}

bool DocumentCommands::SaveAs() {
    host_.commitUserEdits();  // before the dialog, as before Save's question
    // The dialog asks before it replaces another existing file; the
    // document's own file has its question on File > Save, and an untitled
    // document has no file of its own.
    const auto path = dialogs_.saveFile(doc_.gFileName, DataFileFilter(),
                                        ReplaceQuestion::AllBut(doc_.gIsNewFile ? std::string() : doc_.gFileName));
    if (!path) return false;
    const std::string previous = doc_.gFileName;
    doc_.gFileName = *path;
    if (dialogs_.rememberIf(SaveDocument(), *path)) return true;
    // A save that failed leaves the document under the name it had, and the
    // next dialog starts where this one did.
    doc_.gFileName = previous;
    return false;
}

bool DocumentCommands::SaveDocument() {
    host_.commitUserEdits();
    return host_.SaveDataFile();
}

void DocumentCommands::Exit() { host_.CloseMainWindow(); }

}  // namespace tmk
