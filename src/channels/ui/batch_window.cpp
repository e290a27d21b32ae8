/*
 * Runs the batch edit dialog, which fills all channels or a range of them from start values and
 * steps. The constructor builds the controls, connects them, fills lists and captions, then loads
 * the item flags in gBatchFun_. A flag byte shows or hides its item's controls on the value panel,
 * and the ticks on the item panel change the flags. Apply copies the controls into a BatchValues,
 * hands it with the flags to BatchApply, writes the normalised texts back and refreshes the grid.
 * The controls must exist before the other steps, which use their pointers directly.
 */
#include "channels/ui/batch_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <chrono>

#include "channels/channel_freq.h"
#include "channels/tone_list.h"
#include "data/band_rules.h"
#include "platform/number_text.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "channels/channel_captions.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_focus.h"
#include "widgets/window_frames.h"

namespace tmk {

namespace {

constexpr int kRowHeight = 300;     // text boxes and lists, twips
constexpr int kOptionHeight = 255;  // options and check boxes, twips
constexpr int kInputX = 2040;
constexpr int kInputWidth = 1575;
constexpr int kRightX = 7080;
constexpr int kRightWidth = 2175;

// Positions count from the parent's corner, so a control inside a Frame3 holder is placed relative
// to that holder and not to the window.
void Place(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(Twips(x), Twips(y), Twips(width), Twips(height));
}

// The parent owns the new widget and deletes it through Qt's object tree, so the class keeps plain
// pointers and deletes none of these itself.
template <typename T>
T* Named(QWidget* parent, const QString& name) {
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// Text2 with index 7 becomes "Text2_7".
QString Indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(name).arg(index); }

}  // namespace

// The seed is the system clock's tick count, so batches run at different times draw different
// sequences, while two calls within one tick repeat the same one.
void ClockSeededRandom::reseed() {
    engine_.seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// The result can be 0 but stays below 1, so multiplying by n and cutting the fraction gives 0 to n
// - 1: 0.99 with n = 50 gives 49.
double ClockSeededRandom::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

BatchWindow::BatchWindow(Document& doc, Language language, BatchFunRec& gBatchFun, Prompter& prompter,
                         Services services, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      language_(language),
      gBatchFun_(gBatchFun),
      prompter_(prompter),
      services_(std::move(services)) {
    setObjectName("FrmCHBatch");
    setWindowFlags(kDialogFrame);
    QFont font("Arial");
    font.setPointSize(9);
    setFont(font);
    setFixedSize(Twips(9615), Twips(7650));
    // Must come first: the calls below use the pointers made here. Texts set while building reach
    // no textChanged handler, since connectControls has not run yet.
    buildControls();
    connectControls();
    EnterMovesFocus(this);
    // No button is the window's default: Enter presses only the button that
    // holds the focus (keyPressEvent).
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

    // Form_Load
    itemPanelShown_ = 0;
    for (int i = 7; i <= 9; ++i) Text2[i]->setMaxLength(6);
    // The lists must be filled before SetShowData, which selects entry 0 and passes over a list
    // that is still empty.
    InitShowList();
    ChangShowByLanguage();
    SetShowData();
    FitToText(this);
}

// The focus callbacks capture this and the boxes are deleted later, by the QWidget base
// destructor. A callback arriving then would run Text2_LostFocus on members that are already
// destroyed.
BatchWindow::~BatchWindow() { StopWatchingFocus(this); }

// Without a langText service every caption is empty, and the dialog still builds.
QString BatchWindow::lang(int id) const {
    return services_.langText ? QString::fromStdString(services_.langText(id)) : QString();
}

// Array indices match the caption ids and the flag tables, so some have no control: Label3[5] and
// [7], Combo1[3], Check1[1] and several in Check2. These entries have to be null, because the
// loops over the arrays test for that before using them.
void BatchWindow::buildControls() {
    Label1 = Named<QLabel>(this, "Label1");
    Place(Label1, 1080, 120, 800, kOptionHeight);
    for (int i = 0; i < 2; ++i) Option1[i] = Named<QRadioButton>(this, Indexed("Option1", i));
    Place(Option1[0], 1920, 120, 2500, kOptionHeight);
    Place(Option1[1], 1920, 480, 1800, kOptionHeight);
    for (int i = 0; i < 2; ++i) {
        Text1[i] = Named<QLineEdit>(this, Indexed("Text1", i));
        Text1[i]->setMaxLength(3);
        // The pattern limits the characters, not the value: an empty box passes, and so would 999.
        // RangeBoxText deals with the number on each text change.
        Text1[i]->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), Text1[i]));
        // Closes the menu route to copy and paste; eventFilter takes the matching keys.
        Text1[i]->setContextMenuPolicy(Qt::NoContextMenu);
        Text1[i]->installEventFilter(this);
    }
    Text1[0]->setText("1");
    Text1[1]->setText("128");
    Place(Text1[0], 3840, 480, 615, kRowHeight);
    Label2 = Named<QLabel>(this, "Label2");
    Place(Label2, 4800, 480, 1100, kOptionHeight);
    Place(Text1[1], 6000, 480, 615, kRowHeight);
    Check4 = Named<QCheckBox>(this, "Check4");
    Place(Check4, 4560, 120, 4900, kOptionHeight);
    CommandFun = Named<QPushButton>(this, "CommandFun");
    Place(CommandFun, 7080, 480, 2415, 375);
    CommandApply = Named<QPushButton>(this, "CommandApply");
    Place(CommandApply, 2880, 7200, 1095, 375);
    CommandClose = Named<QPushButton>(this, "CommandClose");
    Place(CommandClose, 5760, 7200, 1095, 375);

