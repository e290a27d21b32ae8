/*
 * Decides whether a document's working record still matches its saved record, stopping at the
 * first difference. IsDataSame pairs up the channels first, then walks through the remaining
 * groups of settings, handing the larger ones to the file-local helpers. Those helpers compare
 * most texts by their trimmed form, so a change of padding alone does not count as an edit.
 * Neither copy is altered.
 */
#include "data/data_compare.h"

#include "data/channel_lookup.h"

namespace tmk {

namespace {

// A field never assigned holds NULs and a cleared one holds spaces; both trim to "" and so compare
// equal, which a byte comparison would deny.
template <std::size_t N>
bool SameTrimmed(const FixedText<N>& a, const FixedText<N>& b) {
    return TrimNullStr(a) == TrimNullStr(b);
}

// Lists the members by hand because the record's own == compares text bytes. A member added to
// CHInfoRec must be added here too, or edits to it go unnoticed.
bool SameChannel(const CHInfoRec& a, const CHInfoRec& b) {
    return SameTrimmed(a.CHName, b.CHName) && SameTrimmed(a.IDCode, b.IDCode) &&
           SameTrimmed(a.RxFre, b.RxFre) && SameTrimmed(a.Offset, b.Offset) && a.No == b.No &&
           a.InUse == b.InUse && a.Reserved1 == b.Reserved1 && a.Reserved2 == b.Reserved2 &&
           a.DecCode == b.DecCode && a.EncCode == b.EncCode && a.ScanAdd == b.ScanAdd &&
           a.PTTID == b.PTTID && a.Spacing == b.Spacing && a.TalkAround == b.TalkAround &&
           a.Reverse == b.Reverse && a.TxPower == b.TxPower && a.BusyLock == b.BusyLock &&
           a.OptSignal == b.OptSignal && a.AutodialMem == b.AutodialMem && a.Duplex == b.Duplex &&
           a.Whisper == b.Whisper && a.SigRelation == b.SigRelation && a.TxInhibit == b.TxInhibit &&
           a.Scramble == b.Scramble && a.Compander == b.Compander && a.IDCodeLen == b.IDCodeLen;
}

// Leaves out the autodial memories, which IsDataSame compares in its own loop.
bool SameDTMFSettings(const DTMFRec& a, const DTMFRec& b) {
    return a.Speed == b.Speed && a.FirstDigitTime == b.FirstDigitTime &&
           a.FirstDigitDelay == b.FirstDigitDelay && a.StarHashTone == b.StarHashTone &&
           a.DCodeAssign == b.DCodeAssign && a.SideTone == b.SideTone && a.DecodeType == b.DecodeType &&
           a.DecodeResponse == b.DecodeResponse && a.AutoAnswer == b.AutoAnswer &&
           a.IntervalChar == b.IntervalChar && a.GroupCode == b.GroupCode &&
           a.AutoResetTimer == b.AutoResetTimer && SameTrimmed(a.BOTCode.Code, b.BOTCode.Code) &&
           SameTrimmed(a.EOTCode.Code, b.EOTCode.Code) && SameTrimmed(a.StunCode.Code, b.StunCode.Code) &&
           SameTrimmed(a.KillCode.Code, b.KillCode.Code);
}

bool SameOptFeat(const OptFeatRec& a, const OptFeatRec& b) {
    if (!SameTrimmed(a.StartDisplayChar, b.StartDisplayChar)) return false;
    OptFeatRec x = a, y = b;  // every int16 field, the text set aside
    // With both texts blanked, the defaulted == decides on the numbers alone, so a new int16
    // member is covered without a change here.
    x.StartDisplayChar = y.StartDisplayChar = FixedText<6>();
    return x == y;
}

bool SameFM(const RadioFMRec& a, const RadioFMRec& b) {
    if (!SameTrimmed(a.ScanFre, b.ScanFre) || a.WorkCH != b.WorkCH || a.SecondCH != b.SecondCH ||
        a.UseRadio != b.UseRadio || a.Mode != b.Mode)
        return false;
    for (std::size_t i = 0; i < a.FMCH.size(); ++i)
        if (!SameTrimmed(a.FMCH[i], b.FMCH[i])) return false;
    return true;
}

}  // namespace

bool IsDataSame(const Document& doc) {
    const RadioDataRec& work = doc.gRadioData;
    const RadioDataRec& saved = doc.gRadioDataFile;
    // Once the counts are equal, one loop bound serves both tables.
    if (work.CHCount != saved.CHCount) return false;
    const int count = ValidCHCount(saved);
    for (int i = 0; i < count; ++i) {
        const CHInfoRec* w = &work.CH[static_cast<std::size_t>(i)];
        const CHInfoRec& s = saved.CH[static_cast<std::size_t>(i)];
        if (w->No != s.No) {
            // FindChIndex counts positions from 1 and gives 0 for a number not found. If saved
            // channel 5 is third in the working table, it returns 3 and the record is CH[2].
            const int16_t at = FindChIndex(work, s.No);
            if (at == 0) return false;
            w = &work.CH[static_cast<std::size_t>(at - 1)];
        }
        if (!SameChannel(*w, s)) return false;
    }
    for (std::size_t m = 0; m < work.DTMF.AutodialMemory.size(); ++m)
        if (!SameTrimmed(work.DTMF.AutodialMemory[m].Code, saved.DTMF.AutodialMemory[m].Code)) return false;
    if (work.Model.ModelCode != saved.Model.ModelCode || work.Model.BandIndex != saved.Model.BandIndex)
        return false;
    if (work.EmbMsg.Line1 != saved.EmbMsg.Line1 || work.EmbMsg.Line2 != saved.EmbMsg.Line2) return false;
    if (!SameDTMFSettings(work.DTMF, saved.DTMF)) return false;
    if (!(work.KeyAssign == saved.KeyAssign)) return false;
    if (!SameOptFeat(work.OptFeat, saved.OptFeat)) return false;
    if (!SameChannel(work.VFO, saved.VFO)) return false;
    if (!SameFM(work.FM, saved.FM)) return false;
    if (doc.gTestMode && doc.gTestData != doc.gTestDataFile) return false;
    return true;
}

}  // namespace tmk
