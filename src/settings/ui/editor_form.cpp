/*
 * Helpers shared by the settings editors: filling and selecting lists without signals, blocking
 * clipboard keys on single controls, laying out numbered grids in twips, and cutting callbacks at
 * teardown. An editor calls InstallBoxKeys while it builds its controls and ReleaseEditorForm
 * while it is destroyed. The two meet through the object name kBoxKeysName, by which the teardown
 * finds the key filters again.
 */
#include "settings/ui/editor_form.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalBlocker>

#include "platform/twips.h"
#include "widgets/window_focus.h"

namespace tmk {

void CloseEditorForm(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

void PlaceLabelBefore(QLabel* label, const QWidget* control) {
    label->adjustSize();
    const int width = label->width();
    const int height = label->height();
    // Uses the size adjustSize just measured, so the label's text must be set before the call. A
    // label 14 pixels high beside a control at y 40 with height 20 lands at y 40 + 6 / 2 = 43.
    label->move(control->x() - Twips(100) - width, control->y() + (control->height() - height) / 2);
    label->resize(width, height);
}

void FillList(QComboBox* list, const std::vector<std::string>& items) {
    // The first item added to an empty QComboBox becomes current, so clearing and refilling would
    // both signal a change. Callers select the wanted item afterwards.
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
}

void SelectQuietly(QComboBox* list, int index) {
    const QSignalBlocker block(list);
    // With 3 items, index 2 is selected while 3 becomes -1 and clears the selection.
    list->setCurrentIndex(index < list->count() ? index : -1);
}

}  // namespace tmk

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace tmk {
namespace {

class BoxKeys : public QObject {
public:
    BoxKeys(QWidget* parent, std::function<void()> onEnter) : QObject(parent), onEnter_(std::move(onEnter)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Accepting the ShortcutOverride keeps a window shortcut from claiming the key; it then
        // arrives as a KeyPress and is swallowed here as well.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool ctrl = key->modifiers() & Qt::ControlModifier;
            if (ctrl && (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X)) {
                event->accept();
                return true;
            }
            // Catches the platform's other clipboard bindings, such as Shift+Insert, which the
            // Ctrl test misses.
            if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) ||
                key->matches(QKeySequence::Cut)) {
                event->accept();
                return true;
            }
            // Limited to KeyPress because the same keystroke may come first as a ShortcutOverride,
            // which would run onEnter_ twice.
            if (onEnter_ && event->type() == QEvent::KeyPress &&
                (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                onEnter_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onEnter_;
};

}  // namespace

constexpr const char* kBoxKeysName = "editorBoxKeys";

void InstallBoxKeys(QWidget* box, BoxLeft onLeft, std::function<void()> onEnter) {
    auto* keys = new BoxKeys(box, std::move(onEnter));
    keys->setObjectName(kBoxKeysName);
    box->installEventFilter(keys);
    if (onLeft) WatchFocus(box, std::move(onLeft));
}

void SetUpNumberedGrid(QTableWidget* grid, int rowHeight, int numberWidth, int valueWidth) {
    // The grid takes no Tab: its editor, a child of the grid, would hand Tab
    // to the grid, which would move down the rows and never let it go.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->setDefaultSectionSize(Twips(rowHeight));
    grid->verticalHeader()->setMinimumSectionSize(0);
    for (int row = 0; row < grid->rowCount(); ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setTextAlignment(Qt::AlignCenter);
        // Without the selectable and editable flags the number can be neither picked nor
        // overwritten.
        number->setFlags(Qt::ItemIsEnabled);
        number->setBackground(grid->palette().button());
        grid->setItem(row, 0, number);
        auto* value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignCenter);
        grid->setItem(row, 1, value);
    }
    grid->setColumnWidth(0, Twips(numberWidth));
    grid->setColumnWidth(1, Twips(valueWidth));
}

void FocusNextControl(QWidget* control) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &tab);
}

void ReleaseEditorForm(QWidget* window) {
    StopWatchingFocus(window);
    for (QObject* keys : window->findChildren<QObject*>(kBoxKeysName)) delete keys;
    // Also cuts lambdas connected with the window as context object. It works because a
    // destructor's body runs before QWidget deletes the children.
    for (QObject* child : window->findChildren<QObject*>()) child->disconnect(window);
}

}  // namespace tmk
