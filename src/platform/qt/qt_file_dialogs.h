#pragma once
// The Open and Save As dialogs on QFileDialog. The name in the dialog
// persists from one use to the next, as the program's one file dialog does.
#include <QAbstractFileIconProvider>
#include <string>

#include "platform/file_dialogs.h"

class QFileDialog;
class QWidget;

namespace tmk {

// Icons and type names of the files a dialog lists, by kind and name only. A
// file's content is never read: reading a special file (in /proc, a named
// pipe, a device) to guess its type can block for good. The type names are in
// the language the dialog is shown in.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
    // The type name of a folder, and of a file of the given name.
    static QString folderType();
    static QString fileType(const QString& fileName);
};

// The program's file dialogs: Qt's own dialog (no platform dialog whose
// workings the program cannot control), with the icon provider above, which
// must outlive the dialog, and its file list in the default locale, which
// follows the program's language as Qt's texts do (see qt_translations.h
// and file_dialog_list.h).
void ConfigureFileDialog(QFileDialog& dialog, NameOnlyIconProvider& provider);

class QtFileDialogs : public FileDialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> openFile(const FileFilter& filter) override;
    std::optional<std::string> saveFile(const std::string& fileName, const FileFilter& filter,
                                        const ReplaceQuestion& question) override;
    void remember(const std::string& path) override { lastPath_ = path; }
    const std::string& lastPath() const { return lastPath_; }

private:
    QWidget* parent_ = nullptr;
    std::string lastPath_;
};

}  // namespace tmk
