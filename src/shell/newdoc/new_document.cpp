/*
 * Builds a new untitled document in layers. NewData first resets the session, then fills the
 * channel, settings, radio information and FM records with fixed values, and last lets
 * LoadInitDefaults load a data file over them. That file is chosen by the document's model code
 * and band, with one shared template as the fallback, so both must be set before NewData runs. The
 * callbacks in NewDocEnv are optional; an empty one is skipped.
 */
#include "shell/newdoc/new_document.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "channels/channel_table.h"
#include "data/band_table.h"
#include "data/model_record.h"
#include "platform/record_file.h"
#include "settings/fleet_sig.h"
#include "data/scan_info.h"

namespace tmk {

namespace {

// The remainder keeps the text to two digits: 7 gives "07", 123 gives "23".
std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n % 100);
    return buf;
}

DataFileEnv FileEnv(NewDocEnv& env) {
    return DataFileEnv{env.doc, env.prompter, env.language, nullptr, env.testData};
}

ChannelContext ChannelEnv(NewDocEnv& env) {
    return ChannelContext{env.doc, env.prompter, env.language, nullptr};
}

}  // namespace

CalendarDate SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CalendarDate d;
    // std::tm counts years from 1900 and months from 0, so 124 and 2 become 2024 and 3.
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    d.shortDate = buf;
    return d;
}

void InitCHData(NewDocEnv& env) {
    // Runs before the count drops to 0, so the channel windows' shared state is reset before the
    // table changes.
    if (env.resetChannelViews) env.resetChannelViews();
    env.doc.gRadioData.CHCount = 0;
    // Taken from the document's current band, so a band change has to be stored before this runs;
    // both AddChRefresh calls get the same text.
    const std::string centre = BandCentreText(env.doc);
    ChannelContext ctx = ChannelEnv(env);
    AddChRefresh(ctx, 0, centre);
    AddChRefresh(ctx, 1, centre);
}

void InitOptFeat(RadioDataRec& data) {
    OptFeatRec& o = data.OptFeat;
    o.RxStep = 0;
    o.PriorityCH = 0;
    o.VoicePrompt = 1;
    o.CallResponse = 0;
    o.SquelchLevel = 4;
    o.BatterySave = 0;
    o.Beep = 0;
    o.CHShowType = 0;
    o.CancelOperation = 1;
    o.VOXOn = 0;
    o.VOXLevel = 0;
    o.VOXDelay = 30;
    o.VOXProceedTone = 1;
    o.BacklightColor = 0;
    o.Backlight = 0;
    o.EliminateSqTail = 0;
    o.TOT = 0;
    o.TOTWarning = 0;
    o.TOTRepressKey = 0;
    o.TOTReset = 0;
    o.InhibitInit = 0;
    o.StartDisplay = 0;
    o.WorkMode = 0;
    o.TailEliminator = 2;
    o.AlertUnlocked = 0;
    o.KeyLocked = 0;
    o.ScanDwell = 0;
    o.OffsetStep = 0;
    o.BandExtension = 1;
    o.CHLocked = 0;
    o.TBSTFre = 0;
    o.WorkCH = 1;
    o.AutodialMem = 1;
    o.ResetAllowed = 0;
    o.StartDisplayChar = "Hello";
}

void InitKeyAssign(RadioDataRec& data) {
    data.KeyAssign.PF1Long = 1;
    data.KeyAssign.PF2 = 0;
    data.KeyAssign.PF1Short = 4;
}

void InitDTMF(RadioDataRec& data) {
    DTMFRec& d = data.DTMF;
    d.Speed = 20;
    d.FirstDigitTime = 0;
    d.FirstDigitDelay = 20;
    d.StarHashTone = 0;
    d.DCodeAssign = 0;
    d.SideTone = 1;
    d.DecodeType = 0;
    d.DecodeResponse = 0;
    d.AutoAnswer = 0;
    d.IntervalChar = 15;
    d.GroupCode = 0;
    d.AutoResetTimer = 10;
    for (DTMFCodeRec* code : {&d.BOTCode, &d.EOTCode, &d.StunCode, &d.KillCode}) {
        code->Len = 0;
        code->Code = "";
    }
    for (DTMFCodeRec& memory : d.AutodialMemory) {
        memory.Len = 0;
        memory.Code = "";
    }
}

