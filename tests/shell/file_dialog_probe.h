#pragma once
// Reads an open file dialog (Qt's own, as the program shows it) as a user
// reads it: its captions and buttons, and the rows of its detail view as
// the view shows them.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "event_wait.h"

namespace tmk::test {

// The file list's columns.
enum FileColumn { kFileName = 0, kFileSize = 1, kFileType = 2, kFileDate = 3 };

// Sets a file's modification time to the local date and time given.
inline void SetModified(const std::string& path, int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    const struct utimbuf times {when, when};
    ::utime(path.c_str(), &times);
}

inline QTreeView* DetailView(QFileDialog* dialog) { return dialog->findChild<QTreeView*>("treeView"); }

// The dialog shows `folder`; waits until its `rows` rows show their types
// (Qt reads them in a thread of its own). Each row: its cells as shown, by
// the file's name.
inline std::map<std::string, std::vector<std::string>> RowsShown(QFileDialog* dialog, const std::string& folder,
                                                                  size_t rows) {
    dialog->setDirectory(QString::fromStdString(folder));
    QTreeView* view = DetailView(dialog);
    std::map<std::string, std::vector<std::string>> shown;
    if (!view) return shown;
    // Asleep until the next of the rows arrives.
    RunEventsUntil(
        [&] {
            shown.clear();
            const QModelIndex root = view->rootIndex();
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(root); ++row) {
                std::vector<std::string> cells;
                for (int c = kFileName; c <= kFileDate; ++c)
                    cells.push_back(model->index(row, c, root).data().toString().toStdString());
                if (!cells[kFileType].empty()) shown[cells[kFileName]] = cells;
            }
            return shown.size() >= rows;
        },
        30000);
    QCoreApplication::processEvents();
    return shown;
}

// The dialog's own texts: its title, the captions of its boxes, its two
// buttons and the column headers.
inline std::map<std::string, std::string> TextsShown(QFileDialog* dialog) {
    std::map<std::string, std::string> texts;
    texts["title"] = dialog->windowTitle().toStdString();
    for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        if (auto* l = dialog->findChild<QLabel*>(label)) texts[label] = l->text().toStdString();
    if (auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox")) {
        for (QAbstractButton* b : box->buttons()) {
            const bool accept = box->buttonRole(b) == QDialogButtonBox::AcceptRole;
            texts[accept ? "accept button" : "reject button"] = b->text().toStdString();
        }
    }
    if (QTreeView* view = DetailView(dialog))
        for (int c = kFileName; c <= kFileDate; ++c)
            texts["header " + std::to_string(c)] =
                view->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    return texts;
}

}  // namespace tmk::test
