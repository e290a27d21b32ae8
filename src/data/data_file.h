#pragma once
// The *.dat data file of a document, the per-band default files and the
// template, and the whole-record copies between the working and saved copy.
#include <functional>
#include <string>

#include "data/document.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"

namespace tmk {

// What the main window does after a document was opened or saved.
class DocumentWindows {
public:
    virtual ~DocumentWindows() = default;
    virtual void ShowChannelGrid() = 0;   // load and show the channel grid window
    virtual void SetCaption() = 0;        // the main window's caption for gFileName
    virtual void Change_Language() = 0;   // captions and tree follow the band
    virtual void CascadeChildren() = 0;
};

// The test-data companion file (*.ted) of a data file, used in factory test mode.
class TestDataFiles {
public:
    virtual ~TestDataFiles() = default;
    // Reads the companion of the data file into the buffer; a missing file
    // leaves the buffer as it was.
    virtual void LoadTestDataFile(const std::string& dataPath, TestDataBlock& buffer) = 0;
    // Whether the companion of the data file may be written, asked without
    // writing it.
    virtual bool MaySaveTestDataFile(const std::string& dataPath) = 0;
    // Writes the buffer to the companion of the data file; false on failure.
    virtual bool SaveTestDataFile(const std::string& dataPath, const TestDataBlock& buffer) = 0;
};

// Everything the file operations act on and report through.
struct DataFileEnv {
    Document& doc;
    Prompter& prompter;
    Language language = Language::English;
    DocumentWindows* windows = nullptr;  // none before the main window exists
    TestDataFiles* testData = nullptr;   // needed in factory test mode only
};

// gRadioDataFile := gRadioData with the current model and band stored (and
// in test mode gTestDataFile := gTestData).
void DataToFileBuf(Document& doc);
// gRadioData := gRadioDataFile (and gTestData := gTestDataFile in test
// mode); the document's model and band become those stored in the record.
void FileBufToData(Document& doc);

// Opens the data file `path` as the document. On success both copies hold
// the file's record, gFileName is the path, gIsNewFile is false and the main
// window shows the channel grid. A file shorter than a record gives "file
// version error."; a missing or unreadable file "file error.". On failure
// nothing of the document changes, not even its file name.
bool OpenDataFile(DataFileEnv& env, const std::string& path);

// Saves the working copy to gFileName (in factory test mode with its test
// data in the companion file); a longer old file keeps its bytes after the
// record. The file's own permission decides: a file the user may not write
// is never replaced. On failure (also midway: disk full, file-size limit)
// the old file stays as it was, "file error." is shown and the saved copy
// keeps its former content, so the document stays modified; gIsNewFile and
// the caption stay as they were. In factory test mode the data file and its
// companion are saved together or not at all: a companion that cannot be
// written fails the save before the data file is touched, and one whose
// write fails after all puts the data file back as it was (or removes the
// one the save created).
bool SaveDataFile(DataFileEnv& env);

// Loads a per-band default file: both copies become its record, its model
// and band become the document's, and the band fix-up runs. A file that is
// not exactly one record long gives "file version error." and changes
// nothing; a missing or unreadable one makes the saved copy a copy of the
// working copy, without a message.
void LoadInitDataFile(DataFileEnv& env, const std::string& path);

// Builds the saved copy's VFO at the given centre frequency text.
using SavedVfoBuilder = std::function<void(Document& doc, const std::string& centre)>;

// Loads the template: its record with the current model and band stored into
// it, no channels, and a new VFO at the centre of the current band. Length
// and missing-file cases as LoadInitDataFile.
void LoadTemplateDataFile(DataFileEnv& env, const std::string& path, const SavedVfoBuilder& buildVfo);

// The centre of the document's band as "#0.00000".
std::string BandCentreText(const Document& doc);

}  // namespace tmk
