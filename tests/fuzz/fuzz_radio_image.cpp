// TMK27P's parsers of what a radio sends: the identification reply, the
// memory image and the information area, taken as a completed read and an
// information read take them. What a user then does follows: the record is
// checked for a write and, when it passes, built into an image again; that
// image must read back as the record that built it: built again, it gives
// the same bytes.
#include <algorithm>
#include <array>

#include "comm/identity.h"
#include "comm/image_build.h"
#include "comm/image_map.h"
#include "comm/image_parse.h"
#include "settings/radio_info_texts.h"
#include "comm/write_check.h"
#include "data/band_rules.h"
#include "data/document.h"
#include "data/dat_layout.h"
#include "fuzz_support.h"

using namespace tmk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::string identBytes = in.bytes(image::kIdentSize);
    frames::Bytes ident(identBytes.begin(), identBytes.end());
    ident.resize(image::kIdentSize, 0);
    const uint8_t fill = in.byte();
    const std::string body = in.rest();
    RadioImage img;
    img.fill(fill);
    std::copy_n(body.begin(), std::min(body.size(), img.size()), img.begin());

    // A completed read.
    Document doc;
    std::array<int16_t, 6> flags{};
    RadioIdentity id;
    ParseRadioIdent(ident, id, img);
    ParseRadioImage(img, doc.gRadioData, flags);
    AdoptRadioModel(id, doc, doc.gRadioData.Model);
    Apply476BandRules(doc);
    doc.gRadioDataFile = doc.gRadioData;

    // An information read.
    RadioInfoRec info;
    ParseRadioInfo(img, GetVersion(std::string(reinterpret_cast<const char*>(&ident[image::kIdentVersion]),
                                               image::kIdentVersionSize)),
                   info, flags);
    (void)GetRadioInfoTexts(info);

    // A write of what was read: refused with a message, or built.
    if (const auto problem = ValidateForWrite(doc.gRadioData)) {
        FUZZ_CHECK(!WriteProblemMessage(*problem, Language::English).empty());
        FUZZ_CHECK(!WriteProblemMessage(*problem, Language::Chinese).empty());
        return 0;
    }
    RadioImage built{};
    BuildRadioImage(doc.gRadioData, built);
    // The image that goes to the radio reads back as the record that built it.
    RadioDataRec again = doc.gRadioData;
    std::array<int16_t, 6> flags2 = flags;
    ParseRadioImage(built, again, flags2);
    again.Model = doc.gRadioData.Model;
    FUZZ_CHECK(!ValidateForWrite(again));
    RadioImage rebuilt{};
    BuildRadioImage(again, rebuilt);
    FUZZ_CHECK(rebuilt == built);
    return 0;
}
