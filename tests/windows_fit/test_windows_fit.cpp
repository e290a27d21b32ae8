// Every window and dialog of both programs, in English and in Chinese, with
// the fonts the set-up installs: each caption, list item and header fits its
// control and runs under no other control, no control reaches out of its
// parent, and the tables of a fixed number of rows show every row without a
// scroll bar. The test runs once at scale 1 and once with QT_SCALE_FACTOR.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <set>

#include "channels/ui/batch_window.h"
#include "channels/ui/channel_edit_window.h"
#include "channels/ui/channel_grid_window.h"
#include "channels/batch_fun.h"
#include "channels_ui/channel_window_fixture.h"
#include "comm/ui/password_dialog.h"
#include "comm/ui/port_dialog.h"
#include "comm/ui/progress_window.h"
#include "settings/ui/radio_info_view.h"
#include "comm/ui/test_data_window.h"
#include "data/band_table.h"
#include "platform/folders.h"
#include "platform/twips.h"
#include "platform/qt/program_fonts.h"
#include "settings/ui/dtmf_window.h"
#include "settings/ui/emb_msg_window.h"
#include "settings/ui/key_assign_window.h"
#include "settings/ui/opt_features_window.h"
#include "settings/ui/radio_window.h"
#include "setuptool/ui/protect_dialog.h"
#include "setuptool/ui/setup_main_window.h"
#include "setuptool_ui/setuptool_harness.h"
#include "shell/app_state.h"
#include "lang/lang_file.h"
#include "shell/document_store.h"
#include "shell/main_view.h"
#include "shell/startup.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/main_window.h"
#include "shell/shell_fakes.h"
#include "shell/ui/language_dialog.h"
#include "shell/ui/model_info_dialog.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "window_cases.h"

namespace tmk {
namespace {

using test::Opened;
using test::PageOf;
using test::Rig;
using test::SetupToolRig;
using test::TMK27PWindows;
using test::WindowCase;

// The tables that hold a fixed number of rows, by window and table name.
const std::set<std::pair<QString, QString>> kWholeTables = {{"FrmRadio", "MSFlexGrid1"}, {"FrmDTMF", "MSFlexGrid1"}};

// The bare QWidget and QFrame are matched by their exact meta-object, since a cast would also
// accept every control derived from them; a QLabel, for one, is a QFrame. A container's children
// are inspected in turn, and a caption may lie over a container without counting as covered.
bool IsContainer(const QWidget* w) {
    const QMetaObject* m = w->metaObject();
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStackedWidget*>(w) ||
           m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject;
}

// Falls back to the class name, so that a control without an object name can still be found from
// the report.
QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// The room a header gives a section's caption: the section less the
// header's margins.
QRect HeaderLabelRoom(const QHeaderView* header, int section) {
    // The rectangle starts at 0,0 and not at the section's place in the header, so only the width
    // and height of the result mean anything to the caller.
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, header->sectionSize(section), header->height());
    option.text = header->model()->headerData(section, header->orientation()).toString();
    return header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
}

// An alignment given by the model for this section wins over the header's default as a whole, its
// word-wrap bit included: a model that gives an alignment without that bit turns wrapping off for
// its section.
int HeaderFlags(const QHeaderView* header, int section) {
    const QVariant alignment = header->model()->headerData(section, header->orientation(), Qt::TextAlignmentRole);
    return alignment.isValid() ? alignment.toInt() : static_cast<int>(header->defaultAlignment());
}

bool Wraps(const QHeaderView* header, int section) { return HeaderFlags(header, section) & Qt::TextWordWrap; }

// The caption as a wrapping header lays it out in that room: in bold (as the
// caption of the current column shows), on as many lines as it needs.
QRect HeaderCaptionLaidOut(const QHeaderView* header, int section, const QRect& room) {
    // Bold is normally the wider face, so a caption that fits in bold also fits while its column
    // is not the current one.
    QFont bold = header->font();
    bold.setBold(true);
    const int flags = HeaderFlags(header, section);
    // The height of 10000 leaves the text free to take as many lines as it needs. A single word
    // wider than the room cannot be broken, so it comes back as a width greater than the room's,
    // which the caller reports.
    return QFontMetrics(bold).boundingRect(QRect(0, 0, room.width(), 10000), flags,
                                           header->model()->headerData(section, header->orientation()).toString());
}

// Looks at one shown window and lists what a user would find cut.
class Inspector {
public:
    // Findings are appended to the caller's list, which is neither cleared nor copied here and has
    // to outlive the inspector.
    Inspector(QWidget* window, std::vector<std::string>& found) : window_(window), found_(found) {}

