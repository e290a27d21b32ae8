#pragma once
// The About windows: the English one, and the Chinese one with its button
// for the system-information tool.
#include <QDialog>

#include "lang/lang_text.h"

namespace tmk {

class Prompter;

class AboutDialog : public QDialog {
public:
    AboutDialog(Language lang, Prompter& prompter, QWidget* parent = nullptr);
    // The system-information tool: not present on this system.
    void StartSysInfo();

private:
    Prompter& prompter_;
};

}  // namespace tmk