    Frame1 = Named<QFrame>(this, "Frame1");
    Frame2 = Named<QFrame>(this, "Frame2");
    for (QFrame* f : {Frame1, Frame2}) {
        f->setFrameShape(QFrame::Box);
        Place(f, 120, 960, 9375, 6135);
    }

    // Value panel, left part.
    auto heading = [this](int i, QWidget* parent, int x, int y) {
        Label3[i] = Named<QLabel>(parent, Indexed("Label3", i));
        Place(Label3[i], x, y, 1800, kOptionHeight);
    };
    auto stepLabel = [this](int i, int y) {
        Label4[i] = Named<QLabel>(Frame1, Indexed("Label4", i));
        Place(Label4[i], 120, y, 1800, kOptionHeight);
    };
    auto textBox = [this](int i, int y, int maxLength, const char* accepted) {
        Text2[i] = Named<QLineEdit>(Frame1, Indexed("Text2", i));
        Place(Text2[i], kInputX, y, kInputWidth, kRowHeight);
        Text2[i]->setMaxLength(maxLength);
        // A pattern such as [0-9.]* also lets "1.2.3" or an empty text through, so the text is no
        // usable number until Text2_LostFocus or BatchApply has dealt with it.
        Text2[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(accepted), Text2[i]));
        Text2[i]->setContextMenuPolicy(Qt::NoContextMenu);
        Text2[i]->installEventFilter(this);
        // Leaving a value box for another control normalises it; entered,
        // a box selects its text.
        WatchFocus(Text2[i], [this, i](FocusMove move) {
            if (move == FocusMove::AnotherControl) Text2_LostFocus(i);
        });
        SelectAllOnEntry(Text2[i]);
    };
    // Each pair needs a holder of its own: Qt makes radio buttons with the same parent exclude one
    // another, so pairs placed straight on Frame1 would clear each other. The buttons lie 120
    // below the holder's top, so a holder at 720 puts them level with the box at 840. Button 1 is
    // the down or minus choice.
    auto directionPair = [this](int k, QRadioButton** pair, const char* name, int y) {
        Frame3[k] = Named<QWidget>(Frame1, Indexed("Frame3", k));
        Place(Frame3[k], 3840, y, 2895, 495);
        for (int i = 0; i < 2; ++i) {
            pair[i] = Named<QRadioButton>(Frame3[k], Indexed(name, i));
            Place(pair[i], i == 0 ? 120 : 1560, 120, 1300, kOptionHeight);
        }
    };
    auto toneList = [this](int i, int y) {
        Combo1[i] = Named<QComboBox>(Frame1, Indexed("Combo1", i));
        Place(Combo1[i], kInputX, y, kInputWidth, kRowHeight);
    };
    auto check3 = [this](int i, int x, int y) {
        Check3[i] = Named<QCheckBox>(Frame1, Indexed("Check3", i));
        Place(Check3[i], x, y, 1400, kOptionHeight);
    };

    heading(0, Frame1, 120, 240);
    stepLabel(0, 480);
    textBox(0, 480, 9, "[0-9.]*");
    stepLabel(1, 840);
    textBox(1, 840, 6, "[0-9.]*");
    directionPair(0, Option2, "Option2", 720);

    Frame3[7] = Named<QWidget>(Frame1, "Frame3_7");
    Place(Frame3[7], 120, 1200, 1815, 1215);
    heading(1, Frame3[7], 0, 0);
    for (int i = 0; i < 3; ++i) {
        Option3[i] = Named<QRadioButton>(Frame3[7], Indexed("Option3", i));
        // The holder starts at 1200, so button 1 lies at 1200 + 240 + 360 = 1800 and button 2 at
        // 2160, level with the boxes Text2[2] and Text2[3] that they enable.
        Place(Option3[i], 240, 240 + 360 * i, 1575, kOptionHeight);
    }
    textBox(2, 1800, 8, "[0-9.]*");
    directionPair(1, Option4, "Option4", 1680);
    textBox(3, 2160, 9, "[0-9.]*");
    stepLabel(2, 2520);
    textBox(4, 2520, 6, "[0-9.]*");
    directionPair(2, Option5, "Option5", 2400);

    heading(2, Frame1, 120, 2880);
    stepLabel(3, 3120);
    toneList(0, 3120);
    check3(0, 3960, 3120);
    stepLabel(4, 3480);
    textBox(5, 3480, 2, "[0-9]*");
    directionPair(3, Option9, "Option9", 3360);

    heading(3, Frame1, 120, 3720);
    stepLabel(5, 3960);
    toneList(1, 3960);
    check3(2, 3960, 3960);
    check3(1, 5400, 3960);
    stepLabel(6, 4320);
    textBox(6, 4320, 2, "[0-9]*");
    directionPair(4, Option10, "Option10", 4200);

    Frame3[8] = Named<QWidget>(Frame1, "Frame3_8");
    Place(Frame3[8], 120, 4680, 1815, 855);
    heading(4, Frame3[8], 0, 0);
    for (int i = 0; i < 2; ++i) {
        Option6[i] = Named<QRadioButton>(Frame3[8], Indexed("Option6", i));
        Place(Option6[i], 240, 240 + 360 * i, 1575, kOptionHeight);
    }
    textBox(7, 4920, 6, "[A-Za-z0-9]*");
    textBox(8, 5280, 6, "[0-9]*");
    stepLabel(7, 5640);
    textBox(9, 5640, 6, "[0-9]*");
    directionPair(5, Option7, "Option7", 5520);

    // Value panel, right part.
    auto* line = Named<QFrame>(Frame1, "Line1");
    line->setFrameShape(QFrame::VLine);
    Place(line, 6840, 120, 30, 6000);
    auto valueList = [this](int i, int y) {
        Combo1[i] = Named<QComboBox>(Frame1, Indexed("Combo1", i));
        Place(Combo1[i], kRightX, y, kRightWidth, kRowHeight);
    };
    heading(6, Frame1, kRightX, 240);
    valueList(2, 480);
    heading(9, Frame1, kRightX, 840);
    valueList(5, 1080);
    heading(8, Frame1, kRightX, 1440);
    valueList(4, 1680);
    heading(10, Frame1, kRightX, 2040);
    valueList(6, 2280);
    // Pairs of Check1 index and y. The indices do not follow the order on the window: 4 stands
    // above 3.
    const std::pair<int, int> checks[] = {{0, 3000}, {2, 3360}, {4, 3720}, {3, 4080}};
    for (const auto& [j, y] : checks) {
        Check1[j] = Named<QCheckBox>(Frame1, Indexed("Check1", j));
        Place(Check1[j], kRightX, y, kRightWidth, kOptionHeight);
    }

    // Item panel.
    const std::tuple<int, int, int> items[] = {
        {0, 120, 240},   {1, 120, 600},   {4, 120, 960},    {2, 120, 1320},   {3, 120, 1680},
        {6, 4920, 240},  {9, 4920, 600},  {8, 4920, 960},   {10, 4920, 1320}, {14, 4920, 1680},
        {16, 4920, 2040}, {18, 4920, 2400}, {17, 4920, 2760},
    };
    // Here i is the checkBox number in kBatchFunLayout, not the flag byte; Check2_Click looks up
    // the byte.
    for (const auto& [i, x, y] : items) {
        Check2[i] = Named<QCheckBox>(Frame2, Indexed("Check2", i));
        Place(Check2[i], x, y, i == 16 ? 3900 : 4095, kOptionHeight);
    }
    CommandSelAll = Named<QPushButton>(Frame2, "CommandSelAll");
    Place(CommandSelAll, 3120, 4680, 1455, 375);
    CommandSelNone = Named<QPushButton>(Frame2, "CommandSelNone");
    Place(CommandSelNone, 4680, 4680, 1455, 375);
}

