// Writes the data files that ship beside the program into a folder:
//   Init/RN572_<band>.dat  the default document of each band (0 to 4); the
//                          file of band 4 is also the template that every
//                          other model and band starts from
//   dec.tbl                the standard DCS code list
// Every file comes from the program's own built-in defaults.
#include <cstdio>
#include <string>

#include "channels/band476.h"
#include "channels/dec_tbl.h"
#include "data/band_rules.h"
#include "data/band_table.h"
#include "data/dat_layout.h"
#include "platform/folders.h"
#include "platform/record_file.h"
#include "shell/newdoc/new_document.h"

namespace {

// Any message during generation is a fault of the defaults: report it and fail.
class FailingPrompter : public tmk::Prompter {
public:
    bool shown = false;
    tmk::PromptAnswer ask(const std::string& text, tmk::PromptButtons, tmk::PromptIcon,
                          const std::string&) override {
        std::fprintf(stderr, "initgen: unexpected message: %s\n", text.c_str());
        shown = true;
        return tmk::PromptAnswer::OK;
    }
};

// The default document of one band.
tmk::RadioDataRec BandDefaults(int16_t band, FailingPrompter& prompter) {
    tmk::Document doc;
    doc.gBandStr = tmk::GetBandStr(band);
    tmk::GetBandLimit(doc);
    tmk::RadioInfoRec info;
    const tmk::Folders none("/nonexistent-program-folder", "/nonexistent-settings-folder");
    tmk::NewDocEnv env{doc, info, prompter, tmk::Language::English, none, nullptr,
                       tmk::CalendarDate{}, {}, {}};
    tmk::NewData(env);
    if (band == tmk::kBand476Index) {
        // The band's fixed plan of 80 channels, fixed up as every load does.
        doc.gRadioData.CHCount = 0;
        tmk::ChannelContext ctx{doc, prompter, tmk::Language::English, nullptr};
        tmk::AddBand476Plan(ctx);
        tmk::Apply476BandRules(doc);
    }
    tmk::DataToFileBuf(doc);
    return doc.gRadioDataFile;
}

bool Write(const std::string& path, const tmk::Bytes& bytes) {
    if (tmk::WriteWholeFile(path, bytes)) return true;
    std::fprintf(stderr, "initgen: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: initgen <output folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    if (!tmk::MakeFolders(out + "/Init", 0755)) {
        std::fprintf(stderr, "initgen: cannot create %s/Init\n", out.c_str());
        return 1;
    }
    FailingPrompter prompter;
    bool ok = true;
    for (int16_t band = 0; band < tmk::kBandCount; ++band) {
        const std::string name = out + "/Init/RN572_" + std::to_string(band) + ".dat";
        ok = Write(name, tmk::EncodeDataFile(BandDefaults(band, prompter))) && ok;
    }
    const tmk::DecTblBytes dec = tmk::MakeDecTbl();
    ok = Write(out + "/dec.tbl", tmk::Bytes(dec.begin(), dec.end())) && ok;
    return ok && !prompter.shown ? 0 : 1;
}
