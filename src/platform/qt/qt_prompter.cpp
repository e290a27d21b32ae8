/*
 * Shows a message box, waits for it to close and turns the button that ended it into the caller's
 * answer. The button set asked for serves twice: it builds the box, and afterwards it decides how
 * a result that matches none of the named buttons is read.
 */
#include "platform/qt/qt_prompter.h"

#include <QMessageBox>
#include <QString>

#include "platform/qt/title_fit.h"

namespace tmk {
namespace {

QMessageBox::StandardButtons toButtons(PromptButtons b) {
    switch (b) {
        case PromptButtons::OK: return QMessageBox::Ok;
        case PromptButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case PromptButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // A value that no case names still gets a box with one button to close it.
    return QMessageBox::Ok;
}

QMessageBox::Icon toIcon(PromptIcon i) {
    switch (i) {
        case PromptIcon::None: return QMessageBox::NoIcon;
        case PromptIcon::Information: return QMessageBox::Information;
        case PromptIcon::Question: return QMessageBox::Question;
        case PromptIcon::Warning: return QMessageBox::Warning;
        case PromptIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

PromptAnswer toAnswer(int button, PromptButtons asked) {
    switch (button) {
        case QMessageBox::Ok: return PromptAnswer::OK;
        case QMessageBox::Yes: return PromptAnswer::Yes;
        case QMessageBox::No: return PromptAnswer::No;
        case QMessageBox::Retry: return PromptAnswer::Retry;
        // QMessageBox::Cancel has no case of its own: in a RetryCancel box it comes through here
        // and the last line answers Cancel.
        default: break;
    }
    // The close box of a box with one button counts as that button.
    return asked == PromptButtons::OK ? PromptAnswer::OK : PromptAnswer::Cancel;
}

}  // namespace

PromptAnswer QtPrompter::ask(const std::string& text, PromptButtons buttons, PromptIcon icon,
                             const std::string& title) {
    QMessageBox box(toIcon(icon), QString::fromStdString(title.empty() ? title_ : title),
                    QString::fromStdString(text), toButtons(buttons), parent_);
    // exec() returns only once the box has closed, so the title is fitted before it.
    FitTitle(&box);
    return toAnswer(box.exec(), buttons);
}

}  // namespace tmk
