#pragma once
// FrmOptFeatures: the function setup. Every pick in a list and every tick of
// a box is written into the function setup record at once; there is no OK
// button. Some controls exist, filled and set from the record, but are never
// shown; the band "400 - 480 MHz" shows a few more.
#include <QWidget>
#include <array>

#include "data/document.h"
#include "platform/code_page.h"
#include "lang/lang_text.h"
#include "widgets/editor_window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tmk {

class OptFeaturesWindow : public QWidget, public EditorWindow {
public:
    OptFeaturesWindow(Document& doc, Language language, int16_t radioFlag3, CodePage codePage,
                      QWidget* parent = nullptr);
    ~OptFeaturesWindow() override;
    // The client area the window is laid out for.
    QSize sizeHint() const override;

    // Writes the control's one field into the record by its rule.
    void SaveOptFeat(int rID);
    // Refills the autodial-memory list and selects the stored memory again.
    void ReShowDTMFID();
    // Every control stores at once: nothing is ever pending.
    void commitPendingEdit() override {}
    bool holdsUserEdit() const override { return false; }

    std::array<QComboBox*, 20> Combo1{};
    std::array<QLabel*, 20> Label1{};
    QComboBox* Combo2 = nullptr;  // the call responses offered, in Combo1(8)'s place
    std::array<QComboBox*, 2> Combo3{};
    std::array<QLabel*, 2> Label3{};
    std::array<QCheckBox*, 9> Check1{};
    std::array<QCheckBox*, 3> Check2{};
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QFrame* Frame1 = nullptr;
    QPushButton* CommandClose = nullptr;

private:
    void buildControls();
    void InitShowList();
    void ChangShowByLanguage();
    void ShowOptFeat();
    void showList(int id);
    void showBox(int id);
    void Combo2_Click();
    QComboBox* listOf(int id) const;
    QCheckBox* boxOf(int id) const;

    Document& doc_;
    Language language_;
    int16_t radioFlag3_;
    CodePage codePage_;
};

}  // namespace tmk
