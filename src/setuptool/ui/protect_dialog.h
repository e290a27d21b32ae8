#pragma once
// FrmProtectPassWord: the small modal dialog that asks for the protect
// question and answer (a new pair, or the answer to the radio's question).
#include <QDialog>

#include "platform/code_page.h"
#include "setuptool/protect.h"

class QLineEdit;

namespace tmk::setuptool {

class ProtectPassWordDialog : public QDialog {
public:
    // Texts are the record's code-page bytes.
    ProtectPassWordDialog(const ProtectEntry& initial, Language lang, CodePage page, QWidget* parent = nullptr);
    ProtectEntry entered() const;

private:
    CodePage page_;
    QLineEdit* question_ = nullptr;  // Text1(0)
    QLineEdit* answer_ = nullptr;    // Text1(1)
};

// The dialog as the protect step sees it: shown modally, entries on OK.
class QtProtectDialog : public ProtectDialog {
public:
    QtProtectDialog(Language lang, CodePage page) : lang_(lang), page_(page) {}
    std::optional<ProtectEntry> show(bool newMode, const ProtectEntry& initial) override;

private:
    Language lang_;
    CodePage page_;
};

}  // namespace tmk::setuptool
