// The editing side of the channel grid window: the floating editor over the
// current cell, concluding it through SetChData, Enter moving on, and the
// key and focus handling of the editors.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "channels/band476.h"
#include "channels/channel_edit.h"
#include "channels/channel_editor.h"
#include "channels/channel_freq.h"
#include "channels/ui/channel_grid_window.h"
#include "widgets/user_edit.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_focus.h"

namespace tmk {

GridShape ChannelGridWindow::shape() const { return {useOffsetTx_, band476()}; }

QWidget* ChannelGridWindow::editorOf(int column) const {
    switch (column) {
    case kEditRxFre:
    case kEditOffset: return Text1;
    case kEditDuplex: return band476() ? Combo8 : Combo7;
    case kEditDecCode:
    case kEditEncCode: return Combo1_0;
    case kEditTxPower: return Combo2_0;
    case kEditScanAdd: return Combo4_0;
    case kEditOptSignal: return Combo5_0;
    case kEditPTTID: return Combo4_1;
    case kEditSpacing: return Combo3_0;
    default: return nullptr;
    }
}

QWidget* ChannelGridWindow::openEditor() const {
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Combo7, Combo8, Combo1_0, Combo2_0, Combo3_0, Combo4_0,
                                                      Combo4_1, Combo5_0})
        if (w->isVisibleTo(MSFlexGrid1)) return w;
    return nullptr;
}

void ChannelGridWindow::hideEditors() {
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Combo7, Combo8, Combo1_0, Combo2_0, Combo3_0, Combo4_0,
                                                      Combo4_1, Combo5_0})
        w->hide();
}

void ChannelGridWindow::setEditorText(QWidget* editor, const QString& text) {
    if (editor == Text1) {
        Text1->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        const QSignalBlocker block(list);
        list->setCurrentIndex(list->findText(text));
    }
}

void ChannelGridWindow::setCurrent(int row, int column) {
    MSFlexGrid1->setCurrentCell(row - 1, column);
}

// ---------------------------------------------------------------- cell entry

void ChannelGridWindow::MSFlexGrid1_EnterCell() {
    if (gGridSkipEnter) {
        gGridSkipEnter = false;
        return;
    }
    setCaption();
    // While the window is loading the grid cannot take the focus: the first
    // showing enters the start cell again.
    if (!isVisible()) return;
    MSFlexGrid1->setFocus();  // an editor that had the focus is validated
    if (gGridSkipShow) {
        gGridSkipShow = false;
    } else {
        ConcludeGridEdit();
        const int column = currentColumn();
        if (column >= 2 && column <= kGridLastEditColumn && !FlexConcludeRx()) return;
    }
    if (currentColumn() != kEditOptSignal) EnterGridEdit();
}

bool ChannelGridWindow::FlexConcludeRx() {
    if (!cellText(currentRow(), kEditRxFre).isEmpty()) return true;
    // A row without a channel: only its RX cell can be edited.
    gGridCol = kEditRxFre;
    windows_->gGridRow = static_cast<int16_t>(currentRow());
    gGridSkipShow = true;
    setCurrent(currentRow(), kEditRxFre);
    return false;
}

void ChannelGridWindow::EnterGridEdit() {
    const int row = currentRow();
    const int column = currentColumn();
    gGridCol = column;
    windows_->gGridRow = static_cast<int16_t>(row);
    windows_->SetGridEditData(true);  // the channel editor, when open, follows the row
    if (column == kGridMoreColumn) {
        if (hooks_.openChannelEditor) hooks_.openChannelEditor();
        return;
    }
    if (!GridCellTakesEditor(row, column, shape())) return;
    QWidget* editor = editorOf(column);
    editRow_ = row;
    editCol_ = column;
    placeEditor(editor);
}

void ChannelGridWindow::placeEditor(QWidget* editor) {
    const QModelIndex index = MSFlexGrid1->model()->index(editRow_ - 1, editCol_);
    MSFlexGrid1->scrollTo(index);
    const QRect cell = MSFlexGrid1->visualRect(index);
    const QString text = cellText(editRow_, editCol_);
    if (editor == Text1) {
        Text1->setGeometry(cell);
        Text1->show();
        Text1->raise();
        Text1->setText(text);
        MarkPlaced(Text1);
        Text1->setFocus();
        if (!text.isEmpty()) Text1->selectAll();
    } else {
        auto* list = static_cast<QComboBox*>(editor);
        // The list shows its whole item beside its drop arrow (its size hint
        // holds its widest item): where the cell is narrower, the list lies
        // over the cell beside it too, inside the grid.
        const int width = std::max(cell.width(), list->sizeHint().width());
        const int x = std::max(0, std::min(cell.x(), MSFlexGrid1->viewport()->width() - width));
        list->setGeometry(x, cell.y(), width, list->sizeHint().height());
        list->show();
        list->raise();
        ListClickArmed = false;
        setEditorText(list, text);
        MarkPlaced(list);
        // The selection that setting the text raises is the program's own:
        // it only arms the list (the 476 band's duplex list never arms it).
        if (list != Combo8) ListClickArmed = true;
        list->setFocus();
    }
}

// ---------------------------------------------------------------- concluding

