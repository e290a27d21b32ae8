#pragma once
// FrmRadio: the FM broadcast receiver. Twenty channel frequencies edited in
// a grid through one floating editor, the mode, the work channel, the scan
// frequency and the use flag; every change is stored at once.
#include <QWidget>
#include <array>

#include "data/document.h"
#include "lang/lang_text.h"
#include "widgets/editor_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tmk {

class RadioWindow : public QWidget, public EditorWindow {
public:
    RadioWindow(Document& doc, Language language, QWidget* parent = nullptr);
    ~RadioWindow() override;
    // The client area the window is laid out for.
    QSize sizeHint() const override;

    // Refills the work- and second-channel lists from the channels in use
    // and selects (and stores) the stored channels again.
    void ReSetRadioCH();
    // Stores what the user changed in the grid editor or the scan frequency.
    void commitPendingEdit() override;
    // The grid editor or the scan-frequency box holds text the user changed
    // that is not yet stored.
    bool holdsUserEdit() const override;

    // Grid editing: entering a cell commits the edited one and moves the
    // editor over the new cell; Enter in the editor goes to the next row.
    void MSFlexGrid1_EnterCell();
    void CommitGridEdit();
    void GridNextLine();
    void Text2_LostFocus();

    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }

    QTableWidget* MSFlexGrid1 = nullptr;  // row n: FM channel n; column 1 its frequency
    QLineEdit* Text1 = nullptr;           // the floating cell editor
    QLineEdit* Text2 = nullptr;           // the scan frequency
    std::array<QComboBox*, 3> Combo1{};   // 0 mode, 1 work channel, 2 second channel (never shown)
    std::array<QLabel*, 3> Label1{};      // 0 mode, 1 work channel, 2 scan frequency
    QCheckBox* Check1 = nullptr;
    QPushButton* CommandClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitRadioGrid();
    void ChangShowByLanguage();
    void ShowRadioData();
    void Combo1_Click(int index);
    // The grid editor, placed on a cell, holds text the user changed.
    bool gridEditHeld() const;
    void setCell(int row, const QString& text);
    QString cellText(int row) const;

    Document& doc_;
    Language language_;
    int editRow_ = 0;
    int editCol_ = 0;
};

}  // namespace tmk
