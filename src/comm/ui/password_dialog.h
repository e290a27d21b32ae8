#pragma once
// FrmPassWord: the programming password typed for this run. The box takes at
// most 4 characters and shows each as "*". The password lives in memory only.
#include <QDialog>
#include <string>

#include "comm/ui/record_text_codec.h"
#include "lang/lang_text.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tmk {

class PasswordDialog : public QDialog {
public:
    // `password` is gPassWord: shown at load, replaced on OK. `codec` turns
    // the typed text into the single-byte characters the radio compares.
    PasswordDialog(Language language, std::string& password, RecordTextCodec codec,
                   QWidget* parent = nullptr);

    QLineEdit* Text1;
    QLabel* Label1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CommandOK_Click();

    std::string& password_;
    RecordTextCodec codec_;
};

}  // namespace tmk