void InitEmbMsg(RadioDataRec& data) {
    data.EmbMsg.Line1.assignWithNul("");
    data.EmbMsg.Line2.assignWithNul("");
}

void InitSettingsRecords(RadioDataRec& data) {
    InitOptFeat(data);
    InitKeyAssign(data);
    InitScanInfo(data);
    InitDTMF(data);
    InitFleetSig(data);
    InitEmbMsg(data);
}

void InitRadioFM(RadioDataRec& data) {
    RadioFMRec& fm = data.FM;
    fm.FMCH[0] = "88.80";
    // Starts at 1 so that the first entry keeps 88.80.
    for (std::size_t i = 1; i < fm.FMCH.size(); ++i) fm.FMCH[i].assignWithNul("");
    fm.Mode = 0;
    fm.UseRadio = 0;
    fm.WorkCH = 0;
    fm.SecondCH = 0;
    fm.ScanFre = "88.80";
}

void InitRadioInfo(RadioInfoRec& info, const std::string& modelCode, const CalendarDate& today) {
    char year[8];
    std::snprintf(year, sizeof year, "%04d", today.year % 10000);
    info.BandIndex = 3;
    // The date followed by a fixed eight-digit number, 16 characters in all: 7 March 2024 gives
    // "2024030700000001".
    info.SerialNo = std::string(year) + TwoDigits(today.month) + TwoDigits(today.day) + "00000001";
    info.ProductDate.assignWithNul(today.shortDate);
    info.MaintainDate.assignWithNul(today.shortDate);
    info.StockDate.assignWithNul(today.shortDate);
    info.SellDate.assignWithNul(today.shortDate);
    // Only the month varies, so March gives "03-1-E-1".
    info.MakeCode = TwoDigits(today.month) + "-1-E-1";
    info.UserCode = "001A";
    info.DealerCode.assignWithNul("");
    info.Seller.assignWithNul("");
    info.MaintainNote.assignWithNul("");
    info.Version = "V1.00";
    info.AreaCode = "0595";
    info.ModelCode = modelCode;
}

// Code RN572 with band index 4 gives "Init/RN572_4.dat", the same name as the template. The code
// becomes part of a path, hence the check; an empty result makes LoadInitDefaults take the
// template.
std::string InitFileName(const Document& doc) {
    if (!IsSafeModelCode(doc.gModelCode)) return {};
    return "Init/" + doc.gModelCode + "_" + std::to_string(GetBandIndex(doc.gBandStr)) + ".dat";
}

void LoadInitDefaults(NewDocEnv& env) {
    DataFileEnv fileEnv = FileEnv(env);
    // The default files ship in the program folder; a file of the user's
    // settings folder never stands in for them.
    const std::string own = InitFileName(env.doc);
    if (!own.empty()) {
        const std::string path = env.folders.ProgramPath(own);
        // A missing file leads on to the template below. A file that is found ends the search,
        // whatever LoadInitDataFile makes of its content.
        if (FileLength(path)) {  // an ordinary file of that name
            LoadInitDataFile(fileEnv, path);
            return;
        }
    }
    // Declared outside the callback, which holds it by reference, so it has to live through the
    // load call.
    ChannelContext ctx = ChannelEnv(env);
    LoadTemplateDataFile(fileEnv, env.folders.ProgramPath(kTemplateFile),
                         [&ctx](Document&, const std::string& centre) {
                             InitVFO(ctx, 0, centre, VFOCopy::Saved);
                         });
}

void NewData(NewDocEnv& env) {
    env.doc.gIsNewFile = true;
    env.doc.gFileName = "new.dat";
    if (env.resetSession) env.resetSession();
    InitCHData(env);
    InitSettingsRecords(env.doc.gRadioData);
    InitRadioInfo(env.radioInfo, "RN572", env.today);
    InitRadioFM(env.doc.gRadioData);
    // Comes last, because built-in values written after it would replace what the file supplied.
    LoadInitDefaults(env);
}

}  // namespace tmk
