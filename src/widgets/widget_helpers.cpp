/*
 * Connects the window's widgets to plain data and shared texts. The list functions hand a box's
 * item texts to overloads that work on plain strings and put the answer back into Qt types. The
 * caption functions find buttons by object name, including the pair CommandButtons makes, and the
 * key filter turns Enter into a Tab press on the same widget.
 */
#include "widgets/widget_helpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include "data/list_helpers.h"
#include "lang/messages.h"

namespace tmk {

namespace {

// Copies the texts as UTF-8, in order, so an index into the result is also an index into the box.
ListItems ItemsOf(const QComboBox* list) {
    ListItems items;
    items.reserve(list->count());
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    return items;
}

}  // namespace

QString FindComboItem(const QComboBox* list, const QString& text) {
    return QString::fromStdString(FindComboItem(ItemsOf(list), text.toStdString()));
}

void SetComboText(QComboBox* list, const QString& text) {
    list->setCurrentIndex(SetComboTextIndex(ItemsOf(list), text.toStdString()));
}

QString GetComboItem(const QComboBox* list, int index) {
    return QString::fromStdString(GetComboItem(ItemsOf(list), index));
}

int GetComboValue(const QComboBox* list, int defaultValue) {
    // The default has to fit 16 bits: 40000 would arrive as -25536.
    return GetComboValue(list->currentText().toStdString(), list->currentIndex(),
                         static_cast<int16_t>(defaultValue));
}

void CopyComboList(const QComboBox* source, QComboBox* target) {
    // Source and target must be different lists, or this would empty the source before the loop
    // reads it. Only the texts are copied, not icons or item data.
    target->clear();
    for (int i = 0; i < source->count(); ++i) target->addItem(source->itemText(i));
}

void SetCHComboList(QComboBox* list, const RadioDataRec& data) {
    list->clear();
    for (const std::string& item : SetCHComboList(data)) list->addItem(QString::fromStdString(item));
}

namespace {

void setButtonText(QWidget* window, const char* name, const LangText& text, Language lang) {
    // The search covers nested children too; a window without a button of that name is left as it
    // is.
    if (auto* b = window->findChild<QAbstractButton*>(name))
        b->setText(QString::fromStdString(text(lang)));
}

class EnterFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                key->modifiers() == Qt::NoModifier) {
                if (auto* w = qobject_cast<QWidget*>(watched)) {
                    // While the list is dropped down, Enter has to reach it to pick the
                    // highlighted item.
                    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->view()->isVisible())
                        return false;
                    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                    // Delivered synchronously, so the event can live on the stack. It passes
                    // through this filter again, where Tab matches nothing and goes on to the
                    // widget.
                    QCoreApplication::sendEvent(w, &tab);
                    // Enter stops here; otherwise it could go on to a dialog and press its default
                    // button.
                    return true;
                }
            }
        }
        return false;
    }
};

}  // namespace

void SetCloseHelpCaption(QWidget* window, Language lang) {
    setButtonText(window, "CommandClose", msg::gCapClose, lang);
}

void SetOKCancelCaption(QWidget* window, Language lang) {
    setButtonText(window, "CommandOK", msg::gCapOK, lang);
    setButtonText(window, "CommandCancel", msg::gCapCancel, lang);
}

void SetCommandCaption(QWidget* window, Language lang) {
    setButtonText(window, "Command1", msg::gCapOK, lang);
    setButtonText(window, "Command2", msg::gCapCancel, lang);
}

QHBoxLayout* CommandButtons(QDialog* dialog, std::function<void()> onOK) {
    auto* ok = new QPushButton;
    ok->setObjectName("Command1");
    ok->setDefault(true);
    auto* cancel = new QPushButton;
    cancel->setObjectName("Command2");
    // Nothing here closes the dialog on OK, so the callback has to do that itself.
    QObject::connect(ok, &QPushButton::clicked, dialog, std::move(onOK));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // The buttons have no parent until the caller puts this row into the dialog's layout; only
    // then can SetCommandCaption find them and give them their captions.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void EnterMovesFocus(QWidget* window) {
    auto* filter = new EnterFilter(window);
    // Covers only the boxes that exist at the time of the call, so it belongs after the window's
    // controls are built.
    for (QComboBox* c : window->findChildren<QComboBox*>()) c->installEventFilter(filter);
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) e->installEventFilter(filter);
}

void SetTextNoMenu(QWidget* textBox) { textBox->setContextMenuPolicy(Qt::NoContextMenu); }

void ResetTextMenu(QWidget* textBox) { textBox->setContextMenuPolicy(Qt::DefaultContextMenu); }

}  // namespace tmk