    void inspectWindow() { inspect(window_); }

private:
    // Builds the path from the control upwards and stops before the window, whose name leads the
    // line. A table MSFlexGrid1 placed directly in FrmRadio reads "FrmRadio MSFlexGrid1: ...";
    // inside a frame, the frame's name and a slash come before the table's.
    void report(const QWidget* w, const QString& what) {
        QString path = NameOf(w);
        for (const QWidget* p = w->parentWidget(); p && p != window_; p = p->parentWidget())
            path = NameOf(p) + "/" + path;
        found_.push_back((NameOf(window_) + " " + path + ": " + what).toStdString());
    }

    // Callers that compare one dimension only pass 0 for the other on both sides.
    static QString Size(QSize need, QSize has) {
        return QString("needs %1x%2, has %3x%4").arg(need.width()).arg(need.height()).arg(has.width()).arg(has.height());
    }

    // Visits the direct children and goes deeper only through tab pages and plain containers. The
    // inner parts of a compound control, such as the line edit of an editable combo box, are
    // therefore never reported by themselves.
    void inspect(QWidget* container) {
        for (QObject* o : container->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Windows owned by this one are skipped, as they have a place of their own on the
            // screen. Hidden controls are skipped too, so of a stacked widget only the current
            // page is inspected.
            if (!w || w->isWindow() || !w->isVisibleTo(window_)) continue;
            // Both rectangles are in the container's coordinates and the child must lie wholly
            // inside. In a container 200 wide, a child at x 150 that is 60 wide ends at 209, past
            // the last column 199, and is reported.
            if (!container->rect().contains(w->geometry()))
                report(w, QString("reaches outside its parent (%1,%2 %3x%4 in %5x%6)")
                              .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                              .arg(container->width()).arg(container->height()));
            // A null rectangle means that the control has no caption area to protect, so the
            // search for overlaps is left out.
            const QRect text = checkText(w);
            if (!text.isNull()) checkCovered(container, w, text);
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                // A tab widget needs its own walk, because each page is visible only while it is
                // the current one.
                checkTabs(tabs);
            } else if (auto* table = qobject_cast<QTableView*>(w)) {
                checkTable(table);
            } else if (IsContainer(w)) {
                inspect(w);
            }
        }
    }

