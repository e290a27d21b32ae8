#pragma once
// The document commands of the main window: New, Open, Save, Save As and
// Exit, with their questions and file dialogs. The window calls one function
// per user action; what the commands need from the window and from the data
// file goes through DocumentHost.
#include "data/document.h"
#include "platform/file_dialogs.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"

namespace tmk {

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // Every open editor window stores the edit the user made in it and not
    // yet stored, and nothing else: one the user never touched changes
    // nothing. Before a save, a write, the batch editor and the question
    // whether to save.
    virtual void commitUserEdits() = 0;
    virtual void CloseCurAllWindows() = 0;
    // Builds a new document and shows it (the main window's LoadNewDoc).
    virtual void LoadNewDoc(bool isNew) = 0;
    // True when the working record differs from the copy last loaded or saved.
    virtual bool IsDataChanged() = 0;
    // Opens the file as the document and refreshes the windows; reports its
    // own failure, changes nothing of the document then, and answers false.
    virtual bool OpenDataFile(const std::string& path) = 0;
    // Writes the document to gFileName and updates the caption; reports its
    // own failure and answers false.
    virtual bool SaveDataFile() = 0;
    // Closes the main window, which ends the program.
    virtual void CloseMainWindow() = 0;
};

class DocumentCommands {
public:
    DocumentCommands(Document& doc, const Language& language, Prompter& prompter,
                     FileDialogs& dialogs, DocumentHost& host)
        : doc_(doc), language_(language), prompter_(prompter), dialogs_(dialogs), host_(host) {}

    // File > New: "All data will be cleared." first.
    void New();
    // The toolbar's New button: a new document at once.
    void NewWithoutQuestion();
    // File > Open and the toolbar's Open button.
    void Open();
    // File > Save and the toolbar's Save button. True when the document was saved.
    bool Save();
    // File > Save As. True when the document was saved.
    bool SaveAs();
    // File > Exit: closes the main window, whose close asks CanClose first.
    void Exit();
    // Before the working data is replaced (Open, a read from the radio) or
    // the program closes: an edit the user made in an open editor is
    // committed, and data the user modified gets the question "File has been
    // modify,save it now?". Yes saves (Save As for an untitled document).
    // True when the command may go on: the data was not modified, was saved,
    // or the user answered No; false after Cancel or a save that was
    // cancelled or failed.
    bool OfferSave();
    // Before the program closes: the question above.
    bool CanClose() { return OfferSave(); }

    // The filter of the Open and Save As dialogs in the current language.
    FileFilter DataFileFilter() const;

private:
    void OpenDocument();
    bool SaveDocument();

    Document& doc_;
    const Language& language_;
    Prompter& prompter_;
    FileDialogs& dialogs_;
    DocumentHost& host_;
};

}  // namespace tmk