std::string ChannelGridWindow::GetGridCellText(int row, int column) const {
    if (column == kEditRxFre || column == kEditOffset) return cellText(row, column).toStdString();
    if (column == kEditDuplex) {
        const std::string text = cellText(row, column).toStdString();
        for (std::size_t i = 0; i < duplexItems_.size() && i < 3; ++i)
            if (duplexItems_[i] == text) return std::to_string(i);
        return "0";
    }
    return {};
}

void ChannelGridWindow::ConcludeGridEdit(bool picked) {
    if (concluding_) return;
    QWidget* editor = openEditor();
    if (!editor) return;  // a second conclusion of the same edit does nothing
    concluding_ = true;
    const int row = editRow_;
    const int column = editCol_;
    const ChannelRowTexts texts{GetGridCellText(row, kEditRxFre),
                             static_cast<int16_t>(std::stoi(GetGridCellText(row, kEditDuplex))),
                             GetGridCellText(row, kEditOffset)};
    // Only what the user changed is committed: a pick, or text typed.
    ChannelContext ctx{doc_, prompter_, language_, windows_.get()};
    if (editor == Text1) {
        const std::string value = Text1->text().toStdString();
        if (UserChanged(Text1)) {
            setCell(row, column, QString::fromStdString(GridFreCellText(value)));
            CommitChannelEdit(ctx, row, column, value, texts, useOffsetTx_);
        }
    } else {
        auto* list = static_cast<QComboBox*>(editor);
        const bool touched = picked || UserChanged(list);
        if (list == Combo8) {
            setEditorText(Combo7, Combo8->currentText());
            list = Combo7;
        }
        const std::string text = list->currentText().toStdString();
        if (touched && ListEditCommits(list->currentIndex(), text)) {
            setCell(row, column, list->currentText());
            CommitChannelEdit(ctx, row, column, std::to_string(list->currentIndex()), texts, useOffsetTx_);
        }
    }
    if (editor->hasFocus()) MSFlexGrid1->setFocus();
    if (column == kEditDuplex) {
        Combo7->hide();
        Combo8->hide();
    } else {
        editor->hide();
    }
    concluding_ = false;
}

void ChannelGridWindow::SetShowEditData() {
    QWidget* editor = openEditor();
    if (!editor) return;
    setEditorText(editor, cellText(editRow_, editCol_));
    MarkPlaced(editor);
}

void ChannelGridWindow::commitPendingEdit() { ConcludeGridEdit(); }

bool ChannelGridWindow::holdsUserEdit() const {
    // A pick in a list is stored at once; only the 476 band's duplex list
    // keeps its pick until the cell is left.
    QWidget* editor = openEditor();
    return (editor == Text1 || editor == Combo8) && UserChanged(editor);
}

// ---------------------------------------------------------------- moving on

void ChannelGridWindow::GridNextCol() {
    const int next = GridNextColumn(currentColumn(), shape());
    if (next == 0) {
        gGridSkipEnter = currentColumn() != kEditRxFre;
        setCurrent(currentRow(), kEditRxFre);  // this entry does nothing
        GridNextLine();
    } else {
        setCurrent(currentRow(), next);
    }
}

void ChannelGridWindow::GridNextLine() {
    setCurrent(GridNextRow(currentRow(), rows_, fixedRows_), currentColumn());
}

void ChannelGridWindow::editorEnter() {
    const int column = currentColumn();
    if (column == kEditRxFre && Text1->text().isEmpty())
        GridNextLine();
    else if (column >= 1 && column <= kGridLastEditColumn)
        GridNextCol();
}

void ChannelGridWindow::listPicked(QComboBox* list) {
    if (list == Combo8) return;  // its choice is concluded with the cell
    if (ListClickArmed)
        ConcludeGridEdit(true);
    else
        ListClickArmed = true;
}

// ---------------------------------------------------------------- events

bool ChannelGridWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto isEnter = [](const QKeyEvent* key) {
        return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    };
    if (watched == MSFlexGrid1->viewport()) {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            (type == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)) {
            // The channel-number column is fixed: a click or a drag there
            // never makes it the current cell.
            const QModelIndex at = MSFlexGrid1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (at.isValid() && at.column() == 0) return true;
        }
        if (type == QEvent::MouseButtonPress) pressCell_ = {currentRow(), currentColumn()};
        return false;
    }
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            EnterGridEdit();  // reopens the editor of the cell, without the RX check
            return true;
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;  // leaves the grid
        // Only the arrow keys move the cursor, and never into the fixed
        // channel-number column; every other key (a letter's search among the
        // rows included) does nothing.
        const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier |
                                                Qt::ShiftModifier)) == Qt::NoModifier;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Right: return !plain;
        case Qt::Key_Left: return !plain || currentColumn() <= 1;
        default: return true;
        }
    }
    auto* editor = qobject_cast<QWidget*>(watched);
    if (!editor || editor->parentWidget() != MSFlexGrid1->viewport()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            editorEnter();
            return true;
        }
        if (editor == Text1 && (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
                                key->matches(QKeySequence::Cut)))
            return true;
        return false;
    }
    return false;
}

void ChannelGridWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (ActivatePending) {
        ActivatePending = false;
        MSFlexGrid1_EnterCell();
    }
}

}  // namespace tmk