void BatchWindow::connectControls() {
    connect(CommandFun, &QPushButton::clicked, this, [this] { CommandFun_Click(); });
    connect(CommandApply, &QPushButton::clicked, this, [this] { CommandApply_Click(); });
    connect(CommandClose, &QPushButton::clicked, this, [this] { close(); });
    connect(CommandSelAll, &QPushButton::clicked, this, [this] { CommandSelAll_Click(); });
    connect(CommandSelNone, &QPushButton::clicked, this, [this] { CommandSelNone_Click(); });
    // clicked comes from the user and not from setChecked, so code that sets a tick itself must
    // call Check2_Click afterwards, as SetShowData and the two select buttons do.
    for (int i = 0; i < 19; ++i)
        if (Check2[i]) connect(Check2[i], &QCheckBox::clicked, this, [this, i] { Check2_Click(i); });
    for (int j = 0; j < 5; ++j)
        if (Check1[j]) connect(Check1[j], &QCheckBox::clicked, this, [this, j] { Check1_Click(j); });
    // toggled also fires when setChecked changes the state, so the enabled controls follow changes
    // made in code.
    for (int i = 0; i < 3; ++i) connect(Check3[i], &QCheckBox::toggled, this, [this, i] { Check3_Click(i); });
    // A change of choice toggles two buttons, one off and one on. Testing the new state runs the
    // handler once, for the button that became checked.
    for (QRadioButton* o : Option1) connect(o, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    for (QRadioButton* o : Option3) connect(o, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    for (QRadioButton* o : Option6) connect(o, &QRadioButton::toggled, this, [this](bool on) { if (on) Option6_Click(); });
    // While typing: the range boxes hold a channel number, the step boxes
    // at most 1000 kHz.
    for (QLineEdit* box : Text1) {
        // setText raises textChanged again from inside this handler. The comparison ends that
        // after one more pass, provided RangeBoxText returns its own results unchanged; the step
        // boxes below rely on StepBoxText in the same way.
        connect(box, &QLineEdit::textChanged, this, [box](const QString& text) {
            const QString normal = QString::fromStdString(RangeBoxText(text.toStdString()));
            if (normal != text) box->setText(normal);
        });
    }
    for (int i : {1, 4}) {
        QLineEdit* box = Text2[i];
        connect(box, &QLineEdit::textChanged, this, [box](const QString& text) {
            const QString normal = QString::fromStdString(StepBoxText(text.toStdString()));
            if (normal != text) box->setText(normal);
        });
    }
}

// Serves the boxes that installed this object as their filter, Text1 and Text2. Returning true
// swallows the key; what falls through to the end still reaches the box.
bool BatchWindow::eventFilter(QObject* watched, QEvent* event) {
    // Copy, paste and cut are not taken by the range and value boxes.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
            key->matches(QKeySequence::Cut))
            return true;
    }
    for (int i = 0; i < 10; ++i) {
        if (watched != Text2[i]) continue;
        if (event->type() == QEvent::KeyPress) {
            // Enter normalises the box but is not swallowed, so it goes on to its usual handling.
            // If the focus then moves, Text2_LostFocus runs a second time, on the text already
            // normalised.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) Text2_LostFocus(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returning without calling QDialog keeps its default-button handling of Enter out of play. Other
// keys go to the base class, so Escape still closes the dialog.
void BatchWindow::keyPressEvent(QKeyEvent* event) {
    // Enter that no control took: a button with the focus is pressed; on a
    // check box, an option button or anywhere else Enter does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The order of entries is part of the data: readValues passes on the selected position, not the
// text. Entries 0 to 282 of the two tone lists are therefore tone indices, and moving or inserting
// an entry in any list would change what gets stored.
void BatchWindow::InitShowList() {
    const std::vector<std::string> tones = ToneList(language_);
    for (int i : {0, 1}) {
        QSignalBlocker block(Combo1[i]);
        Combo1[i]->clear();
        for (const std::string& t : tones) Combo1[i]->addItem(QString::fromStdString(t));
        Combo1[i]->setItemText(0, QString::fromStdString(gCapNone(language_)));
    }
    auto fill = [this](int i, std::initializer_list<int> ids) {
        QSignalBlocker block(Combo1[i]);
        Combo1[i]->clear();
        for (int id : ids) Combo1[i]->addItem(lang(id));
    };
    fill(2, {15044, 15046});
    fill(4, {15030, 15037, 15038, 15039});
    // The second spacing exists just for bands with wide spacing. In the others position 0 is the
    // sole choice, so readValues cannot give 1.
    if (BandHasWideSpacing(doc_.gBandStr)) {
        fill(5, {15042, 15040});
    } else {
        fill(5, {15042});
    }
    fill(6, {15030, 15031, 15032});
}

// Sets the captions for the current language and lays out the labels again, since their widths
// change with the text. It keeps the panel chosen in itemPanelShown_, so calling it again does not
// switch panels.
void BatchWindow::ChangShowByLanguage() {
    setWindowTitle(lang(29000));
    Label1->setText(lang(29001));
    Option1[0]->setText(lang(29002));
    Option1[1]->setText(lang(29003));
    Label2->setText(lang(29004));
    Check4->setText(lang(29099));
    CommandApply->setText(lang(29007));
    CommandClose->setText(lang(29008));
    // Headings and item check boxes share ids: Label3[4] and Check2[4] both show 29014. The Check1
    // captions overlap in the same way, Check1[2] and Check2[16] both using 29026.
    for (int i = 0; i < 11; ++i)
        if (Label3[i]) Label3[i]->setText(lang(29010 + i));
    for (int i = 0; i < 19; ++i)
        if (Check2[i]) Check2[i]->setText(lang(29010 + i));
    for (int j = 0; j < 5; ++j)
        if (Check1[j]) Check1[j]->setText(lang(29024 + j));
    for (QRadioButton** pair : {Option2, Option5, Option7, Option9, Option10}) {
        pair[0]->setText(lang(29040));
        pair[1]->setText(lang(29041));
    }
    Option4[0]->setText(lang(29042));
    Option4[1]->setText(lang(29043));
    Check3[0]->setText(lang(29044));
    Check3[1]->setText(lang(29044));
    Check3[2]->setText(lang(29052));
    CommandSelAll->setText(lang(29045));
    CommandSelNone->setText(lang(29046));
    Label4[0]->setText(lang(29050));
    Label4[1]->setText(lang(29051));
    Option3[0]->setText(lang(29052));
    Option3[1]->setText(lang(29053));
    Option3[2]->setText(lang(29050));
    Label4[2]->setText(lang(29054));
    Label4[3]->setText(lang(29055));
    Label4[5]->setText(lang(29055));
    Label4[4]->setText(lang(29056));
    Label4[6]->setText(lang(29056));
    Option6[0]->setText(lang(29057));
    Option6[1]->setText(lang(29058));
    Label4[7]->setText(lang(29059));
    Frame1->setVisible(itemPanelShown_ == 0);
    Frame2->setVisible(itemPanelShown_ != 0);
    CommandFun->setText(lang(itemPanelShown_ == 0 ? 29005 : 29006));

    // Labels size to their text; each step label ends 100 twips left of its input.
    for (QLabel* l : {Label1, Label2}) l->adjustSize();
    for (QLabel* l : Label3) if (l) l->adjustSize();
    const std::pair<int, QWidget*> pairs[] = {{0, Text2[0]}, {1, Text2[1]}, {2, Text2[4]}, {3, Combo1[0]},
                                              {4, Text2[5]}, {5, Combo1[1]}, {6, Text2[6]}, {7, Text2[9]}};
    for (const auto& [i, input] : pairs) {
        // The label has to be sized first, because the move subtracts its new width to keep the
        // right edge in place.
        Label4[i]->adjustSize();
        Label4[i]->move(input->x() - Label4[i]->width() - Twips(100), Label4[i]->y());
    }
}

// Maps a flag byte to the controls of its item on the value panel. The byte differs from the label
// index for some items: byte 5 belongs to Label3[6] and Combo1[2]. Bytes without an item give an
// empty list, so showItem does nothing for them. The Frame3 holders are left out, as they show
// nothing themselves.
std::vector<QWidget*> BatchWindow::itemControls(int byte) const {
    switch (byte) {
        case 0: return {Label3[0], Label4[0], Label4[1], Text2[0], Text2[1], Option2[0], Option2[1]};
        case 1:
            return {Label3[1], Option3[0], Option3[1], Option3[2], Label4[2], Text2[2],
                    Text2[3],  Text2[4],   Option4[0], Option4[1], Option5[0], Option5[1]};
        case 2: return {Label3[2], Label4[3], Label4[4], Combo1[0], Text2[5], Check3[0], Option9[0], Option9[1]};
        case 3:
            return {Label3[3], Label4[5], Label4[6], Combo1[1], Text2[6], Check3[1], Check3[2], Option10[0],
                    Option10[1]};
        case 4:
            return {Label3[4], Option6[0], Option6[1], Label4[7], Text2[7], Text2[8], Text2[9], Option7[0], Option7[1]};
        case 5: return {Label3[6], Combo1[2]};
        case 7: return {Label3[8], Combo1[4]};
        case 8: return {Label3[9], Combo1[5]};
        case 9: return {Label3[10], Combo1[6]};
        case 14: return {Check1[0]};
        case 16: return {Check1[2]};
        case 17: return {Check1[3]};
        case 18: return {Check1[4]};
        default: return {};
    }
}

void BatchWindow::showItem(int byte, bool visible) {
    // Hidden, not shown: a control of a hidden panel must not count as shown.
    for (QWidget* w : itemControls(byte)) w->setHidden(!visible);
}

void BatchWindow::ShowBatchFun() {
    for (int byte = 0; byte < kBatchFunSize; ++byte) showItem(byte, gBatchFun_[byte] != 0);
}

// Brings the dialog to its opening state: ticks and visible items from the flags, then the fixed
// start values and the first choice of each group.
void BatchWindow::SetShowData() {
    for (int i : {0, 1, 2, 3, 6, 9, 10, 14, 18, 17, 4, 8, 16}) {
        const int byte = [i] {
            for (const BatchFunItem& item : kBatchFunLayout)
                if (item.checkBox == i) return item.byte;
            return 0;
        }();
        const bool tick = ByteToCheck(gBatchFun_[byte]) != 0;
        const bool was = Check2[i]->isChecked();
        Check2[i]->setChecked(tick);
        // setChecked raises no clicked, so the handler is called by hand. It writes the flag back
        // as 1 and saves, once for each box that was not ticked before.
        if (tick && !was) Check2_Click(i);
    }
    // Needed after the loop, which calls showItem just for boxes newly ticked; this also hides the
    // items whose flag is 0.
    ShowBatchFun();
    const QString low = QString::fromStdString(Format0_00000(doc_.gBandLow));
    Text2[0]->setText(low);
    Text2[3]->setText(low);
    Text2[2]->setText("0.00000");
    for (int i : {1, 4, 5, 6, 8, 9}) Text2[i]->setText("0");
    Check3[2]->setChecked(true);
    // setChecked raises toggled only on a change. The direct call sets the enabled states even
    // when the box was ticked already; on a first load it repeats the same result.
    Check3_Click(2);
    for (QRadioButton* o : {Option1[0], Option2[0], Option3[0], Option4[0], Option5[0], Option6[0], Option7[0],
                            Option9[0], Option10[0]})
        o->setChecked(true);
    // These three are called directly for the same reason: a group whose first button was already
    // checked raises no signal.
    Option1_Click();
    Option3_Click();
    Option6_Click();
    for (QComboBox* c : Combo1)
        if (c && c->count() > 0) c->setCurrentIndex(0);
}

// Takes the state from the box, so a caller must set the tick first. An index outside the layout
// returns before anything is changed or saved.
void BatchWindow::Check2_Click(int index) {
    int byte = -1;
    for (const BatchFunItem& item : kBatchFunLayout)
        if (item.checkBox == index) byte = item.byte;
    if (byte < 0) return;
    gBatchFun_[byte] = Check2[index]->isChecked() ? 1 : 0;
    showItem(byte, gBatchFun_[byte] != 0);
    if (services_.saveBatchFun) services_.saveBatchFun();
}

// Boxes 3 and 4, talk-around and reverse, exclude each other, though both may be off. Clearing the
// other one raises no clicked, so the handler does not call itself.
void BatchWindow::Check1_Click(int index) {
    if (!Check1[index]->isChecked()) return;
    if (index == 3) Check1[4]->setChecked(false);
    if (index == 4) Check1[3]->setChecked(false);
}

// Box 0 makes the decode tone random, box 1 does so for the encode tone, and box 2 makes encode
// follow decode. Each disables the inputs it replaces. Disabled inputs keep their contents, and
// readValues still reads them.
void BatchWindow::Check3_Click(int index) {
    auto setDecode = [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{Combo1[0], Text2[5], Option9[0], Option9[1]}) w->setEnabled(on);
    };
    auto setEncode = [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{Combo1[1], Text2[6], Option10[0], Option10[1]}) w->setEnabled(on);
    };
    if (index == 0) setDecode(!Check3[0]->isChecked());
    if (index == 1) setEncode(!Check3[1]->isChecked());
    if (index == 2) {
        if (Check3[2]->isChecked()) {
            Check3[1]->setEnabled(false);
            setEncode(false);
        } else {
            Check3[1]->setEnabled(true);
            // The inputs return according to box 1, not simply enabled: if random was ticked
            // before following was switched on, box 1 is usable again but the tone, step and
            // direction stay disabled.
            setEncode(!Check3[1]->isChecked());
        }
    }
}

// Disabling Check4 does not clear its tick, which is why readValues ignores it while all channels
// are chosen.
void BatchWindow::Option1_Click() {
    const bool from = Option1[1]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Text1[0], Text1[1], Check4}) w->setEnabled(from);
}

