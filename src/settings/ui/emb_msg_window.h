#pragma once
// FrmEmbMsg: the two lines of the embedded message. A line is stored when
// its box loses the focus and when the window commits; the boxes show no
// context menu while the window is open.
#include <QWidget>
#include <array>

#include "data/document.h"
#include "platform/code_page.h"
#include "lang/lang_text.h"
#include "widgets/editor_window.h"

class QLineEdit;

class QPushButton;

namespace tmk {

class EmbMsgWindow : public QWidget, public EditorWindow {
public:
    EmbMsgWindow(Document& doc, Language language, CodePage codePage, QWidget* parent = nullptr);
    ~EmbMsgWindow() override;
    // The client area the window is laid out for.
    QSize sizeHint() const override;

    // Stores each line the user changed.
    void commitPendingEdit() override;
    // A box's text differs from the line as stored.
    bool holdsUserEdit() const override;
    // Stores line index (0 or 1) from its box.
    void Text1_LostFocus(int index);

    std::array<QLineEdit*, 2> Text1{};
    QPushButton* CommandClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ChangShowByLanguage();
    void ShowEmbMsg();
    FixedText<32>& lineOf(int index);

    Document& doc_;
    Language language_;
    CodePage codePage_;
};

}  // namespace tmk
