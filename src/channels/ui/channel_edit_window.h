#pragma once
// FrmCHInfoEdit: the single-channel editor. Shows the VFO or one channel
// with one control per field and writes every change at once through the
// channel rules; follows the channel grid through the shared row.
#include <QWidget>
#include <memory>
#include <string>

#include "channels/channel_edit.h"
#include "channels/channel_windows.h"
#include "data/document.h"
#include "platform/code_page.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"
#include "widgets/editor_window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tmk {

class ChannelEditWindow : public QWidget, public EditorWindow, public ChannelViews {
public:
    // page: the code page of the record texts (the channel name).
    ChannelEditWindow(Document& doc, Language language, bool useOffsetTx, Prompter& prompter,
                      std::shared_ptr<ChannelWindows> windows, CodePage page, QWidget* parent = nullptr);
    ~ChannelEditWindow() override;

    // Shows a channel in every control: true first moves the selector to the
    // shared row, false takes the selector's channel and sets the row.
    void SetGridEditData(bool rIsGridChange) override;
    // Commits each text box the user changed.
    void commitPendingEdit() override;
    // A text box holds text other than the window showed in it.
    bool holdsUserEdit() const override;

    // Row of the selector's channel: 1 the VFO, n + 1 channel n.
    int editRow() const;

    QComboBox* Combo1;       // channel selector
    QLineEdit* Text1;        // RX frequency
    QLineEdit* Text2;        // TX frequency, or the offset in offset mode
    QLineEdit* Text4;        // channel name
    QComboBox* Combo2[9] = {};  // 0 duplex, 1 decode, 2 encode, 3 power, 4 spacing, 6 PTT ID, 8 busy lock-out
    QComboBox* Combo3;       // duplex of the 476 band
    QCheckBox* Check1[4] = {};  // 0 scan add, 1 reverse, 2 talk around, 3 TX inhibit
    QLabel* Label1;
    QLabel* Label2[11] = {};
    QLabel* Label4;
    QPushButton* CommandClose;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void InitChannelList();
    void ChangShowByLanguage();
    void showRecord(const CHInfoRec& rec, int number);
    void showEmpty(int number);
    void setListItems(QComboBox* list, const std::vector<std::string>& items);
    void showItem(QComboBox* list, int position);
    void commit(int code, const std::string& value);
    void commitText(QLineEdit* box);
    // The user picked an item of a list of the Combo2 family.
    void listPicked(int index);
    void checkClicked(int index);
    void decodePicked();
    ChannelRowTexts rowTexts() const;
    bool band476() const;
    void closeWindow();

    Document& doc_;
    Language language_;
    bool useOffsetTx_;
    Prompter& prompter_;
    std::shared_ptr<ChannelWindows> windows_;
    CodePage page_;
    QFrame* Frame1;
    bool EditArmed = false;
    bool committing_ = false;
};

}  // namespace tmk