// With button 0, the default, both flags are false and the offset and start inputs are all
// disabled.
void BatchWindow::Option3_Click() {
    const bool offset = Option3[1]->isChecked();
    const bool start = Option3[2]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Text2[2], Option4[0], Option4[1]}) w->setEnabled(offset);
    for (QWidget* w : std::initializer_list<QWidget*>{Text2[3], Text2[4], Option5[0], Option5[1]}) w->setEnabled(start);
}

// Text2[7], the name text, is not in this list and stays usable in both modes.
void BatchWindow::Option6_Click() {
    const bool numbered = Option6[1]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Text2[8], Text2[9], Option7[0], Option7[1]})
        w->setEnabled(numbered);
}

// Flips itemPanelShown_ between 0, the value panel, and -1, the item panel. The hidden panel keeps
// its contents, so switching back loses nothing typed.
void BatchWindow::CommandFun_Click() {
    itemPanelShown_ = itemPanelShown_ == 0 ? -1 : 0;
    CommandFun->setText(lang(itemPanelShown_ == 0 ? 29005 : 29006));
    Frame1->setVisible(itemPanelShown_ == 0);
    Frame2->setVisible(itemPanelShown_ != 0);
}

// Boxes already ticked are skipped, so Check2_Click, and with it the save, runs once per box that
// changes: at most 13 times, the number of boxes built.
void BatchWindow::CommandSelAll_Click() {
    for (int i = 0; i < 19; ++i) {
        if (!Check2[i] || Check2[i]->isChecked()) continue;
        Check2[i]->setChecked(true);
        Check2_Click(i);
    }
}