    // Checks that the control's caption fits; returns the area its caption
    // takes (none for a control without one).
    QRect checkText(QWidget* w) {
        // The order of the casts matters: a push button is also a QAbstractButton, so it has to be
        // taken before the branch for check boxes and option buttons, which measures an indicator.
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) return {};
            // A wrapped label is judged by the height its text takes at the present width. No area
            // is returned for it, so it is not checked for controls lying over it.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    report(w, "wrapped text " + Size({label->width(), label->heightForWidth(label->width())}, w->size()));
                return {};
            }
            // Without wrapping, the size hint is the room that the whole text needs, margins
            // included.
            const QSize need = label->sizeHint();
            if (need.width() > w->width() || need.height() > w->height())
                report(w, "\"" + label->text() + "\" " + Size(need, w->size()));
            QRect text = w->geometry();
            // Narrows the label to the part its text takes, so that a control over the blank rest
            // is no fault. A right-aligned label at x 10, 100 wide with text needing 40, has
            // right() 109, so left becomes 109 + 1 - 40 = 70. Centred text keeps the full width of
            // the label, and text that is too long is held to the label's own width.
            if (label->alignment() & Qt::AlignRight) text.setLeft(text.right() + 1 - std::min(need.width(), w->width()));
            else if (!(label->alignment() & Qt::AlignHCenter)) text.setWidth(std::min(need.width(), w->width()));
            return text;
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The text has to fit inside the frame the style draws, not merely inside the button's
            // outer size.
            const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // TextShowMnemonic leaves out the ampersand that marks a shortcut key, as it is not
            // drawn.
            const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
            if (text.width() > inside.width() || text.height() > inside.height())
                report(w, "\"" + button->text() + "\" " + Size(text, inside.size()) + " inside the button");
            return w->geometry();
        }
        if (auto* box = qobject_cast<QAbstractButton*>(w)) {  // check boxes, option buttons
            const int indicator = box->style()->pixelMetric(
                qobject_cast<QRadioButton*>(w) ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight,
                nullptr, box);
            // The width comes from the size hint, which counts the indicator and the gap beside
            // it. The height is that of the taller of the indicator and the text: with an
            // indicator of 13 and text of 15, the control needs 15.
            const QSize need(box->sizeHint().width(),
                             std::max(indicator, fm.size(Qt::TextShowMnemonic, box->text()).height()));
            if (need.width() > w->width() || need.height() > w->height())
                report(w, "\"" + box->text() + "\" " + Size(need, w->size()));
            return QRect(w->pos(), QSize(std::min(need.width(), w->width()), w->height()));
        }
        if (auto* list = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            option.frame = list->hasFrame();
            // The edit field is what remains beside the arrow and inside the frame, and it is the
            // space in which the chosen item is shown.
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            // Every item can become the one shown, so each is measured and not just the current
            // one. The first that does not fit is enough for a report, and an empty list passes.
            for (int i = 0; i < list->count(); ++i) {
                const QSize need(fm.horizontalAdvance(list->itemText(i)), fm.height());
                if (need.width() > field.width() || need.height() > field.height()) {
                    report(w, "item \"" + list->itemText(i) + "\" " + Size(need, field.size()));
                    break;
                }
            }
            return {};
        }
        if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            // Only the width is compared, and a frame without a title is not judged.
            const int need = frame->minimumSizeHint().width();
            if (!frame->title().isEmpty() && need > w->width())
                report(w, "title \"" + frame->title() + "\" " + Size({need, 0}, {w->width(), 0}));
            return {};
        }
        // Only text that the user cannot edit has to show without scrolling; a field open for
        // typing may grow past its size.
        if (auto* note = qobject_cast<QPlainTextEdit*>(w); note && (note->isReadOnly() || !note->isEnabled())) {
            if (note->verticalScrollBar()->isVisible() || note->horizontalScrollBar()->isVisible())
                report(w, "fixed text needs a scroll bar");
        }
        return {};
    }

    // A caption and another control that share room: one hides the other.
    void checkCovered(QWidget* container, QWidget* caption, const QRect& text) {
        // Only siblings are compared, since their geometry shares the caption's coordinates. With
        // text from x 10 to 49 in a wider label, a control that starts at 60 passes and one that
        // starts at 45 is reported. Two captions that overlap each other give two reports, one
        // from each side.
        for (QObject* o : container->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == caption || other->isWindow() || !other->isVisibleTo(window_) || IsContainer(other))
                continue;
            if (other->geometry().intersects(text)) report(caption, "caption overlaps " + NameOf(other));
        }
    }

    void checkTabs(QTabWidget* tabs) {
        const QTabBar* bar = tabs->tabBar();
        // A tab strip narrower than its tabs elides or scrolls them.
        if (bar->sizeHint().width() > bar->width())
            report(tabs, "tab strip " + Size(bar->sizeHint(), bar->size()));
        // right() is the last pixel column of the tab: in a widget 100 wide, a tab ending at 99
        // passes and one ending at 100 is cut.
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabRect(i).right() >= tabs->width()) report(tabs, "tab \"" + bar->tabText(i) + "\" is cut");
        // Each page is made current in turn, with the events processed so that it is laid out
        // before it is inspected. The page that was open is put back afterwards.
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            inspect(tabs->widget(i));
        }
        tabs->setCurrentIndex(shown);
    }

    // The header captions are checked for every table with a visible header; the rows and columns
    // only for the tables listed in kWholeTables, as others may scroll.
    void checkTable(QTableView* table) {
        const QHeaderView* header = table->horizontalHeader();
        if (header->isVisible()) {
            if (header->height() < header->sizeHint().height())
                report(table, Size({0, header->sizeHint().height()}, {0, header->height()}) + " for its header");
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c)) continue;
                const QString caption = table->model()->headerData(c, Qt::Horizontal).toString();
                // A caption on a single line needs the section's full size hint. One that wraps
                // may sit in a narrower section, so it is laid out in its real room and judged by
                // both width and height.
                if (!Wraps(header, c)) {
                    if (header->sectionSize(c) < header->sectionSizeHint(c))
                        report(table, QString("header section %1 \"%2\" %3")
                                          .arg(c)
                                          .arg(caption)
                                          .arg(Size({header->sectionSizeHint(c), 0}, {header->sectionSize(c), 0})));
                    continue;
                }
                const QRect room = HeaderLabelRoom(header, c);
                const QRect laid = HeaderCaptionLaidOut(header, c, room);
                if (laid.width() > room.width() || laid.height() > room.height())
                    report(table, QString("header section %1 \"%2\" on its lines %3")
                                      .arg(c)
                                      .arg(caption)
                                      .arg(Size(laid.size(), room.size())));
            }
        }
        // The key needs the window's name as well, because the table names repeat from window to
        // window.
        if (!kWholeTables.count({window_->objectName(), table->objectName()})) return;
        if (table->verticalScrollBar()->isVisible() || table->horizontalScrollBar()->isVisible())
            report(table, "shows a scroll bar");
        // Positions are relative to the viewport, which leaves out the header and the scroll bars.
        // With 100 pixels and rows of 20, the fifth row ends at 100 and passes; the sixth would
        // end at 120 and is reported as row 6. The search stops there, as the rows below it would
        // be hidden too.
        const int viewHeight = table->viewport()->height();
        const int lineHeight = QFontMetrics(table->font()).height();
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            const int top = table->rowViewportPosition(r);
            if (top < 0 || top + table->rowHeight(r) > viewHeight) {
                report(table, QString("row %1 of %2 is hidden").arg(r + 1).arg(table->model()->rowCount()));
                break;
            }
            // A row can lie wholly in view and still be too low for a line of its text.
            if (table->rowHeight(r) < lineHeight) {
                report(table, QString("row %1 is %2 high for text %3 high").arg(r + 1).arg(table->rowHeight(r)).arg(lineHeight));
                break;
            }
        }
        // Unlike the rows, every column that passes the right edge is reported.
        for (int c = 0; c < table->model()->columnCount(); ++c)
            if (table->columnViewportPosition(c) + table->columnWidth(c) > table->viewport()->width())
                report(table, QString("column %1 is cut").arg(c + 1));
    }

    // The window that visibility is judged against and at which the report paths end.
    QWidget* window_;
    std::vector<std::string>& found_;
};

