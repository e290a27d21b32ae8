// The Open and Save As dialogs as they open, in each language and with the
// fonts of each start (a Chinese start keeps its fonts after a switch to
// English): the places beside the list show whole, a typical row of the
// list — a folder, a data file, its size and its date — shows whole in every
// column, every header caption is whole, all the columns lie inside the
// list, and the dialog lies on its screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QScrollBar>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/program_fonts.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_translations.h"
#include "shell/file_dialog_probe.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "support/when_modal.h"

namespace tmk {
namespace {

// What a user finds cut or out of reach in the shown dialog.
std::vector<std::string> CutInDialog(QFileDialog* dialog) {
    std::vector<std::string> cut;
    QTreeView* view = test::DetailView(dialog);
    if (!view || !view->isVisible()) return {"no detail view"};
    const QHeaderView* header = view->header();
    // The view's own measure of the room a column's shown cells need.
    const auto* cells = static_cast<const QAbstractItemView*>(view);
    for (int c = test::kFileName; c <= test::kFileDate; ++c) {
        const std::string column = view->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        const int has = header->sectionSize(c);
        if (header->isSectionHidden(c)) cut.push_back(column + " is hidden");
        if (has < header->sectionSizeHint(c))
            cut.push_back(column + "'s caption needs " + std::to_string(header->sectionSizeHint(c)) + ", has " +
                          std::to_string(has));
        if (has < cells->sizeHintForColumn(c))
            cut.push_back(column + "'s cells need " + std::to_string(cells->sizeHintForColumn(c)) + ", have " +
                          std::to_string(has));
        if (view->columnViewportPosition(c) < 0 ||
            view->columnViewportPosition(c) + view->columnWidth(c) > view->viewport()->width())
            cut.push_back(column + " reaches out of the list");
    }
    if (view->horizontalScrollBar()->isVisible()) cut.push_back("the list scrolls sideways");
    // The places beside the list ("Computer", the home folder).
    if (auto* places = dialog->findChild<QListView*>("sidebar")) {
        const auto* items = static_cast<const QAbstractItemView*>(places);
        if (items->sizeHintForColumn(0) > places->viewport()->width())
            cut.push_back("the places need " + std::to_string(items->sizeHintForColumn(0)) + ", have " +
                          std::to_string(places->viewport()->width()));
    } else {
        cut.push_back("no places");
    }
    const QRect screen = dialog->screen()->availableGeometry();
    if (!screen.contains(dialog->frameGeometry())) cut.push_back("the dialog reaches out of the screen");
    return cut;
}

TEST(FileDialogsFit, ATypicalRowShowsWhole) {
    test::TempFolder config;
    test::ScopedEnv env;
    env.set("XDG_CONFIG_HOME", config.path());
    test::TempFolder dir;
    const std::string data = dir.write("RN572_2.dat", std::string(11185, '\0'));
    std::filesystem::create_directories(dir / "sub");
    // Two-digit month, day and hour: the widest dates.
    for (const std::string& path : {data, dir / "sub"}) test::SetModified(path, 2025, 12, 28, 22, 58);

    for (const bool chineseStart : {false, true}) {
        UseProgramFonts(chineseStart);
        for (const bool chinese : {false, true}) {
            for (const bool save : {false, true}) {
                SCOPED_TRACE(std::string(chinese ? "Chinese" : "English") + (chineseStart ? ", Chinese start, " : ", English start, ") +
                             (save ? "Save As" : "Open"));
                UseQtLanguage(chinese);
                QtFileDialogs dialogs;
                std::map<std::string, std::vector<std::string>> rows;
                std::vector<std::string> cut;
                test::WhenModal([&](QWidget* w) {
                    auto* dialog = qobject_cast<QFileDialog*>(w);
                    ASSERT_NE(dialog, nullptr);
                    rows = test::RowsShown(dialog, dir.path(), 2);
                    cut = CutInDialog(dialog);
                    dialog->reject();
                });
                if (save)
                    dialogs.saveFile("new.dat", {"Data File (*.dat)", "*.dat"}, ReplaceQuestion::None());
                else
                    dialogs.openFile({"Data File (*.dat)", "*.dat"});
                EXPECT_EQ(rows.size(), 2u);
                std::string listed;
                for (const std::string& line : cut) listed += "  " + line + "\n";
                EXPECT_TRUE(cut.empty()) << listed;
            }
        }
    }
    UseQtLanguage(false);
}

}  // namespace
}  // namespace tmk
