#include "data/data_file.h"

#include <optional>

#include "data/band_rules.h"
#include "data/channel_lookup.h"
#include "data/dat_layout.h"
#include "data/model_record.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/record_file.h"
#include "lang/messages.h"

namespace tmk {

namespace {

void Tell(DataFileEnv& env, const LangText& text) {
    env.prompter.ask(text(env.language), PromptButtons::OK);
}

// The record of a data file whose length was checked. A damaged channel count
// is brought into 0..128 so that no later loop over the table runs past it.
std::optional<RadioDataRec> ReadDataRecord(const std::string& path) {
    const auto bytes = ReadRecord(path, kDataFileSize, Missing::Fail, RecordOf::Document);
    if (!bytes) return std::nullopt;
    RadioDataRec data = DecodeDataFile(*bytes);
    data.CHCount = static_cast<int16_t>(ValidCHCount(data));
    return data;
}

// Writes the saved copy to gFileName and, in factory mode, its test data to
// the companion file: both or neither. The companion must be writable before
// the data file is replaced, and a companion whose write fails after all
// (a full disk) puts the data file back as it was.
bool WriteDocumentFiles(DataFileEnv& env) {
    const Document& doc = env.doc;
    const Bytes record = EncodeDataFile(doc.gRadioDataFile);
    if (!doc.gTestMode || !env.testData) return WriteRecord(doc.gFileName, record, RecordOf::Document);
    if (!env.testData->MaySaveTestDataFile(doc.gFileName)) return false;
    const auto before = KeepFileBefore(doc.gFileName, record.size());
    if (!before || !WriteRecord(doc.gFileName, record, RecordOf::Document)) return false;
    if (env.testData->SaveTestDataFile(doc.gFileName, doc.gTestDataFile)) return true;
    PutFileBack(doc.gFileName, *before);
    return false;
}

}  // namespace

void DataToFileBuf(Document& doc) {
    if (doc.gTestMode) doc.gTestDataFile = doc.gTestData;
    StoreModelRecord(doc, doc.gRadioData.Model);
    doc.gRadioDataFile = doc.gRadioData;
}

void FileBufToData(Document& doc) {
    if (doc.gTestMode) doc.gTestData = doc.gTestDataFile;
    doc.gRadioData = doc.gRadioDataFile;
    SetModelFromFile(doc, doc.gRadioData.Model);
}

std::string BandCentreText(const Document& doc) {
    return Format0_00000((doc.gBandLow + doc.gBandHigh) / 2);
}

bool OpenDataFile(DataFileEnv& env, const std::string& path) {
    Document& doc = env.doc;
    const auto length = FileLength(path);
    if (length && *length < kDataFileSize) {
        Tell(env, msg::gMsgFileVersion);
        return false;
    }
    const auto record = length ? ReadDataRecord(path) : std::nullopt;
    if (!record) {
        Tell(env, msg::gMsgFileErr);
        return false;
    }
    doc.gRadioDataFile = *record;
    if (doc.gTestMode && env.testData) env.testData->LoadTestDataFile(path, doc.gTestDataFile);
    FileBufToData(doc);
    Apply476BandRules(doc);
    doc.gFileName = path;
    if (env.windows) {
        env.windows->ShowChannelGrid();
        env.windows->SetCaption();
        env.windows->Change_Language();
        env.windows->CascadeChildren();
    }
    doc.gIsNewFile = false;
    return true;
}

bool SaveDataFile(DataFileEnv& env) {
    Document& doc = env.doc;
    const RadioDataRec savedBefore = doc.gRadioDataFile;
    const TestDataBlock testBefore = doc.gTestDataFile;
    DataToFileBuf(doc);
    if (!WriteDocumentFiles(env)) {
        // The saved copy is what it was, so the document stays modified; its
        // untitled flag and the caption stay too.
        doc.gRadioDataFile = savedBefore;
        doc.gTestDataFile = testBefore;
        Tell(env, msg::gMsgFileErr);
        return false;
    }
    doc.gIsNewFile = false;
    if (env.windows) env.windows->SetCaption();
    return true;
}

namespace {

// The record of a default file or the template. A file that is not exactly
// one record long gives "file version error." and nullopt; a missing or
// unreadable one makes the saved copy the working copy and gives nullopt.
std::optional<RadioDataRec> ReadDefaultFile(DataFileEnv& env, const std::string& path) {
    const auto length = FileLength(path);
    if (length && *length != kDataFileSize) {
        Tell(env, msg::gMsgFileVersion);
        return std::nullopt;
    }
    auto record = length ? ReadDataRecord(path) : std::nullopt;
    if (!record) DataToFileBuf(env.doc);
    return record;
}

}  // namespace

void LoadInitDataFile(DataFileEnv& env, const std::string& path) {
    Document& doc = env.doc;
    const auto record = ReadDefaultFile(env, path);
    if (!record) return;
    doc.gRadioDataFile = *record;
    if (doc.gTestMode && env.testData) env.testData->LoadTestDataFile(path, doc.gTestDataFile);
    FileBufToData(doc);
    Apply476BandRules(doc);
}

void LoadTemplateDataFile(DataFileEnv& env, const std::string& path, const SavedVfoBuilder& buildVfo) {
    Document& doc = env.doc;
    const auto record = ReadDefaultFile(env, path);
    if (!record) return;
    doc.gRadioDataFile = *record;
    StoreModelRecord(doc, doc.gRadioDataFile.Model);
    doc.gRadioDataFile.CHCount = 0;
    if (buildVfo) buildVfo(doc, BandCentreText(doc));
    if (doc.gTestMode && env.testData) env.testData->LoadTestDataFile(path, doc.gTestDataFile);
    FileBufToData(doc);
}

}  // namespace tmk
