/*
 * Builds a fixed-size dialog whose texts, object name and buttons follow the language given to the
 * constructor. The constructor makes the widgets first, then nests them in layouts: icon and texts
 * on top, the disclaimer beside a column of buttons below, with a sunken line after each part. The
 * prompter is kept by reference for the system-information button and must outlive the dialog.
 */
#include "shell/ui/about_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "shell/about.h"
#include "widgets/window_frames.h"

namespace tmk {
namespace {

// The label has no parent yet; it gets one when its layout joins the dialog's. The object name is
// independent of the language.
QLabel* makeLabel(const char* name, const std::string& text) {
    auto* l = new QLabel(QString::fromStdString(text));
    l->setObjectName(name);
    return l;
}

QFrame* makeLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

AboutDialog::AboutDialog(Language lang, Prompter& prompter, QWidget* parent)
    : QDialog(parent, kDialogFrame), prompter_(prompter) {
    const bool english = lang == Language::English;
    setObjectName(english ? "FrmAbout2" : "frmAbout");
    setWindowTitle(QString::fromStdString(about::kCaption(lang)));

    auto* icon = new QLabel;
    icon->setObjectName("picIcon");
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));  // the program's icon
    auto* title = makeLabel("lblTitle", "TMK27P");
    QFont big = title->font();
    // The title scales with the font in use instead of having a fixed size: a 10 point font gives
    // 15 points.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto* version = makeLabel("lblVersion", about::kVersionPrefix(lang) + about::VersionText());
    auto* description = makeLabel("lblDescription", about::kDescription(lang));
    auto* label1 = makeLabel("Label1", about::kFor(lang));
    auto* disclaimer = makeLabel("lblDisclaimer", about::kDisclaimer(lang));
    disclaimer->setWordWrap(true);

    auto* ok = new QPushButton(QString::fromStdString(about::kOK(lang)));
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addWidget(description);
    text->addWidget(label1);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(disclaimer, 1);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(ok);
    // The button exists only in the Chinese window, so code that looks up cmdSysInfo must expect
    // to find nothing in the English one.
    if (!english) {
        auto* sysInfo = new QPushButton(QString::fromUtf8(about::kSysInfo));
        sysInfo->setObjectName("cmdSysInfo");
        connect(sysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
        buttonColumn->addWidget(sysInfo);
    }
    buttons->addLayout(buttonColumn);

    // Installed on the dialog, this layout hands the widgets of the layouts added to it over to
    // the dialog, which deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addWidget(makeLine());
    layout->addLayout(buttons);
    layout->addWidget(makeLine());
    setMinimumWidth(Twips(5745));
    FitToText(this);
}

void AboutDialog::StartSysInfo() { prompter_.tell(about::kSysInfoUnavailable); }

}  // namespace tmk
