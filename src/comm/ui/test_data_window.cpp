/*
 * Edits a working copy of the test data block, work_, in eleven digit boxes. ShowTestData fills
 * the boxes from work_ and ReadTestDataBoxes takes them back; typing alone changes just the box.
 * Load replaces work_ and refills the boxes, while Save and OK read the boxes first. The caller's
 * block is written on OK alone, so a Load or Save followed by Cancel leaves it as it was.
 */
#include "comm/ui/test_data_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "comm/dialogs/test_data_text.h"
#include "comm/ui/comm_captions.h"
#include "lang/messages.h"
#include "platform/qt/window_fit.h"
#include "widgets/window_focus.h"
#include "widgets/window_frames.h"

namespace tmk {

// testData and prompter are kept as references and must outlive the window; work_ starts as a copy
// of the block.
TestDataWindow::TestDataWindow(Language language, TestDataBlock& testData, const std::string& fileName,
                               Prompter& prompter, TestDataServices services, QWidget* parent)
    : QDialog(parent, kDialogFrame),
      language_(language),
      testData_(testData),
      fileName_(fileName),
      prompter_(prompter),
      services_(std::move(services)),
      work_(testData) {
    setObjectName("FrmTestData");
    setModal(true);
    setWindowTitle(QString::fromStdString(gCapTestData(language)));

    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto* boxes = new QGridLayout(frame);
    // Only digits can be typed; pasted or dropped text obeys the same rule.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), this);
    // Two label and box pairs fill each grid row: box 5 goes to row 2, its label in column 2 and
    // its edit in column 3.
    for (int i = 0; i < 11; ++i) {
        Label1[i] = new QLabel(gTestDataLabels[i], frame);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Text1[i] = new QLineEdit(frame);
        Text1[i]->setObjectName(QString("Text1_%1").arg(i));
        Text1[i]->setMaxLength(3);
        Text1[i]->setValidator(digits);
        Text1[i]->setContextMenuPolicy(Qt::NoContextMenu);
        Text1[i]->installEventFilter(this);
        SelectAllOnEntry(Text1[i]);  // a box entered has its whole text selected
        Label1[i]->setBuddy(Text1[i]);
        boxes->addWidget(Label1[i], i / 2, (i % 2) * 2, Qt::AlignRight);
        boxes->addWidget(Text1[i], i / 2, (i % 2) * 2 + 1);
        // textEdited reports user edits but not setText, so filling the boxes or correcting one
        // from Text1_Change does not call the handler again.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { Text1_Change(i); });
        connect(Text1[i], &QLineEdit::returnPressed, this, [this, i] {
            focusNextChild();  // Enter moves on
        });
    }

    Command1[0] = new QPushButton(QString::fromStdString(gCapTestLoad(language)), this);
    Command1[0]->setObjectName("Command1_0");
    Command1[1] = new QPushButton(QString::fromStdString(gCapTestSave(language)), this);
    Command1[1]->setObjectName("Command1_1");
    CommandOK = new QPushButton(QString::fromStdString(msg::gCapOK(language)), this);
    CommandOK->setObjectName("CommandOK");
    CommandCANCEL = new QPushButton(QString::fromStdString(msg::gCapCancel(language)), this);
    CommandCANCEL->setObjectName("CommandCANCEL");
    // In a QDialog, Enter in a line edit would also click an auto-default button, such as Load;
    // with this off it just moves the focus.
    for (QPushButton* b : {Command1[0], Command1[1], CommandOK, CommandCANCEL}) b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCANCEL);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        // The boxes must be read before the copy, as work_ does not follow the typing.
        ReadTestDataBoxes();
        testData_ = work_;
        accept();
    });
    connect(CommandCANCEL, &QPushButton::clicked, this, [this] { reject(); });

    ShowTestData();
    FitToText(this);
}

std::string TestDataWindow::filter() const { return gCapTestDataFile(language_) + " (*.ted)"; }

bool TestDataWindow::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C, Ctrl+V and Ctrl+X do nothing in the boxes (nor does the box
    // claim them as shortcuts).
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifier is tested as a bit, so Ctrl+Shift+C is caught as well. Returning true keeps
        // the event from the box.
        if ((key->modifiers() & Qt::ControlModifier) &&
            (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X)) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TestDataWindow::ShowTestData() {
    for (int i = 0; i < 11; ++i) Text1[i]->setText(QString::number(work_[i]));
}

// Covers bytes 0 to 10 only; the bytes from 11 on keep what the opening block or the last loaded
// file gave them.
void TestDataWindow::ReadTestDataBoxes() {
    for (int i = 0; i < 11; ++i) work_[i] = TestDataByteOfText(Text1[i]->text().toStdString());
}

void TestDataWindow::Text1_Change(int index) {
    const QString shown = QString::fromStdString(NormalizeTestDataText(Text1[index]->text().toStdString()));
    // setText moves the cursor to the end, so the box is rewritten only when normalizing changed
    // the text; otherwise the user can go on typing in the middle.
    if (shown != Text1[index]->text()) Text1[index]->setText(shown);
}

void TestDataWindow::Command1_Click(int index) {
    if (index == 0) {
        const std::optional<std::string> path = services_.openFile(filter());
        if (!path) return;
        // The load works on a copy, so a failure leaves both work_ and the boxes as they were.
        TestDataBlock loaded = work_;
        if (!services_.loadTed(*path, loaded)) return;
        work_ = loaded;
        ShowTestData();
        return;
    }
    // Puts what is on screen into work_ for the file. Cancelling the save dialog afterwards keeps
    // these values in work_, not in the caller's block.
    ReadTestDataBoxes();
    // The save proposes the document's test-data file, never the data file.
    const std::optional<std::string> path = services_.saveFile(filter(), services_.companionPath(fileName_));
    if (!path) return;
    if (!services_.saveTed(*path, work_)) prompter_.tell(msg::gMsgFileErr(language_));
}

}  // namespace tmk
