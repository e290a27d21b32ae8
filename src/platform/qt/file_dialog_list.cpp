#include "platform/qt/file_dialog_list.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <utility>

#include "platform/qt/screen_place_qt.h"

namespace tmk {

namespace {

// The columns of Qt's file-system model.
enum Column { kName = 0, kSize = 1, kType = 2, kDate = 3 };

// A typical row of the program's files: a data file as the program ships
// and saves it, and a size of the widest form; a date with two-digit month,
// day and hour.
const QString kTypicalName = QStringLiteral("RN572_2.dat");
constexpr qint64 kTypicalSizes[] = {11185, 1048565760};  // 10.92 KiB, 999.99 MiB
const QDateTime kTypicalDate(QDate(2028, 12, 28), QTime(22, 58));

// The file-system model's rows with the size and the date in the dialog's
// locale; everything else as the model gives it. A cell the model leaves
// empty (a folder's size, a row not yet read) stays empty.
class LocaleSizesAndDates : public QIdentityProxyModel {
public:
    LocaleSizesAndDates(QLocale locale, QObject* parent) : QIdentityProxyModel(parent), locale_(std::move(locale)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        QVariant shown = QIdentityProxyModel::data(index, role);
        if (role != Qt::DisplayRole || (index.column() != kSize && index.column() != kDate) ||
            shown.toString().isEmpty())
            return shown;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files) return shown;
        const QModelIndex file = mapToSource(index);
        if (index.column() == kSize) return locale_.formattedDataSize(files->size(file));
        return locale_.toString(files->lastModified(file), QLocale::ShortFormat);
    }

private:
    QLocale locale_;
};

// The width a cell of the view needs for the text (and icon), as the view's
// delegate lays it out.
int CellWidth(const QTreeView& view, const QString& text, const QIcon& icon = {}) {
    QStandardItemModel sample(1, 1);
    const QModelIndex cell = sample.index(0, 0);
    sample.setData(cell, text, Qt::DisplayRole);
    if (!icon.isNull()) sample.setData(cell, icon, Qt::DecorationRole);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    const int iconSide = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(iconSide, iconSide);
    return view.itemDelegate()->sizeHint(option, cell).width();
}

// When the dialog is shown: the places beside the list (the computer, the
// home folder) as wide as their names need, and the dialog as wide as its
// detail view needs for all its columns, within its screen; where the
// screen is too narrow, the name column gives way, down to the room a
// typical name needs.
// It belongs to the dialog and so never outlives it.
class FitOnShow : public QObject {
public:
    FitOnShow(QFileDialog& dialog, QTreeView& view, int nameWidth)
        : QObject(&dialog), dialog_(&dialog), view_(&view), nameWidth_(nameWidth) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show) fit();
        return false;
    }

private:
    // How much wider the view must be to show every column without a
    // horizontal scroll bar, with room for a vertical one.
    int missing() const {
        const QScrollBar* bar = view_->verticalScrollBar();
        const int barWidth =
            bar->isVisible() ? 0 : view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
        return view_->header()->length() + barWidth - view_->viewport()->width();
    }

    // The largest size the dialog may take on the screen it opens on.
    QSize room() const {
        const QWidget* anchor = dialog_->parentWidget() ? dialog_->parentWidget()->window() : dialog_;
        // The frame the window system puts around a window, as the parent has it.
        const QSize frame = anchor->frameGeometry().size() - anchor->geometry().size();
        QRect wanted(QPoint(), QSize(QWIDGETSIZE_MAX / 2, QWIDGETSIZE_MAX / 2));
        wanted.moveCenter(anchor->geometry().center());
        return PlaceOnScreen(wanted, wanted).size() - frame;
    }

    // The places get the width their names need from the list beside them.
    void fitPlaces() {
        auto* places = dialog_->findChild<QListView*>("sidebar");
        auto* splitter = dialog_->findChild<QSplitter*>("splitter");
        if (!places || !splitter || !places->isVisibleTo(dialog_) || splitter->count() != 2) return;
        const int missing =
            static_cast<const QAbstractItemView*>(places)->sizeHintForColumn(0) - places->viewport()->width();
        QList<int> sizes = splitter->sizes();
        if (missing <= 0 || sizes.size() != 2) return;
        sizes[0] += missing;
        sizes[1] -= missing;
        splitter->setSizes(sizes);
    }

    void fit() {
        const QSize largest = room();
        fitPlaces();
        if (view_->isVisibleTo(dialog_)) {
            // The splitter shares added width with the side bar: a few steps.
            for (int step = 0; step < 3 && missing() > 0; ++step) {
                const QSize wider = QSize(dialog_->width() + missing(), dialog_->height()).boundedTo(largest);
                if (wider == dialog_->size()) break;
                dialog_->resize(wider);
            }
        }
        if (dialog_->width() > largest.width() || dialog_->height() > largest.height())
            dialog_->resize(dialog_->size().boundedTo(largest));
        if (view_->isVisibleTo(dialog_) && missing() > 0) {
            QHeaderView* header = view_->header();
            const int name = std::max(nameWidth_, header->sectionSize(kName) - missing());
            if (name < header->sectionSize(kName)) header->resizeSection(kName, name);
        }
    }

    QWidget* dialog_;  // seen by the filter while it is taken apart, too
    QTreeView* view_;
    int nameWidth_;
};

}  // namespace

void ShowFileList(QFileDialog& dialog, const QLocale& locale, const QStringList& typicalTypes) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view) return;
    QHeaderView* header = view->header();
    // A new model resets the columns the dialog took from its kept state.
    const QByteArray kept = header->saveState();
    dialog.setProxyModel(new LocaleSizesAndDates(locale, &dialog));
    header->restoreState(kept);

    QStringList sizes;
    for (const qint64 bytes : kTypicalSizes) sizes << locale.formattedDataSize(bytes);
    const std::pair<Column, QStringList> typical[] = {
        {kSize, sizes},
        {kType, typicalTypes},
        {kDate, {locale.toString(kTypicalDate, QLocale::ShortFormat)}},
    };
    for (const auto& [column, texts] : typical) {
        int width = header->sectionSizeHint(column);
        for (const QString& text : texts) width = std::max(width, CellWidth(*view, text));
        if (header->sectionSize(column) < width) header->resizeSection(column, width);
    }
    const QIcon fileIcon = dialog.style()->standardIcon(QStyle::SP_FileIcon);
    const int nameWidth = std::max(header->sectionSizeHint(kName), CellWidth(*view, kTypicalName, fileIcon));
    if (header->sectionSize(kName) < nameWidth) header->resizeSection(kName, nameWidth);
    dialog.installEventFilter(new FitOnShow(dialog, *view, nameWidth));
}

}  // namespace tmk
