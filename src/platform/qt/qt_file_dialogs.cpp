#include "platform/qt/qt_file_dialogs.h"

#include <QFileDialog>
#include <QString>

namespace tmk {
namespace {

QString filterText(const FileFilter& f) {
    // "Data File (*.dat)" with pattern "*.dat" reads as Qt's "Data File (*.dat)".
    QString d = QString::fromStdString(f.description);
    if (!d.contains('(')) d += " (" + QString::fromStdString(f.pattern) + ")";
    return d;
}

}  // namespace

std::optional<std::string> QtFileDialogs::openFile(const FileFilter& filter) {
    QFileDialog dlg(parent_);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilter(filterText(filter));
    if (!lastPath_.empty()) dlg.selectFile(QString::fromStdString(lastPath_));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    lastPath_ = dlg.selectedFiles().first().toStdString();
    return lastPath_;
}

std::optional<std::string> QtFileDialogs::saveFile(const std::string& fileName,
                                                   const FileFilter& filter) {
    QFileDialog dlg(parent_);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(filterText(filter));
    // The dialog asks nothing before replacing a file and adds no suffix.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setDefaultSuffix(QString());
    dlg.selectFile(QString::fromStdString(fileName));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    lastPath_ = dlg.selectedFiles().first().toStdString();
    return lastPath_;
}

}  // namespace tmk
