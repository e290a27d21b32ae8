/*
 * Copies a radio information record into plain strings for display, leaving the record unchanged.
 * The model code and the band index are replaced by their names.
 */
#include "settings/radio_info_texts.h"

#include "data/model_record.h"
#include "data/band_table.h"
#include "data/fixed_text.h"
#include "data/list_helpers.h"

namespace tmk {

RadioInfoTexts GetRadioInfoTexts(const RadioInfoRec& info) {
    RadioInfoTexts t;
    t.Text1[0] = TrimNullStr(info.AreaCode);
    t.Text1[1] = TrimNullStr(info.SerialNo);
    t.Text1[2] = TrimNullStr(info.ProductDate);
    t.Text1[3] = TrimNullStr(info.MaintainDate);
    t.Text1[4] = TrimNullStr(info.MaintainNote);
    t.Text1[5] = info.Version;
    t.Text1[6] = TrimNullStr(info.MakeCode);
    t.Text1[7] = TrimNullStr(info.UserCode);
    t.Text1[8] = TrimNullStr(info.DealerCode);
    t.Text1[9] = TrimNullStr(info.StockDate);
    t.Text1[10] = TrimNullStr(info.SellDate);
    t.Text1[11] = TrimNullStr(info.Seller);
    t.model = GetModelName(info.ModelCode);
    // The constant band table is copied into a ListItems here because GetComboItem looks the index
    // up in such a list.
    t.band = GetComboItem(ListItems(kBandTexts.begin(), kBandTexts.end()), info.BandIndex);
    return t;
}

}  // namespace tmk