// The window has to be shown and its events processed first: sizes settle and scroll bars appear
// only then. Findings are added to the list, so a caller that uses it again clears it before the
// call.
void ShowAndInspect(QWidget* window, std::vector<std::string>& found) {
    window->show();
    QApplication::processEvents();
    Inspector(window, found).inspectWindow();
}

std::string Listed(const std::vector<std::string>& found) {
    std::string text;
    for (const std::string& line : found) text += "  " + line + "\n";
    return text;
}

// The program's language, and the language of the system it runs on (which
// chooses the default font).
struct Start {
    Language lang;
    bool chineseSystem;
};

class WindowsFit : public ::testing::TestWithParam<Start> {
protected:
    // The fonts follow the system's language and not the program's, so Chinese text is also
    // measured with the fonts of a system that is not Chinese.
    void SetUp() override { UseProgramFonts(GetParam().chineseSystem); }
};

TEST_P(WindowsFit, TheProgramFontsAreInstalled) {
    // The stand-ins have Arial's widths; Chinese text has a font of its own.
    EXPECT_EQ(QFontInfo(QFont("Arial", 9)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif", 8)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("宋体", 9)).family(), "WenQuanYi Micro Hei");
    EXPECT_TRUE(QFontMetrics(QFont("Arial", 9)).inFont(QChar(0x4FE1)));  // through the substitute list
}

TEST_P(WindowsFit, EveryWindowOfTMK27PShowsAllItsText) {
    const Language lang = GetParam().lang;
    for (const WindowCase& c : TMK27PWindows()) {
        // A fresh rig for each window keeps the changes one window makes to its data from reaching
        // the next. It is declared before the window, so it is destroyed after it.
        Rig rig;
        Opened opened = c.open(rig, lang);
        std::vector<std::string> found;
        ShowAndInspect(opened.window.get(), found);
        // EXPECT and not ASSERT, so that one run lists the faults of every window.
        EXPECT_TRUE(found.empty()) << c.name << ":\n" << Listed(found);
    }
}

TEST_P(WindowsFit, TheBatchEditorsItemPanelShowsAllItsText) {
    const Language lang = GetParam().lang;
    Rig rig;
    Document doc;
    test::MakeChannelDocument(doc, test::k400);
    DefaultBatchFun(rig.fun);
    BatchWindow::Services services;
    const std::string file = lang == Language::Chinese ? "chinese.ini" : "english.ini";
    // Reads the panel's texts from the language file that belongs to the tested language, with
    // that language's code page. The rig is captured by reference and outlives the window.
    services.langText = [&rig, file, lang](int id) { return GetLangText(rig.folders, file, id, PageOf(lang)); };
    BatchWindow window(doc, lang, rig.fun, rig.prompter, services);
    window.show();
    QApplication::processEvents();
    // The panel is brought up by its button, so the window is shown first and inspected only after
    // the click has been processed.
    auto* toggle = window.findChild<QPushButton*>("CommandFun");
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    QApplication::processEvents();
    std::vector<std::string> found;
    Inspector(&window, found).inspectWindow();
    EXPECT_TRUE(found.empty()) << Listed(found);
}

TEST_P(WindowsFit, TheSetupToolsWindowsShowAllTheirText) {
    const Language lang = GetParam().lang;
    SetupToolRig rig;
    // The date is fixed, so the text being measured does not change with the day of the run.
    setuptool::SetupMainWindow main(setuptool::SetupWindowEnv{
        rig.link, rig.linkTimer, rig.waitTimer, rig.prompter, rig.ports, rig.settings, rig.dialog,
        lang == Language::Chinese, [] { return setuptool::Today{2026, 12, 17, "2026-12-17"}; }});
    std::vector<std::string> found;
    ShowAndInspect(&main, found);
    EXPECT_TRUE(found.empty()) << "main window:\n" << Listed(found);

    // The dialog is inspected once with a blank entry and once with both texts filled in.
    for (const setuptool::ProtectEntry& entry :
         {setuptool::ProtectEntry{}, setuptool::ProtectEntry{"question text!", "answer"}}) {
        setuptool::ProtectPassWordDialog protect(entry, lang, PageOf(lang));
        found.clear();
        ShowAndInspect(&protect, found);
        EXPECT_TRUE(found.empty()) << "protect dialog:\n" << Listed(found);
    }
}

// The program as it starts (the start band, or a radio of the 400 band read
// into it, whose grid shows the PTT ID column too), in TX and in offset
// mode: at the main window's start place the channel grid shows every
// header caption whole, and the grid with its scroll bar and the window's
// buttons lie inside the main window's work area.
TEST_P(WindowsFit, TheChannelGridFitsTheMainWindowAtItsStartPlace) {
    const Language lang = GetParam().lang;
    // Two bands and two modes make four runs for each test parameter. The empty string keeps the
    // band that startup leaves in the document.
    for (const char* band : {"", test::k400.text}) {
        for (bool offset : {false, true}) {
            SCOPED_TRACE(std::string(*band ? band : "start band") + (offset ? " (offset)" : " (TX)"));
            Rig rig;
            test::FakeFileDialogs dialogs;
            test::MemorySettingsStore store;
            ProgramDocumentStore documents(rig.folders);
            StartupEnv env{rig.folders, rig.prompter, lang == Language::Chinese, [](int) { return true; },
                           [] { return 1; }};
            StartBeforeMainWindow(rig.state, env, documents);
            // Set after the startup steps, so that the language under test is the one in force
            // when the windows are built.
            rig.state.setLanguage(lang);
            // -1 stands for true here; the grid is told of the mode by a comparison with 0.
            rig.state.gHabit.UseOffsetTx = offset ? -1 : 0;
            if (*band) {
                // The band limits are derived from the band string, so they are worked out again
                // after it changes, and before the grid is built from the document.
                rig.state.doc.gBandStr = band;
                GetBandLimit(rig.state.doc);
            }
            MainWindow main(rig.state, rig.prompter, dialogs, store, documents);
            // Has to be registered before load(): nothing in this test opens the grid by name, yet
            // it is expected to be there afterwards.
            main.registerChildForm(kFrmCommChInfo, [&rig](MainWindow& m) -> QWidget* {
                ChannelGridWindow::Hooks hooks;
                hooks.onLoad = [&m] { m.LoadTree(); };
                return new ChannelGridWindow(rig.state.doc, rig.state.gLanguage, rig.state.gHabit.UseOffsetTx != 0,
                                             rig.prompter, hooks);
            });
            main.load();
            // The start place, on a screen that holds it.
            const Placement start;
            main.setGeometry(Twips(start.left), Twips(start.top), Twips(start.width), Twips(start.height));
            main.show();
            // Arranged after show(), when the work area has its real size, so the child window is
            // measured at the place the arrangement gives it.
            main.mdiArea()->cascadeSubWindows();
            QApplication::processEvents();

            auto* grid = dynamic_cast<ChannelGridWindow*>(main.findChildForm(kFrmCommChInfo));
            ASSERT_NE(grid, nullptr);
            // The row count differs between the two bands, so it also proves that the change of
            // band reached the grid.
            EXPECT_EQ(grid->gridRows(), *band ? 130 : 82);
            std::vector<std::string> found;
            Inspector(grid, found).inspectWindow();
            EXPECT_TRUE(found.empty()) << Listed(found);

            // The viewport is the area left beside the scroll bars, and the child window's
            // geometry is in its coordinates. The grid's parent is that child window, so its frame
            // and title bar have to fit as well.
            const QWidget* work = main.mdiArea()->viewport();
            const QRect child = grid->parentWidget()->geometry();
            EXPECT_TRUE(work->rect().contains(child))
                << "child window " << child.x() << "," << child.y() << " " << child.width() << "x" << child.height()
                << " in a work area of " << work->width() << "x" << work->height();
            EXPECT_FALSE(main.mdiArea()->horizontalScrollBar()->isVisible());
            // Inside the child window: the grid, its scroll bar and its last
            // column without scrolling sideways, and both buttons.
            const QRect shown = grid->rect();
            for (const QWidget* w : {static_cast<QWidget*>(grid->grid()), static_cast<QWidget*>(grid->CommandClose),
                                     static_cast<QWidget*>(grid->CommandCHInfoEdit)})
                EXPECT_TRUE(shown.contains(w->geometry())) << NameOf(w).toStdString();
            const QTableView* table = grid->grid();
            EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
            // The last column has to end within the viewport: starting at 560 and 60 wide, it
            // would need a viewport of at least 620.
            EXPECT_LE(table->columnViewportPosition(11) + table->columnWidth(11), table->viewport()->width());
            // A child window narrower than the form in it would cut off the form's right edge.
            EXPECT_GE(grid->parentWidget()->width() , grid->width());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowsFit,
                         ::testing::Values(Start{Language::English, false}, Start{Language::Chinese, true},
                                           Start{Language::Chinese, false}),
                         [](const auto& info) {
                             // Test names must be unique within the suite. Two of the parameters
                             // are Chinese, so the system's language tells them apart.
                             if (info.param.lang == Language::English) return "English";
                             return info.param.chineseSystem ? "Chinese" : "ChineseOnAnEnglishSystem";
                         });

}  // namespace
}  // namespace tmk