// Unticking also hides the item's controls on the value panel through Check2_Click; the values in
// them are kept for when the item is ticked again.
void BatchWindow::CommandSelNone_Click() {
    for (int i = 0; i < 19; ++i) {
        if (!Check2[i] || !Check2[i]->isChecked()) continue;
        Check2[i]->setChecked(false);
        Check2_Click(i);
    }
}

// Replaces the text of one value box by its normalised form. Both frequency boxes go through
// CheckFre, the offset and frequency steps through StepData, and the counts fall back on "0"
// through DefaultData. Box 7, the name text, stays as typed.
void BatchWindow::Text2_LostFocus(int index) {
    QLineEdit* box = Text2[index];
    const std::string text = box->text().toStdString();
    ChannelContext ctx{doc_, prompter_, language_, nullptr};
    std::string normal = text;
    switch (index) {
        case 0:
        case 3: normal = CheckFre(ctx, text, false); break;
        case 1:
        case 2:
        case 4: normal = StepData(text); break;
        case 5:
        case 6:
        case 8: normal = DefaultData(text, "0"); break;
        // The name step is judged together with the first number in box 8, taken as it reads at
        // this moment.
        case 9: normal = NameStepText(text, Text2[8]->text().toStdString()); break;
        default: break;
    }
    // Rewriting an unchanged text would still move the cursor and drop the selection, so equal
    // text is left alone.
    if (normal != text) box->setText(QString::fromStdString(normal));
}

