#include "setuptool/ui/setup_main_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "serial/port_choice.h"
#include "setuptool/setup_texts.h"
#include "setuptool/text_rules.h"
#include "widgets/typed_text_filter.h"
#include "widgets/window_focus.h"
#include "widgets/window_frames.h"

namespace tmk::setuptool {

namespace {

constexpr int kColumnLeft = 2040;
constexpr int kColumnWidth = 4695;
constexpr int kTextHeight = 330;
constexpr int kListHeight = 345;
constexpr int kLabelGap = 50;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

QString PortItem(int16_t port) { return QStringLiteral("COM%1").arg(port); }

}  // namespace

SetupMainWindow::SetupMainWindow(SetupWindowEnv env, QWidget* parent)
    : QWidget(parent, kFixedMainFrame), env_(std::move(env)) {
    setObjectName("FrmMain");
    setWindowTitle(kTitle);
    setFont(QFont("Arial", 9));
    setFixedSize(Twips(8895), Twips(7770));
    // The language decides the code page the boxes' texts take.
    st_.gLanguage = env_.chineseLocale ? Language::Chinese : Language::English;
    page_ = CodePageOf(st_.gLanguage);
    buildControls();

    // Start-up.
    session_ = std::make_unique<SetupSession>(st_, env_.link, env_.linkTimer, env_.waitTimer, *this, env_.prompter,
                                              env_.dialog, env_.settings);
    st_.gRadioInfo = InitDefaultRecord(env_.today());
    sysType_ = 0;  // CheckSysType: never Windows NT 6.0 here, so the port list follows the system
    st_.gComPort = env_.settings.comPort();
    env_.settings.loadProtect(st_.protect);
    const int16_t first = refillComPorts();
    if (st_.gComPort < 1) {
        // No port kept yet: the first listed port is chosen and kept.
        st_.gComPort = first;
        if (first != 0) env_.settings.saveComPort(first);
    }
    // A kept port stays chosen while it is missing (an adapter being
    // replugged); the list shows it again once it is back.
    showChosenPort();
    for (auto item : kBandListItems) combo1_[1]->addItem(Q(std::string(item)));
    SetLanguageAndLayout();
    showByData();
    FitToText(this);

    reShowTimer_ = new QTimer(this);
    reShowTimer_->setInterval(1000);
    connect(reShowTimer_, &QTimer::timeout, this, &SetupMainWindow::reShowComPorts);
    reShowTimer_->start();
    combo1_[1]->setFocus();
}

SetupMainWindow::~SetupMainWindow() {
    if (reShowTimer_) reShowTimer_->stop();
    session_->shutdown();
}

void SetupMainWindow::buildControls() {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    Place(frame1_, 0, 120, 8895, 7575);
    frame2_ = new QGroupBox(frame1_);
    frame2_->setObjectName("Frame2");
    Place(frame2_, 120, 5640, 8535, 1815);

    const auto makeText = [&](int index, QWidget* in, int left, int top) {
        auto* t = new QLineEdit(in);
        t->setObjectName(QStringLiteral("Text1_%1").arg(index));
        Place(t, left, top, kColumnWidth, kTextHeight);
        // Entered, a box selects its text, so typing replaces it; an empty
        // stock or sell date takes today's date first. Coming back from a
        // menu or another window it keeps its caret and selection.
        SelectAllOnEntry(t, [this, t, index] {
            const auto today = toScreen(env_.today().shortDate).toStdString();
            if (const auto taken = TextOnFocus(st_.texts, index, t->text().toStdString(), today)) t->setText(Q(*taken));
        });
        text1_[static_cast<std::size_t>(index)] = t;
        return t;
    };
    // The limits of the boxes the user types into come with their key filter.
    makeText(0, frame1_, kColumnLeft, 840);
    makeText(6, frame1_, kColumnLeft, 1200);
    makeText(7, frame1_, kColumnLeft, 1560);
    for (int i = 0; i < 2; ++i) {
        combo1_[static_cast<std::size_t>(i)] = new QComboBox(frame1_);
        combo1_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Place(combo1_[static_cast<std::size_t>(i)], kColumnLeft, i == 0 ? 1920 : 2280, kColumnWidth, kListHeight);
    }
    combo1_[0]->addItem(Q(std::string(kModelName)));
    auto* password = makeText(12, frame1_, kColumnLeft, 2640);
    password->setEchoMode(QLineEdit::Password);
    password->setStyleSheet("lineedit-password-character: 42");  // "*"
    makeText(1, frame1_, kColumnLeft, 3000);
    makeText(2, frame1_, kColumnLeft, 3360);
    makeText(3, frame1_, kColumnLeft, 3720);
    note_ = new QPlainTextEdit(frame1_);
    note_->setObjectName("Text1_4");
    Place(note_, kColumnLeft, 4560, kColumnWidth, 1005);
    makeText(5, frame1_, kColumnLeft, 4200)->setVisible(false);  // the version, never shown
    makeText(8, frame2_, 1920, 240);
    makeText(9, frame2_, 1905, 600);
    makeText(10, frame2_, 1905, 960);
    makeText(11, frame2_, 1905, 1320);

    label2_ = new QLabel(frame1_);
    label2_->setObjectName("Label2");
    const std::pair<int, QWidget*> labelled[] = {
        {0, combo1_[0]}, {1, combo1_[1]}, {2, text1_[1]}, {3, text1_[2]}, {4, text1_[3]}, {5, note_},
        {6, text1_[5]},  {7, text1_[6]},  {8, text1_[7]}, {9, text1_[8]}, {10, text1_[9]}, {11, text1_[10]},
        {12, text1_[11]}, {13, text1_[12]}};
    for (const auto& [i, control] : labelled) {
        auto* l = new QLabel(control->parentWidget());
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->move(0, control->y() + Twips(45));
        label1_[static_cast<std::size_t>(i)] = l;
    }
    label1_[6]->setVisible(false);
    label2_->move(0, text1_[0]->y() + Twips(45));

    for (int i = 0; i < 5; ++i) {
        checks_[static_cast<std::size_t>(i)] = new QCheckBox(frame1_);
        checks_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        checks_[static_cast<std::size_t>(i)]->setVisible(false);  // the option flags, never shown
    }

    label3_ = new QLabel(frame1_);
    label3_->setObjectName("Label3");
    label3_->move(Twips(7080), Twips(960));
    combo2_ = new QComboBox(frame1_);
    combo2_->setObjectName("Combo2");
    Place(combo2_, 7080, 1200, 1455, kListHeight);
    const auto button = [&](const char* name, int top) {
        auto* b = new QPushButton(frame1_);
        b->setObjectName(name);
        Place(b, 7200, top, 1455, 375);
        return b;
    };
    command1_ = button("Command1", 1800);
    command2_ = button("Command2", 2280);
    command7_ = button("Command7", 4800);
    command3_ = button("Command3", 5280);

    // What the user types into the boxes that go to the radio: only what the
    // radio's texts can hold, only as much as their fields hold in the code
    // page, and never a character whose bytes would join a byte the box keeps
    // next to it into another character.
    for (const auto& written : kWrittenBoxes) {
        const int i = written.first;
        QLineEdit* box = text1_[static_cast<std::size_t>(i)];
        TypedTextFilter::Install(
            box, [this](char32_t c) { return InfoTextCharAllowed(c, page_); }, InfoFieldOf(written.second).len, page_);
        connect(box, &QLineEdit::textEdited, this,
                [this, i, box] { BoxEdited(st_.texts, i, TypedTextFilter::Text(box).toStdString()); });
    }

    // Display only: the user cannot change these; they still go back in a write.
    for (int i : {0, 6, 7, 1, 2, 3}) text1_[static_cast<std::size_t>(i)]->setEnabled(false);
    note_->setEnabled(false);
    combo1_[0]->setEnabled(false);
    for (int i : {0, 7, 8, 2, 3, 4, 5}) label1_[static_cast<std::size_t>(i)]->setEnabled(false);
    label2_->setEnabled(false);

    connect(command1_, &QPushButton::clicked, this, [this] { session_->Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { session_->Command2_Click(); });
    connect(command3_, &QPushButton::clicked, this, &QWidget::close);
    connect(command7_, &QPushButton::clicked, this, &SetupMainWindow::Command7_Click);
    connect(combo2_, &QComboBox::activated, this, &SetupMainWindow::portPicked);

    setTabOrder(combo1_[1], command1_);
    setTabOrder(command1_, command2_);
    setTabOrder(command2_, command3_);
    setTabOrder(command3_, combo2_);
    setTabOrder(combo2_, text1_[8]);
    setTabOrder(text1_[8], text1_[9]);
    setTabOrder(text1_[9], text1_[10]);
    setTabOrder(text1_[10], text1_[11]);
    setTabOrder(text1_[11], text1_[12]);
    setTabOrder(text1_[12], command7_);
}

void SetupMainWindow::SetLanguageAndLayout() {
    const Language lang = st_.gLanguage;
    const auto set = [&](QWidget* w, const LangText& t) {
        const QString s = Q(t(lang));
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(s);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(s);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(s);
    };
    set(frame1_, cap::Frame1);
    set(frame2_, cap::Frame2);
    set(label2_, cap::Label2);
    const LangText* labels[] = {&cap::Label1_0, &cap::Label1_1, &cap::Label1_2,  &cap::Label1_3, &cap::Label1_4,
                                &cap::Label1_5, &cap::Label1_6, &cap::Label1_7,  &cap::Label1_8, &cap::Label1_9,
                                &cap::Label1_10, &cap::Label1_11, &cap::Label1_12, &cap::Label1_13};
    for (std::size_t i = 0; i < label1_.size(); ++i) set(label1_[i], *labels[i]);
    set(label3_, cap::Label3);
    set(command1_, cap::Command1);
    set(command2_, cap::Command2);
    set(command7_, cap::Command7);
    command3_->setText(Q(cap::Command3));
    const LangText* checks[] = {&cap::Check1, &cap::Check2, &cap::Check3, &cap::Check4, &cap::Check5};
    for (std::size_t i = 0; i < checks_.size(); ++i) set(checks_[i], *checks[i]);

    // Each label ends 50 twips before its reference control.
    const auto align = [&](QLabel* l, QWidget* reference) {
        l->adjustSize();
        l->move(reference->x() - Twips(kLabelGap) - l->width(), l->y());
    };
    align(label2_, text1_[0]);
    for (int i = 0; i <= 8; ++i) align(label1_[static_cast<std::size_t>(i)], text1_[0]);
    for (int i = 9; i <= 12; ++i) align(label1_[static_cast<std::size_t>(i)], text1_[8]);
    align(label1_[13], text1_[12]);
    label3_->adjustSize();
}

QString SetupMainWindow::toScreen(const std::string& bytes) const { return Q(BoxText(bytes, page_)); }
std::string SetupMainWindow::fromScreen(const QString& text) const { return BoxBytes(text.toStdString(), page_); }

void SetupMainWindow::showByData() {
    bool showProtect = false;
    const InfoView v = ShowByData(st_.gRadioInfo, st_.protect, &showProtect);
    for (std::size_t i = 0; i < checks_.size(); ++i) checks_[i]->setChecked(v.checks[i]);
    combo1_[0]->setCurrentIndex(combo1_[0]->findText(toScreen(v.modelText)));
    combo1_[1]->setCurrentIndex(combo1_[1]->findText(toScreen(v.bandText)));
    for (std::size_t i = 0; i < text1_.size(); ++i) {
        if (i == 4) {
            note_->setPlainText(toScreen(v.text[i]));
            continue;
        }
        TypedTextFilter::Show(text1_[i], toScreen(v.text[i]));
        BoxShown(st_.texts, static_cast<int>(i), TypedTextFilter::Text(text1_[i]).toStdString());
    }
    command7_->setVisible(showProtect);
}

void SetupMainWindow::getDataByShow() {
    InfoView v;
    for (std::size_t i = 0; i < checks_.size(); ++i) v.checks[i] = checks_[i]->isChecked();
    v.modelText = fromScreen(combo1_[0]->currentText());
    v.bandText = fromScreen(combo1_[1]->currentText());
    for (std::size_t i = 0; i < text1_.size(); ++i)
        v.text[i] = fromScreen(i == 4 ? note_->toPlainText() : TypedTextFilter::Text(text1_[i]));
    GetDataByShow(v, st_.gRadioInfo, st_.protect, env_.prompter, st_.gLanguage);
    combo1_[0]->setCurrentIndex(combo1_[0]->findText(toScreen(v.modelText)));
    combo1_[1]->setCurrentIndex(combo1_[1]->findText(toScreen(v.bandText)));
}

void SetupMainWindow::Command7_Click() {
    if (session_->running()) return;  // the protect step waits until the operation has ended
    ProtectUi ui{env_.dialog, env_.settings, env_.prompter, st_.gLanguage};
    command7_->setVisible(ProtectButtonClick(st_.protect, ui));
}

// ---- the port list ----

int16_t SetupMainWindow::refillComPorts() {
    const ComPortCombo filled = FillComPortCombo(env_.ports);
    QStringList items;
    for (const auto& i : filled.items) items << Q(i);
    QStringList current;
    for (int i = 0; i < combo2_->count(); ++i) current << combo2_->itemText(i);
    if (items != current) {  // an open list is left alone while the ports stay the same
        combo2_->clear();
        combo2_->addItems(items);
        showChosenPort();
    }
    return filled.firstPort;
}

bool SetupMainWindow::InComPorts(int16_t id) const { return combo2_->findText(PortItem(id)) >= 0; }

void SetupMainWindow::portPicked() {
    if (session_->running()) {  // the running operation keeps its port; the list shows it
        showChosenPort();
        return;
    }
    Combo2_Click();
}

void SetupMainWindow::Combo2_Click() {
    const int16_t n = PortNumberOfItem(combo2_->currentText().toStdString());
    if (n == 0) return;  // an item that names no port changes nothing
    st_.gComPort = n;
    env_.settings.saveComPort(st_.gComPort);
}

void SetupMainWindow::showChosenPort() {
    combo2_->setCurrentIndex(combo2_->findText(PortItem(st_.gComPort)));
}

void SetupMainWindow::reShowComPorts() {
    const int16_t first = refillComPorts();
    // A port added while none is chosen becomes the chosen one; a chosen
    // port that is missing for a while stays chosen. Only the user's pick
    // changes the kept port.
    if (st_.gComPort < 1 && first >= 1) st_.gComPort = first;
    showChosenPort();
}

// ---- focus and closing ----

void SetupMainWindow::closeEvent(QCloseEvent* e) {
    // A read or write is never cut short: the window stays until it has ended.
    if (session_->running()) {
        e->ignore();
        return;
    }
    reShowTimer_->stop();
    session_->shutdown();
    e->accept();
}

}  // namespace tmk::setuptool
