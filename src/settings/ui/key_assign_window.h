#pragma once
// FrmKeyAssignm: the function of the PF2 key. The two PF1 lists exist and
// are set from the record but are never shown. A pick is stored at once.
#include <QWidget>
#include <array>

#include "data/document.h"
#include "lang/lang_text.h"
#include "widgets/editor_window.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tmk {

class KeyAssignWindow : public QWidget, public EditorWindow {
public:
    KeyAssignWindow(Document& doc, Language language, QWidget* parent = nullptr);
    ~KeyAssignWindow() override;
    // The client area the window is laid out for.
    QSize sizeHint() const override;

    // Shows the three fields; each list stores what it shows.
    void SetShowData();
    // Nothing waits: a pick is stored at once.
    void commitPendingEdit() override {}
    bool holdsUserEdit() const override { return false; }

    std::array<QComboBox*, 3> Combo1{};  // 0 PF1 long, 1 PF2, 2 PF1 short
    std::array<QLabel*, 3> Label1{};
    QPushButton* CommandClose = nullptr;

protected:

private:
    void InitShowList();
    void Combo1_Click(int index);

    Document& doc_;
    Language language_;
};

}  // namespace tmk