// Takes a copy of the controls as they stand, including those disabled or hidden. Texts are not
// checked here: BatchApply gets them raw, together with the flags that tell which items are
// wanted.
BatchValues BatchWindow::readValues() const {
    auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    BatchValues v;
    v.allChannels = Option1[0]->isChecked();
    v.firstCh = text(Text1[0]);
    v.lastCh = text(Text1[1]);
    // A disabled box has no effect: nothing lies outside all channels.
    v.clearOutside = Check4->isChecked() && !v.allChannels;
    v.rxStart = text(Text2[0]);
    v.rxStep = text(Text2[1]);
    v.rxDown = Option2[1]->isChecked();
    v.txMode = Option3[1]->isChecked()   ? BatchTxMode::Offset
               : Option3[2]->isChecked() ? BatchTxMode::StartFrequency
                                         : BatchTxMode::Default;
    v.offset = text(Text2[2]);
    v.offsetMinus = Option4[1]->isChecked();
    v.txStart = text(Text2[3]);
    v.txStep = text(Text2[4]);
    v.txDown = Option5[1]->isChecked();
    // An empty list has currentIndex -1; raised to 0 it means no tone. The position helper below
    // guards the other lists in the same way.
    v.decStart = std::max(0, Combo1[0]->currentIndex());
    v.decRandom = Check3[0]->isChecked();
    v.decStep = text(Text2[5]);
    v.decDown = Option9[1]->isChecked();
    v.encStart = std::max(0, Combo1[1]->currentIndex());
    v.encFollowsDec = Check3[2]->isChecked();
    v.encRandom = Check3[1]->isChecked();
    v.encStep = text(Text2[6]);
    v.encDown = Option10[1]->isChecked();
    v.nameNumbered = Option6[1]->isChecked();
    v.nameText = Text2[7]->text().toLatin1().toStdString();  // letters and digits only
    v.nameFirst = text(Text2[8]);
    v.nameStep = text(Text2[9]);
    v.nameDown = Option7[1]->isChecked();
    auto position = [](const QComboBox* c) { return static_cast<int16_t>(std::max(0, c->currentIndex())); };
    v.txPower = position(Combo1[2]);
    v.pttId = position(Combo1[4]);
    v.spacing = position(Combo1[5]);
    v.busyLock = position(Combo1[6]);
    v.scanAdd = Check1[0]->isChecked();
    v.txInhibit = Check1[2]->isChecked();
    v.talkAround = Check1[3]->isChecked();
    v.reverse = Check1[4]->isChecked();
    return v;
}

