#pragma once
// FrmProgress: shown modally while a full read or write runs. It names the
// operation, shows the share of the block range done as a bar and as a
// percentage, and its load starts the link. It has no buttons: the session's
// end closes it.
#include <QDialog>
#include <functional>

#include "platform/prompter.h"
#include "lang/lang_text.h"

class QLabel;
class QProgressBar;

namespace tmk {

class ProgressWindow : public QDialog {
public:
    // commType: 1 full read, 2 full write (the window caption).
    ProgressWindow(Language language, int commType, QWidget* parent = nullptr);

    // Runs the load, then the modal display until Unload. `startLink` opens
    // the port when it is closed and sends the link word. When it answers
    // false no frame went out: the load shows "ProgressForm_LoadError" and
    // `linkFailed` ends the session (which unloads the window), so the user
    // is never left with a window that cannot be closed.
    void runModal(Prompter& prompter, const std::function<bool()>& startLink,
                  const std::function<void()>& linkFailed);

    // Sets the bar to `rValue` percent.
    void SetProgressValue(int rValue);
    // The bar and the percentage text for `percent` (ShowProgress's display).
    void ShowPercent(int percent);
    // A retry: bar 0 and "0%".
    void Reset();
    // Ends the modal display; the window closes.
    void Unload();

    int barValue() const;
    QString percentText() const;
    QString labelText() const;
    bool isUnloaded() const { return unloaded_; }

protected:
    void reject() override;  // Escape does not close it
    void closeEvent(QCloseEvent* event) override;

private:
    void ChangShowByLanguage();
    void justSize();

    Language language_;
    int commType_;
    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QLabel* Label2;
    bool unloaded_ = false;
};

}  // namespace tmk
