/*
 * Runs the preparations for a radio read or write and starts the progress step only when they
 * succeed. Both abort a running session first and share the port test and the question; the write
 * also checks the data before touching the port and builds its image after the question.
 */
#include "shell/radio/radio_steps.h"

#include "comm/image_build.h"
#include "comm/write_check.h"
#include "lang/messages.h"

namespace tmk {

namespace {

// Steps shared by the read and the write: the port opened once as a test and
// closed again, the question, the image cleared.
bool TestPortAndAsk(RadioSession& session, int16_t commType, const LangText& question) {
    if (!session.TestPort(commType)) return false;
    if (session.context().prompter.ask(question(session.lang()), PromptButtons::OKCancel, PromptIcon::Question) !=
        PromptAnswer::OK) {
        // Reached after a successful port test, so the command is cancelled rather than just left.
        session.CancelCommand();
        return false;
    }
    ClearRadioImage(session.gRadioImage());
    return true;
}

}  // namespace

void ReadFromRadio(RadioSession& session) {
    session.Abort();
    session.context().host.closeAllChildWindows();
    if (!TestPortAndAsk(session, kCommRead, msg::gMsgReadAsk)) return;
    session.RunProgress();
}

void WriteToRadio(RadioSession& session) {
    session.Abort();
    const SessionContext& ctx = session.context();
    const Language lang = session.lang();
    const RadioDataRec& data = ctx.doc.gRadioData;
    if (data.CHCount < 1) {
        ctx.prompter.ask(msg::gMsgNoChannel(lang), PromptButtons::OK, PromptIcon::None);
        return;
    }
    if (const auto problem = ValidateForWrite(data)) {
        ctx.prompter.ask(WriteProblemMessage(*problem, lang), PromptButtons::OK, PromptIcon::Warning);
        return;
    }
    if (!TestPortAndAsk(session, kCommWrite, msg::gMsgWriteAsk)) return;
    // Has to follow TestPortAndAsk, which clears the same image; built earlier, the data would be
    // wiped before the transfer.
    BuildRadioImage(ctx.doc, session.gRadioImage());
    session.RunProgress();
}

}  // namespace tmk