// Writes back the number and frequency texts held in v. The range boxes and the name text in
// Text2[7] are left as the user typed them.
void BatchWindow::showNormalised(const BatchValues& v) {
    auto show = [](QLineEdit* box, const std::string& text) {
        const QString q = QString::fromStdString(text);
        if (box->text() != q) box->setText(q);
    };
    show(Text2[0], v.rxStart);
    show(Text2[1], v.rxStep);
    show(Text2[2], v.offset);
    show(Text2[3], v.txStart);
    show(Text2[4], v.txStep);
    show(Text2[5], v.decStep);
    show(Text2[6], v.encStep);
    show(Text2[8], v.nameFirst);
    show(Text2[9], v.nameStep);
}

// The order counts: the controls are read, BatchApply works on the document, the same v supplies
// the texts to show, and the grid is refreshed last so that it draws the changed channels. The
// dialog stays open for another batch.
void BatchWindow::CommandApply_Click() {
    BatchValues v = readValues();
    ChannelContext ctx{doc_, prompter_, language_, nullptr};
    // A generator passed in through the services takes the place of the clock-seeded one, which
    // makes a run with random tones repeatable.
    BatchRandom& random = services_.random ? *services_.random : clockRandom_;
    lastChanges_ = BatchApply(ctx, gBatchFun_, v, random);
    showNormalised(v);
    // Without a windows service the document is still changed, but this dialog refreshes no grid.
    if (services_.windows) {
        services_.windows->SetGridData();
        services_.windows->SetGridEditData(true);
    }
}

}  // namespace tmk
