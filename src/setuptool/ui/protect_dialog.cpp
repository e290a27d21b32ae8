/*
 * Builds the protect dialog, runs it and hands back what was entered. Text arrives as code-page
 * bytes, is shown as UTF-8 through BoxText, and goes back to bytes through BoxBytes when the
 * entries are read. Both ways must use the same code page, which is why the dialog keeps it. The
 * show method at the end wraps one whole run, from construction to result.
 */
#include "setuptool/ui/protect_dialog.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "setuptool/setup_texts.h"
#include "setuptool/text_rules.h"
#include "widgets/typed_text_filter.h"
#include "widgets/window_frames.h"

namespace tmk::setuptool {

namespace {
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Takes twips, like the window size, and converts each value to pixels.
void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}
}  // namespace

ProtectPassWordDialog::ProtectPassWordDialog(const ProtectEntry& initial, Language lang, CodePage page, QWidget* parent)
    : QDialog(parent, kDialogFrame), page_(page) {
    setObjectName("FrmProtectPassWord");
    setWindowTitle(Q(gCapProtect(lang)));
    setFont(QFont("Arial", 9));
    setFixedSize(Twips(4680), Twips(3735));
    setModal(true);

    auto* qLabel = new QLabel(Q(gCapQuestion(lang)), this);
    qLabel->setObjectName("Label1_0");
    Place(qLabel, 840, 240, 360, 225);
    question_ = new QLineEdit(this);
    question_->setObjectName("Text1_0");
    // A "?" cannot be typed or pasted in the question; a blank or "?" not in
    // the answer. Each takes as much as its field of the radio holds.
    TypedTextFilter::Install(
        question_, [page](char32_t c) { return QuestionCharAllowed(c, page); },
        InfoFieldOf(InfoField::ProtectQuestion).len, page);
    Place(question_, 1320, 240, 2535, 285);
    auto* aLabel = new QLabel(Q(gCapAnswer(lang)), this);
    aLabel->setObjectName("Label1_1");
    Place(aLabel, 840, 600, 360, 225);
    answer_ = new QLineEdit(this);
    answer_->setObjectName("Text1_1");
    // Only the display is masked; entered() still reads the real text.
    answer_->setEchoMode(QLineEdit::Password);
    // The check copies page, because it runs on later typing, when a reference to the
    // constructor's parameter would dangle.
    TypedTextFilter::Install(
        answer_, [page](char32_t c) { return AnswerCharAllowed(c, page); }, InfoFieldOf(InfoField::ProtectAnswer).len,
        page);
    Place(answer_, 1320, 600, 2535, 285);
    // Replaces the 360 by 225 size given above with the size of the caption, which differs by
    // language; the position stays.
    for (QLabel* l : {qLabel, aLabel}) l->adjustSize();

    auto* note = new QPlainTextEdit(this);
    note->setObjectName("Text2");
    note->setPlainText(Q(gCapProtectNote(lang)).replace("\r\n", "\n"));
    note->setReadOnly(true);
    // Disabled as well as read-only, so the note cannot take the focus.
    note->setEnabled(false);
    Place(note, 240, 960, 4335, 1695);

    auto* ok = new QPushButton(Q(gCapOK(lang)), this);
    ok->setObjectName("Command1_0");
    // Enter pressed in either box acts as OK.
    ok->setDefault(true);
    Place(ok, 960, 3000, 1335, 375);
    auto* cancel = new QPushButton(Q(gCapCancel(lang)), this);
    cancel->setObjectName("Command1_1");
    Place(cancel, 2520, 3000, 1335, 375);
    // accept and reject end exec() and set the result that show() tests.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The texts it starts with stay as they are (the radio's question may hold a "?").
    TypedTextFilter::Show(question_, Q(BoxText(initial.question, page)));
    TypedTextFilter::Show(answer_, Q(BoxText(initial.answer, page)));
    setTabOrder(question_, answer_);
    setTabOrder(answer_, ok);
    setTabOrder(ok, cancel);
    question_->setFocus();
    FitToText(this);
}

// Reads the live boxes, so it must be called while the dialog exists; it does not check whether OK
// was pressed.
ProtectEntry ProtectPassWordDialog::entered() const {
    return {BoxBytes(TypedTextFilter::Text(question_).toStdString(), page_),
            BoxBytes(TypedTextFilter::Text(answer_).toStdString(), page_)};
}

// The caller can tell a cancelled dialog from an empty entry: Cancel, Esc or closing the window
// gives nullopt, while OK with both boxes empty gives a ProtectEntry of two empty texts.
std::optional<ProtectEntry> QtProtectDialog::show(bool /*newMode*/, const ProtectEntry& initial) {
    ProtectPassWordDialog dialog(initial, lang_, page_);  // shown without an owner
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The entry holds its own strings, so it outlives the local dialog.
    return dialog.entered();
}

}  // namespace tmk::setuptool
