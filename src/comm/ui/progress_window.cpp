/*
 * Shows the progress of a radio transfer as a bar and a percentage, and ties the window's life to
 * the session. runModal() prepares the texts, starts the link through a callback and then blocks
 * in exec() until Unload() ends the modal loop. The flag unloaded_ is shared by Unload(),
 * runModal() and closeEvent(): it records that the session has ended, and until then the window
 * refuses to close.
 */
#include "comm/ui/progress_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "comm/ui/comm_captions.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "widgets/window_frames.h"

namespace tmk {

ProgressWindow::ProgressWindow(Language language, int commType, QWidget* parent)
    : QDialog(parent, kTitleOnlyFrame),
      language_(language),
      commType_(commType) {
    setObjectName("FrmProgress");
    setModal(true);
    QFont font("Arial");
    font.setPointSize(9);
    setFont(font);
    setFixedSize(Twips(4860), Twips(1410));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(Twips(120), Twips(240), Twips(4695), Twips(495));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->move(Twips(1680), Twips(960));
    Label2 = new QLabel("0%", this);
    Label2->setObjectName("Label2");
    Label2->move(Twips(2880), Twips(960));
    Label2->adjustSize();
}

void ProgressWindow::ChangShowByLanguage() {
    // An operation other than 1 or 2 falls back to entry 0, the empty title, so the index stays
    // inside the three-entry table.
    const int op = commType_ == 1 || commType_ == 2 ? commType_ : 0;
    setWindowTitle(QString::fromStdString(gCapProgressTitle[op](language_)));
    Label1->setText(QString::fromStdString(gCapProgressLabel(language_)));
    Label1->adjustSize();
}

// Needs Label1's final width, so it must run after ChangShowByLanguage() has set and measured the
// text.
void ProgressWindow::justSize() {
    // Label1 ends 10 twips before Label2.
    Label1->move(Label2->x() - Label1->width() - Twips(10), Label1->y());
}

void ProgressWindow::runModal(Prompter& prompter, const std::function<bool()>& startLink,
                              const std::function<void()>& linkFailed) {
    ChangShowByLanguage();
    justSize();
    FitToText(this);
    Reset();
    if (!startLink()) {
        prompter.tell("ProgressForm_LoadError");
        linkFailed();
        if (!unloaded_) Unload();
        return;
    }
    // Without this return exec() would open the window and block, as the earlier done() had no
    // running loop to end.
    if (unloaded_) return;  // the session ended before the window showed
    exec();
}

void ProgressWindow::SetProgressValue(int rValue) {
    // QProgressBar ignores a value outside its range, so 104 would leave the bar where it was;
    // clamped, it fills to 100.
    ProgressBar1->setValue(std::clamp(rValue, 0, 100));
}

void ProgressWindow::ShowPercent(int percent) {
    SetProgressValue(percent);
    Label2->setText(QString::number(percent) + "%");
    Label2->adjustSize();
}

void ProgressWindow::Reset() { ShowPercent(0); }

void ProgressWindow::Unload() {
    // Set before done(), so that a close event arriving from here on is accepted.
    unloaded_ = true;
    done(QDialog::Accepted);
}

int ProgressWindow::barValue() const { return ProgressBar1->value(); }
QString ProgressWindow::percentText() const { return Label2->text(); }
QString ProgressWindow::labelText() const { return Label1->text(); }

void ProgressWindow::reject() {}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    if (unloaded_)
        event->accept();
    else
        event->ignore();
}

}  // namespace tmk
