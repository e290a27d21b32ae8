#include "platform/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QSettings>
#include <QStyle>
#include <QString>

#include <utility>

#include "platform/qt/file_dialog_list.h"
#include "platform/qt/qt_settings_file.h"
#include "platform/qt/system_locale.h"

namespace tmk {

QIcon NameOnlyIconProvider::icon(IconType type) const {
    QStyle* style = QApplication::style();
    if (style == nullptr) return {};
    switch (type) {
        case Computer: return style->standardIcon(QStyle::SP_ComputerIcon);
        case Drive: return style->standardIcon(QStyle::SP_DriveHDIcon);
        case Folder: return style->standardIcon(QStyle::SP_DirIcon);
        case Network: return style->standardIcon(QStyle::SP_DriveNetIcon);
        case Desktop: return style->standardIcon(QStyle::SP_DesktopIcon);
        case Trashcan: return style->standardIcon(QStyle::SP_TrashIcon);
        case File: break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    if (info.isRoot()) return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

namespace {

// Qt's own name of a kind of entry, in the language of Qt's loaded
// translation (the language the rest of the dialog is shown in). Qt's icon
// provider asks for these under its own context; the translations that ship
// with Qt hold them under the file dialog's context, where Qt asked before.
// The first that answers is taken; with neither, the English text stays.
QString QtKindName(const char* text, const char* disambiguation) {
    for (const char* context : {"QAbstractFileIconProvider", "QFileDialog"}) {
        const QString translated = QCoreApplication::translate(context, text, disambiguation);
        if (translated != QLatin1String(text)) return translated;
    }
    return QString::fromLatin1(text);
}

// A pipe, device or socket: a kind Qt has no name for, named in the language
// of the locale that Qt's translation and its file-type names follow.
QString SpecialFileName() {
    return IsSimplifiedChinese(QLocale()) ? QStringLiteral("特殊文件") : QStringLiteral("Special file");
}

}  // namespace

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isRoot()) return QtKindName("Drive", nullptr);
    if (info.isDir()) return folderType();
    if (!info.isFile()) return SpecialFileName();
    return fileType(info.fileName());
}

QString NameOnlyIconProvider::folderType() { return QtKindName("Folder", "All other platforms"); }

QString NameOnlyIconProvider::fileType(const QString& fileName) {
    // The file-type database names a type in the language of the locale.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

void ConfigureFileDialog(QFileDialog& dialog, NameOnlyIconProvider& provider) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons, true);
    dialog.setIconProvider(&provider);
    // A typical row: a folder, and the program's data file.
    ShowFileList(dialog, QLocale(), {NameOnlyIconProvider::folderType(), NameOnlyIconProvider::fileType("a.dat")});
}

namespace {

// Qt's file dialog keeps its own settings (the folder it was in, its view,
// the folders it visited) in QtProject.conf among the per-user settings: it
// reads them when it is built and writes them when it ends. While this
// object lives, that file is used when Qt may keep its settings there (a
// folder of the user's own, a file that may be handed to Qt); otherwise the
// dialog's settings are read from and written to a place that cannot exist,
// so it starts as new, keeps nothing, and never opens what stands in the
// file's place. Construct it before the dialog and let it end after the
// dialog; the dialog is run through ChosenFile, which judges the folder
// again before the dialog ends and writes.
class DialogSettingsPlace {
public:
    DialogSettingsPlace() : folder_(QtUserSettingsFolder()) {
        used_ = MayQtKeepSettingsFile(file());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, used_ ? folder_ : kNowhere);
    }
    ~DialogSettingsPlace() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_); }
    DialogSettingsPlace(const DialogSettingsPlace&) = delete;
    DialogSettingsPlace& operator=(const DialogSettingsPlace&) = delete;

    // Right before the dialog writes: a folder replaced since the dialog
    // was built receives nothing.
    void judgeAgain() const {
        if (used_ && !MayQtKeepSettingsFile(file())) {
            used_ = false;
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kNowhere);
        }
    }

private:
    QString file() const { return folder_ + "/QtProject.conf"; }

    // Below a device: nothing can be read there and no folder can be made.
    static inline const QString kNowhere = QStringLiteral("/dev/null");
    QString folder_;
    mutable bool used_ = false;  // the file in `folder_` is the dialog's
};

// Runs the dialog and gives the file chosen in it. The dialog writes its
// own settings as it ends, right after this returns: the place is judged
// again first.
std::optional<std::string> ChosenFile(QFileDialog& dialog, const DialogSettingsPlace& place) {
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    place.judgeAgain();
    if (!chosen) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

// The Save dialog: Qt's own question before it replaces an existing file
// (in the language of Qt's translation) for the files the rule asks about,
// none for the others. The choice is judged when the user takes it: the
// Save button, Enter, or a double click on a file.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, ReplaceQuestion question) : QFileDialog(parent), question_(std::move(question)) {}

    void accept() override {
        const QStringList files = selectedFiles();
        const bool ask = !files.isEmpty() && AsksBeforeReplacing(question_, files.first().toStdString());
        setOption(QFileDialog::DontConfirmOverwrite, !ask);
        QFileDialog::accept();
    }

private:
    ReplaceQuestion question_;
};

QString filterText(const FileFilter& f) {
    // "Data File (*.dat)" with pattern "*.dat" reads as Qt's "Data File (*.dat)".
    QString d = QString::fromStdString(f.description);
    if (!d.contains('(')) d += " (" + QString::fromStdString(f.pattern) + ")";
    return d;
}

}  // namespace

std::optional<std::string> QtFileDialogs::openFile(const FileFilter& filter) {
    NameOnlyIconProvider icons;  // outlives the dialog that uses it
    const DialogSettingsPlace settingsPlace;
    QFileDialog dlg(parent_);
    ConfigureFileDialog(dlg, icons);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilter(filterText(filter));
    if (!lastPath_.empty()) dlg.selectFile(QString::fromStdString(lastPath_));
    return ChosenFile(dlg, settingsPlace);
}

std::optional<std::string> QtFileDialogs::saveFile(const std::string& fileName, const FileFilter& filter,
                                                   const ReplaceQuestion& question) {
    NameOnlyIconProvider icons;  // outlives the dialog that uses it
    const DialogSettingsPlace settingsPlace;
    SaveDialog dlg(parent_, question);
    ConfigureFileDialog(dlg, icons);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(filterText(filter));
    // No suffix is added to a name typed without one.
    dlg.setDefaultSuffix(QString());
    dlg.selectFile(QString::fromStdString(fileName));
    return ChosenFile(dlg, settingsPlace);
}

}  // namespace tmk
