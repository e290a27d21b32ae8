#pragma once
// frmCommChInfo: the channel table's main view. One row per channel number
// (row 1 the VFO, row n + 1 channel n), one column per channel field, a
// button that opens the channel editor and one that closes the window.
//
// One floating editor at a time (the text box or one of the value lists) is
// laid over the current cell; concluding it writes the cell through
// SetChData. Enter moves on to the next editable cell.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channels/channel_edit.h"
#include "channels/channel_windows.h"
#include "channels/grid_edit.h"
#include "data/document.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"
#include "widgets/editor_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tmk {

class ChannelGridWindow : public QWidget, public EditorWindow, public ChannelViews {
public:
    struct Hooks {
        // The main window's part of the load: the band-dependent menu items
        // and the navigation tree.
        std::function<void()> onLoad;
        // Opens the channel editor on the current row, or gives it the focus
        // (none: the button is disabled).
        std::function<void()> openChannelEditor;
        // Called when the window closes (gCHInfoShown becomes false).
        std::function<void()> onUnload;
        // The channel windows' shared row and refreshes (none: the window
        // keeps its own).
        std::shared_ptr<ChannelWindows> windows;
    };

    ChannelGridWindow(Document& doc, Language language, bool useOffsetTx, Prompter& prompter, Hooks hooks,
                      QWidget* parent = nullptr);
    ~ChannelGridWindow() override;

    // Rebuilds the whole grid from the channel table.
    void SetGridData() override;
    // Shows one grid row again as the table holds it.
    void reShowGrid(int rRow) override;
    // Concludes the edit the user made in the grid's open editor.
    void commitPendingEdit() override;
    // The open editor shows other than what it was placed with.
    bool holdsUserEdit() const override;

    // The cell entry: raised by every change of the current cell, by a click
    // and by the window's first showing.
    void MSFlexGrid1_EnterCell();
    bool FlexConcludeRx();
    void EnterGridEdit();
    void GridNextLine();
    void GridNextCol();

    // Grid rows as the program counts them: 0 the header, 1 the VFO, n + 1
    // channel n.
    int gridRows() const { return rows_; }
    int fixedRows() const { return fixedRows_; }
    QString cellText(int row, int column) const;
    bool rowVisible(int row) const;
    int columnWidthTwips(int column) const;
    int currentRow() const;
    int currentColumn() const;
    // Channel number of the current row (0 for the VFO), as the caption shows.
    int gCurCHNo() const { return currentRow() - 1; }
    QTableWidget* grid() const { return MSFlexGrid1; }

    QPushButton* CommandClose;
    QPushButton* CommandCHInfoEdit;

    // The floating editors: the text box of the frequency columns and the
    // value lists (Combo8 is the duplex list of the 476 band).
    QLineEdit* Text1;
    QComboBox* Combo7;
    QComboBox* Combo8;
    QComboBox* Combo1_0;  // tones, columns 4 and 5
    QComboBox* Combo2_0;  // TX power
    QComboBox* Combo3_0;  // spacing
    QComboBox* Combo4_0;  // scan add
    QComboBox* Combo4_1;  // PTT ID
    QComboBox* Combo5_0;  // optional signalling
    // The editor of a column (Combo8 for the duplex in the 476 band); none
    // for columns without one.
    QWidget* editorOf(int column) const;
    // The editor being shown, if any.
    QWidget* openEditor() const;

    // The window's size as the load sets it (width by the TX or offset mode).
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitShowGrid();
    void ChangShowByLanguage();
    void fitColumnsToTexts();
    bool ShowAllFredata();
    bool ShowChRow(const CHInfoRec& rec);
    void clearRow(int row);
    void setCell(int row, int column, const QString& text);
    void setCaption();
    void closeWindow();
    bool band476() const;
    GridShape shape() const;
    void createEditors();
    void fillEditorLists();
    QComboBox* newList(const char* name);
    void watchEditorFocus(QWidget* editor);
    void placeEditor(QWidget* editor);
    // picked: the user picked a list item, which commits it whatever the
    // list was filled with.
    void ConcludeGridEdit(bool picked = false);
    void hideEditors();
    std::string GetGridCellText(int row, int column) const;
    void SetShowEditData();
    void editorEnter();
    void setCurrent(int row, int column);
    void setEditorText(QWidget* editor, const QString& text);
    void listPicked(QComboBox* list);

    Document& doc_;
    Language language_;
    bool useOffsetTx_;
    Prompter& prompter_;
    Hooks hooks_;
    std::shared_ptr<ChannelWindows> windows_;
    QTableWidget* MSFlexGrid1;
    int rows_ = 130;
    int fixedRows_ = 1;

    // The value texts of the columns (the items of the grid's value lists).
    std::vector<std::string> duplexItems_;   // Combo7
    std::vector<std::string> toneItems_;     // Combo1(0)
    std::vector<std::string> powerItems_;    // Combo2(0)
    std::vector<std::string> scanAddItems_;  // Combo4(0)
    std::vector<std::string> optSignalItems_;  // Combo5(0)
    std::vector<std::string> pttIdItems_;    // Combo4(1)
    std::vector<std::string> spacingItems_;  // Combo3(0)

    // Editing state.
    bool ListClickArmed = false;
    bool ActivatePending = false;
    bool gGridSkipShow = false;
    bool gGridSkipEnter = false;
    int gGridCol = 0;
    // The cell the open editor was placed on (the editor keeps the cell's
    // text it was placed with): a conclusion writes to that cell, so the
    // channel editor's choice of another row never receives it, and when a
    // change made in the channel editor rewrites the cell, the editor takes
    // the new text, so concluding it later never undoes that change.
    int editRow_ = 0;
    int editCol_ = 0;
    bool concluding_ = false;
    std::pair<int, int> pressCell_{-1, -1};
};

}  // namespace tmk
