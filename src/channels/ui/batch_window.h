#pragma once
// FrmCHBatch: the batch channel editor, a modal dialog. The value panel
// holds the inputs of the chosen edit items, the item panel the choice of
// items (kept in the BatchFun record, saved at every change); Apply fills
// the chosen range of channels and leaves the dialog open.
#include <QDialog>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "channels/batch_apply.h"
#include "channels/batch_fun.h"
#include "channels/channel_windows.h"
#include "data/document.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tmk {

// Random tone draws seeded from the clock at every Apply that applies a tone.
class ClockSeededRandom : public BatchRandom {
public:
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

class BatchWindow : public QDialog {
public:
    struct Services {
        // The text of a number of the language text file (section CHBatch).
        std::function<std::string(int)> langText;
        // Writes the item record to BatchFun.ini (failures are silent).
        std::function<void()> saveBatchFun;
        // The open channel windows (none: no refresh).
        std::shared_ptr<ChannelWindows> windows;
        // The tone draws (none: seeded from the clock).
        BatchRandom* random = nullptr;
    };

    BatchWindow(Document& doc, Language language, BatchFunRec& gBatchFun, Prompter& prompter, Services services,
                QWidget* parent = nullptr);
    ~BatchWindow() override;

    void InitShowList();
    void ChangShowByLanguage();
    void ShowBatchFun();
    void SetShowData();

    void Check1_Click(int index);
    void Check2_Click(int index);
    void Check3_Click(int index);
    void CommandFun_Click();
    void CommandSelAll_Click();
    void CommandSelNone_Click();
    void CommandApply_Click();
    void Text2_LostFocus(int index);

    bool itemPanelShown() const { return itemPanelShown_ != 0; }
    // What the last Apply changed.
    const BatchChanges& lastChanges() const { return lastChanges_; }

    QLabel* Label1;
    QLabel* Label2;
    QRadioButton* Option1[2] = {};
    QLineEdit* Text1[2] = {};
    QCheckBox* Check4;
    QPushButton* CommandFun;
    QPushButton* CommandApply;
    QPushButton* CommandClose;
    QPushButton* CommandSelAll;
    QPushButton* CommandSelNone;
    QFrame* Frame1;
    QFrame* Frame2;
    QWidget* Frame3[9] = {};
    QLabel* Label3[11] = {};
    QLabel* Label4[8] = {};
    QLineEdit* Text2[10] = {};
    QRadioButton* Option2[2] = {};
    QRadioButton* Option3[3] = {};
    QRadioButton* Option4[2] = {};
    QRadioButton* Option5[2] = {};
    QRadioButton* Option6[2] = {};
    QRadioButton* Option7[2] = {};
    QRadioButton* Option9[2] = {};
    QRadioButton* Option10[2] = {};
    QComboBox* Combo1[7] = {};  // 0 decode, 1 encode, 2 TX power, 4 PTT ID, 5 bandwidth, 6 busy lock-out
    QCheckBox* Check1[5] = {};  // 0 scan add, 2 TX inhibit, 3 talk around, 4 reverse
    QCheckBox* Check2[19] = {};  // the offered items, by check-box index
    QCheckBox* Check3[3] = {};  // 0 random decode, 1 random encode, 2 encode follows decode

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void connectControls();
    QString lang(int id) const;
    std::vector<QWidget*> itemControls(int byte) const;
    void showItem(int byte, bool visible);
    void Option1_Click();
    void Option3_Click();
    void Option6_Click();
    BatchValues readValues() const;
    void showNormalised(const BatchValues& v);

    Document& doc_;
    Language language_;
    BatchFunRec& gBatchFun_;
    Prompter& prompter_;
    Services services_;
    ClockSeededRandom clockRandom_;
    int itemPanelShown_ = 0;
    BatchChanges lastChanges_;
};

}  // namespace tmk
