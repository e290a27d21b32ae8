// The list helpers on real drop-down lists, the button-caption setters,
// Enter moving the focus, text boxes without a context menu, and a long text
// broken into lines of a width.
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

#include "main_window_fixture.h"
#include "widgets/elided_text.h"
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

// A text broken into lines of a width: joined, the lines give the text; no
// line is wider than the room unless it is a single character; a line that
// holds a "/" after its start ends after one; no character is cut in two.
TEST(ElidedText, LinesStayWithinTheRoomAndBreakAfterASlash) {
    App();
    const QFontMetrics metrics(QFont("Arial", 9));
    const int em = metrics.horizontalAdvance('M');
    const struct {
        const char* text;
        int room;  // in widths of an "M"
        std::vector<const char*> lines;  // where the breaks are foreseeable
    } cases[] = {
        {"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", 12, {}},
        {"/tmp/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/ttyUSB0", 5, {}},
        {"no_slash_at_all_in_this_rather_long_name_of_a_device", 6, {}},
        {"/dev/串口/适配器/通信口三号设备的名称很长很长很长/😀😀😀😀😀😀😀😀", 4, {}},
        {"/dev/ttyS0", 40, {"/dev/ttyS0"}},
        {"WWW", 0, {"W", "W", "W"}},  // no room at all: a character to a line
        {"😀😀😀", 0, {"😀", "😀", "😀"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const int room = c.room * em;
        const QStringList lines = LinesWithin(text, metrics, room);
        EXPECT_EQ(lines.join(QString()), text);
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            ASSERT_FALSE(line.isEmpty());
            EXPECT_FALSE(line.front().isLowSurrogate() || line.back().isHighSurrogate()) << i;
            if (line.size() > 2) {
                EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
            }
            if (i + 1 < lines.size() && line.indexOf('/', 1) > 0) {
                EXPECT_TRUE(line.endsWith('/')) << line.toStdString();
            }
        }
        if (!c.lines.empty()) {
            QStringList expected;
            for (const char* l : c.lines) expected << QString::fromUtf8(l);
            EXPECT_EQ(lines, expected);
        }
    }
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
