#pragma once
// frmCommChInfo: the channel table's main view. One row per channel number
// (row 1 the VFO, row n + 1 channel n), one column per channel field, a
// button that opens the channel editor and one that closes the window.
//
// The grid has no in-cell editor yet: values are shown, not edited here, so
// there is never a pending edit to commit.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "data/document.h"
#include "platform/prompter.h"
#include "shell/lang/lang_text.h"
#include "shell/ui/editor_window.h"

class QPushButton;
class QTableWidget;

namespace tmk {

class ChannelGridWindow : public QWidget, public EditorWindow {
public:
    struct Hooks {
        // The main window's part of the load: the band-dependent menu items
        // and the navigation tree.
        std::function<void()> onLoad;
        // Opens the channel editor on the current row, or gives it the focus
        // (no editor window yet: the button is disabled).
        std::function<void()> openChannelEditor;
        // Called when the window closes (gCHInfoShown becomes false).
        std::function<void()> onUnload;
    };

    ChannelGridWindow(Document& doc, Language language, bool useOffsetTx, Prompter& prompter, Hooks hooks,
                      QWidget* parent = nullptr);
    ~ChannelGridWindow() override;

    // Rebuilds the whole grid from the channel table.
    void SetGridData();
    // Shows one grid row again as the table holds it.
    void reShowGrid(int rRow);
    // Nothing is ever being edited in the grid yet: nothing to commit.
    void commitPendingEdit() override {}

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

    // The window's size as the load sets it (width by the TX or offset mode).
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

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

    Document& doc_;
    Language language_;
    bool useOffsetTx_;
    Prompter& prompter_;
    Hooks hooks_;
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
};

}  // namespace tmk
