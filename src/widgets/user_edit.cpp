/*
 * Keeps the state of an edit in dynamic properties on the editor itself, so no separate table has
 * to follow its lifetime. MarkPlaced records the text shown and lowers a list's pick flag;
 * UserChanged then compares the text or reads the flag. A text box never placed counts as changed
 * once it holds any text.
 */
#include "widgets/user_edit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace tmk {
namespace {

constexpr const char* kPlacedText = "placedText";
constexpr const char* kUserPicked = "userPicked";
constexpr const char* kPicksCounted = "picksCounted";

QString ShownText(const QWidget* editor) {
    if (const auto* box = qobject_cast<const QLineEdit*>(editor)) return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(editor)) return list->currentText();
    return {};
}

}  // namespace

void MarkPlaced(QWidget* editor) {
    editor->setProperty(kPlacedText, ShownText(editor));
    auto* list = qobject_cast<QComboBox*>(editor);
    if (!list) return;
    list->setProperty(kUserPicked, false);
    // Placing happens repeatedly, so this flag keeps the connection single. Qt emits activated
    // only for the user's picks, not for setCurrentIndex.
    if (!list->property(kPicksCounted).toBool()) {
        list->setProperty(kPicksCounted, true);
        QObject::connect(list, &QComboBox::activated, list, [list] { list->setProperty(kUserPicked, true); });
    }
}

bool UserChanged(const QWidget* editor) {
    if (qobject_cast<const QComboBox*>(editor)) return editor->property(kUserPicked).toBool();
    return ShownText(editor) != PlacedText(editor);
}

QString PlacedText(const QWidget* editor) { return editor->property(kPlacedText).toString(); }

}  // namespace tmk
