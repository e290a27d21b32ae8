// The list helpers on real drop-down lists, the button-caption setters,
// Enter moving the focus, and text boxes without a context menu.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "main_window_fixture.h"
#include "widgets/widget_helpers.h"

namespace tmk::test {
namespace {

QComboBox* ListOf(std::initializer_list<const char*> items, QWidget* parent = nullptr) {
    auto* c = new QComboBox(parent);
    for (const char* i : items) c->addItem(QString::fromUtf8(i));
    return c;
}

TEST(ListHelpers, LookupsOnRealLists) {
    App();
    std::unique_ptr<QComboBox> empty(ListOf({}));
    EXPECT_EQ(FindComboItem(empty.get(), "1"), "");
    SetComboText(empty.get(), "1");
    EXPECT_EQ(empty->currentIndex(), -1);
    EXPECT_EQ(GetComboValue(empty.get(), 9), 9);

    std::unique_ptr<QComboBox> list(ListOf({"1", "2", "12"}));
    EXPECT_EQ(FindComboItem(list.get(), "4"), "1");
    SetComboText(list.get(), "12");
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(GetComboValue(list.get(), 0), 12);
    SetComboText(list.get(), "4");
    EXPECT_EQ(list->currentText(), "1");
    EXPECT_EQ(GetComboItem(list.get(), 7), "1");
    EXPECT_EQ(GetComboItem(list.get(), 1), "2");

    std::unique_ptr<QComboBox> copy(ListOf({"x"}));
    CopyComboList(list.get(), copy.get());
    ASSERT_EQ(copy->count(), 3);
    EXPECT_EQ(copy->itemText(2), "12");

    RadioDataRec data;
    data.CHCount = 4;
    const int numbers[] = {5, 1, 12, 3};
    for (int i = 0; i < 4; ++i) data.CH[i].No = static_cast<int16_t>(numbers[i]);
    SetCHComboList(copy.get(), data);
    QStringList shown;
    for (int i = 0; i < copy->count(); ++i) shown << copy->itemText(i);
    EXPECT_EQ(shown, QStringList({"1", "3", "5", "12"}));
}

TEST(WindowHelpers, CaptionsEnterAndContextMenu) {
    App();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = ListOf({"a", "b"});
    auto* edit = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(edit);
    const char* names[] = {"CommandOK", "CommandCancel", "Command1", "Command2", "CommandClose"};
    for (const char* n : names) {
        auto* b = new QPushButton;
        b->setObjectName(n);
        layout->addWidget(b);
    }
    auto text = [&](const char* n) { return window.findChild<QPushButton*>(n)->text().toStdString(); };
    SetOKCancelCaption(&window, Language::Chinese);
    SetCommandCaption(&window, Language::English);
    SetCloseHelpCaption(&window, Language::Chinese);
    EXPECT_EQ(text("CommandOK"), "确定(&O)");
    EXPECT_EQ(text("CommandCancel"), "取消(&C)");
    EXPECT_EQ(text("Command1"), "&OK");
    EXPECT_EQ(text("Command2"), "&Cancel");
    EXPECT_EQ(text("CommandClose"), "关闭(&C)");

    EnterMovesFocus(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(edit->hasFocus());

    SetTextNoMenu(edit);
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::NoContextMenu);
    ResetTextMenu(edit);
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::DefaultContextMenu);
}

}  // namespace
}  // namespace tmk::test
