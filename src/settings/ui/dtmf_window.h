#pragma once
// FrmDTMF: the DTMF settings on three pages (Encode, Decode, Autodial
// Memory). Every change is stored at once. The Decode page cannot be chosen;
// its settings are still shown and stored. A changed autodial memory
// re-checks the autodial references when its edit ends.
#include <QWidget>
#include <array>

#include "channels/channel_context.h"
#include "widgets/editor_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tmk {

class DtmfWindow : public QWidget, public EditorWindow {
public:
    // The context's views are refreshed after the autodial memories or the
    // decode type changed.
    DtmfWindow(ChannelContext ctx, QWidget* parent = nullptr);
    ~DtmfWindow() override;
    // The client area the window is laid out for.
    QSize sizeHint() const override;

    // Ends an autodial edit: the memory is stored and the references are
    // re-checked.
    void commitPendingEdit() override;
    // A memory the user changed whose references were not yet re-checked.
    bool holdsUserEdit() const override;

    void MSFlexGrid1_EnterCell();
    void CommitGridEdit();
    int EditRow() const { return editRow_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QComboBox*, 5> Combo1{};
    std::array<QComboBox*, 6> Combo2{};
    std::array<QLabel*, 5> Label1{};
    std::array<QLabel*, 6> Label2{};  // Label2(1..6) at [0..5]
    std::array<QLabel*, 4> Label3{};
    QCheckBox* Check1 = nullptr;
    std::array<QLineEdit*, 4> Text1{};  // BOT, EOT, stun, kill
    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* CommandClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void InitShowList();
    void ChangShowByLanguage();
    void ShowDTMFData();
    void saveList(int id);
    void afterStore(int id);
    void SaveCodeText(int index);
    DTMFCodeRec& codeOf(int index);
    void endAutodialEdit();

    ChannelContext ctx_;
    int editRow_ = 0;
    bool firstGridClick_ = false;
};

}  // namespace tmk
