#include "platform/qt/window_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "platform/qt/title_fit.h"
#include "platform/twips.h"

namespace tmk {
namespace {

constexpr const char* kAllRows = "fitShowsAllRows";
constexpr const char* kWraps = "fitWrapsCaption";
constexpr const char* kWrapped = "fitWrappedCaption";
constexpr const char* kCaption = "fitCaption";
constexpr const char* kHeaderLines = "fitHeaderLines";

// The room kept between a grown control and what it pushes along, at most.
int KeptGap() { return Twips(60); }

bool IsContainer(const QWidget* w) {
    const QMetaObject* m = w->metaObject();
    return qobject_cast<const QGroupBox*>(w) || m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject;
}

QList<QWidget*> ChildControls(const QWidget* container) {
    QList<QWidget*> children;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) children << w;
    return children;
}

// A two-line caption: the break goes at the last blank that lets both lines
// fit (a text without blanks, as Chinese, may break between any two
// characters); where no break does, at the one that needs the least width.
void WrapButtonCaption(QAbstractButton* button) {
    QString caption = button->text();
    if (caption == button->property(kWrapped).toString()) caption = button->property(kCaption).toString();
    if (caption.contains('\n')) return;  // the window broke it itself
    button->setText(caption);
    const QFontMetrics fm(button->font());
    const int room = button->width() - (button->sizeHint().width() - fm.horizontalAdvance(caption));
    if (fm.horizontalAdvance(caption) <= room) return;
    const bool blanks = caption.contains(' ');
    int best = -1, bestWidth = 0;
    for (int i = 1; i < caption.size(); ++i) {
        if (blanks && caption[i] != ' ') continue;
        const int width = std::max(fm.horizontalAdvance(caption.left(i)),
                                   fm.horizontalAdvance(caption.mid(blanks ? i + 1 : i)));
        const bool bestFits = best >= 0 && bestWidth <= room;
        if (best < 0 || width <= room || (!bestFits && width < bestWidth)) {
            best = i;
            bestWidth = width;
        }
    }
    const QString wrapped = caption.left(best) + '\n' + caption.mid(blanks ? best + 1 : best);
    button->setText(wrapped);
    button->setProperty(kCaption, caption);
    button->setProperty(kWrapped, wrapped);
}

// How a header lays out a section's caption: its font (bold, as the header
// shows the caption of the current column), the alignment it draws with,
// and the lines it may take.
struct HeaderCaption {
    QString text;
    QFont font;
    int flags = 0;
    int lines = 1;
};

HeaderCaption CaptionOf(const QHeaderView* header, int section) {
    const QAbstractItemModel* model = header->model();
    HeaderCaption caption;
    caption.text = model ? model->headerData(section, header->orientation()).toString() : QString();
    caption.font = header->font();
    caption.font.setBold(true);
    const QVariant alignment = model ? model->headerData(section, header->orientation(), Qt::TextAlignmentRole) : QVariant();
    caption.flags = alignment.isValid() ? alignment.toInt() : static_cast<int>(header->defaultAlignment());
    if (caption.flags & Qt::TextWordWrap) caption.lines = std::max(1, header->property(kHeaderLines).toInt());
    return caption;
}

// The height of the given number of lines of the caption's font.
int LinesHeight(const HeaderCaption& caption, int lines) {
    QStringList rows;
    for (int i = 0; i < lines; ++i) rows << "A";
    return QFontMetrics(caption.font).boundingRect(QRect(0, 0, 10000, 10000), caption.flags, rows.join('\n')).height();
}

// The width a header section needs: its caption on one line, or, where the
// header wraps its captions, on no more lines than the header holds.
int SectionNeeds(const QHeaderView* header, int section) {
    const int oneLine = header->sectionSizeHint(section);
    const HeaderCaption caption = CaptionOf(header, section);
    if (caption.lines <= 1 || caption.text.isEmpty()) return oneLine;
    const QFontMetrics fm(caption.font);
    const int textWidth = fm.size(0, caption.text).width();
    const int height = LinesHeight(caption, caption.lines);
    const auto fits = [&](int width) {
        const QRect laid = fm.boundingRect(QRect(0, 0, width, 10000), caption.flags, caption.text);
        return laid.width() <= width && laid.height() <= height;
    };
    // The narrowest width at which the caption takes no more lines.
    int low = 0, high = textWidth;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (fits(mid) ? high : low) = mid;
    }
    return oneLine - textWidth + high;
}

// A header that wraps its captions is high enough for all its lines.
void FitHeaderHeight(QHeaderView* header) {
    int need = 0;
    for (int c = 0; c < header->count(); ++c) {
        const HeaderCaption caption = CaptionOf(header, c);
        if (caption.lines <= 1) continue;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        need = std::max(need, LinesHeight(caption, caption.lines) + 2 * margin);
    }
    if (need <= header->minimumHeight()) return;
    if (header->minimumHeight() == header->maximumHeight()) header->setFixedHeight(need);
    else header->setMinimumHeight(need);
}

// The size a table needs to show every row and column without scroll bars.
QSize WholeTableSize(QTableView* table) {
    QHeaderView* columns = table->horizontalHeader();
    QHeaderView* rows = table->verticalHeader();
    const QFontMetrics fm(table->font());
    for (int r = 0; r < rows->count(); ++r)
        if (rows->sectionSize(r) < fm.height() + 2) rows->resizeSection(r, fm.height() + 2);
    if (!columns->isHidden()) FitHeaderHeight(columns);
    for (int c = 0; c < columns->count(); ++c) {
        const int cells = static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c);
        const int need = std::max(cells, columns->isHidden() ? 0 : SectionNeeds(columns, c));
        if (columns->sectionSize(c) < need) columns->resizeSection(c, need);
    }
    const int frame = 2 * table->frameWidth();
    const int headerHeight =
        columns->isHidden() ? 0 : std::max(columns->minimumHeight(), columns->sizeHint().height());
    const int headerWidth = rows->isHidden() ? 0 : std::max(rows->minimumWidth(), rows->sizeHint().width());
    return {frame + headerWidth + columns->length(), frame + headerHeight + rows->length()};
}

// Every header section of a table is wide enough for its caption; the
// table grows where its columns and a scroll bar no longer fit. Returns the
// width it needs.
int FitHeaderSections(QTableView* table) {
    QHeaderView* columns = table->horizontalHeader();
    if (columns->isHidden()) return 0;
    FitHeaderHeight(columns);
    int grown = 0;
    for (int c = 0; c < columns->count(); ++c) {
        const int need = SectionNeeds(columns, c);
        if (columns->isSectionHidden(c) || columns->sectionSize(c) >= need) continue;
        grown += need - columns->sectionSize(c);
        columns->resizeSection(c, need);
    }
    if (grown == 0) return 0;
    const QHeaderView* rows = table->verticalHeader();
    return 2 * table->frameWidth() + (rows->isHidden() ? 0 : rows->width()) + columns->length() +
           table->verticalScrollBar()->sizeHint().width();
}

// A box of fixed text shows all of it: the text laid out at the box's width
// as the box lays it out, plus the frame and the pixels the box keeps free
// below the text before it offers a scroll bar. The text is laid out as if
// the box showed a scroll bar: one that a narrower layout once showed would
// otherwise stay for the line it took away.
QSize TextBoxNeeds(const QAbstractScrollArea* box, const QString& text, const QTextDocument* shown,
                   QTextOption::WrapMode wrap) {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    QTextDocument doc;
    doc.setDefaultFont(box->font());
    doc.setDocumentMargin(shown->documentMargin());
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(wrap);
    doc.setDefaultTextOption(option);
    doc.setPlainText(text);
    doc.setTextWidth(box->width() - 2 * frame - box->verticalScrollBar()->sizeHint().width());
    return {0, static_cast<int>(std::ceil(doc.size().height())) + 2 * frame + 2};
}

// A text box the user cannot change (read-only or disabled) shows all of its
// text; one the user types into needs nothing.
template <class TextBox>
QSize FixedTextNeeds(const TextBox* box) {
    if (!box->isReadOnly() && box->isEnabled()) return {};
    return TextBoxNeeds(box, box->toPlainText(), box->document(), box->wordWrapMode());
}

// The area a tab control gives its pages, below (or beside) the tab strip.
QRect PageArea(const QTabWidget* tabs) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = tabs->rect();
    option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.shape = tabs->tabBar()->shape();
    option.tabBarSize = tabs->tabBar()->sizeHint();
    option.tabBarRect = QRect(QPoint(0, 0), option.tabBarSize);
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs);
}

QSize FitInside(QWidget* container, QSize size);

QSize TabsNeed(QTabWidget* tabs) {
    const QRect area = PageArea(tabs);
    QSize pages = area.size();
    for (int i = 0; i < tabs->count(); ++i) pages = pages.expandedTo(FitInside(tabs->widget(i), area.size()));
    QSize need = tabs->size() + (pages - area.size());
    const int strip = tabs->tabBar()->sizeHint().width() + 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    need.setWidth(std::max(need.width(), strip));
    return need;
}

// The size the control needs for its text (or, for a container, for what
// it holds); a dimension that needs nothing is 0.
QSize Needs(QWidget* w) {
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) return TabsNeed(tabs);
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return FitInside(w, w->size()).expandedTo({box->minimumSizeHint().width(), 0});
    if (IsContainer(w)) return FitInside(w, w->size());
    if (auto* table = qobject_cast<QTableView*>(w)) {
        if (table->property(kAllRows).toBool()) return WholeTableSize(table);
        return {FitHeaderSections(table), 0};
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap()) return {0, label->heightForWidth(label->width())};
        return label->sizeHint();
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        // The caption stays inside the button's bevel.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        return {text.width() + button->width() - inside.width(), text.height() + button->height() - inside.height()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A check box or option button: the box and its caption beside it.
        if (button->property(kWraps).toBool()) WrapButtonCaption(button);
        const int box = button->style()->pixelMetric(
            qobject_cast<QRadioButton*>(w) ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr,
            button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        return {button->sizeHint().width(), std::max(box, text.height())};
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        // Every item fits the field that shows the selected one.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const QFontMetrics fm(list->font());
        int widest = 0;
        for (int i = 0; i < list->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(list->itemText(i)));
        return {widest + list->width() - field.width(), fm.height() + list->height() - field.height()};
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) return FixedTextNeeds(text);
    if (auto* text = qobject_cast<QTextEdit*>(w)) return FixedTextNeeds(text);
    return {};
}

// Moves one fit may make: a bound on pushes that push on in turn.
thread_local int tMovesLeft = 0;

bool RowsOverlap(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }
bool ColumnsOverlap(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }

void PushAlong(const QList<QWidget*>& siblings, const QWidget* moved, const QRect& before, const QRect& after,
               int depth = 0);

// Moves the control, and with it the controls that line up with it: those
// of its column when it moves right, of its row when it moves down, so that
// what was aligned stays aligned. What they meet moves along in turn.
void MoveLined(const QList<QWidget*>& siblings, QWidget* control, QPoint shift, int depth) {
    if (--tMovesLeft < 0) return;
    const QRect place = control->geometry();
    QList<QWidget*> line{control};
    for (QWidget* other : siblings) {
        if (other == control || other->isHidden()) continue;
        const QRect at = other->geometry();
        if ((shift.x() > 0 && at.left() == place.left()) || (shift.y() > 0 && at.top() == place.top())) line << other;
    }
    QList<QRect> from;
    for (QWidget* w : line) {
        from << w->geometry();
        w->move(w->pos() + shift);
    }
    for (qsizetype i = 0; i < line.size(); ++i) PushAlong(siblings, line[i], from[i], line[i]->geometry(), depth + 1);
}

// The control grew or moved from before to after: what stands right of it
// in its rows, or below it in its columns, moves along so that it keeps its
// gap (up to KeptGap), and pushes on in turn.
void PushAlong(const QList<QWidget*>& siblings, const QWidget* moved, const QRect& before, const QRect& after,
               int depth) {
    if (depth > siblings.size()) return;
    for (QWidget* other : siblings) {
        if (other == moved) continue;
        const QRect place = other->geometry();
        if (place.intersects(before)) continue;  // laid over it from the start
        QPoint shift;
        if (after.right() > before.right() && place.left() > before.right() && RowsOverlap(place, after)) {
            const int gap = std::min(place.left() - before.right() - 1, KeptGap());
            shift.setX(std::max(0, after.right() + 1 + gap - place.left()));
        }
        if (after.bottom() > before.bottom() && place.top() > before.bottom() && ColumnsOverlap(place, after)) {
            const int gap = std::min(place.top() - before.bottom() - 1, KeptGap());
            shift.setY(std::max(0, after.bottom() + 1 + gap - place.top()));
        }
        if (shift.isNull()) continue;
        MoveLined(siblings, other, shift, depth);
    }
}

// A caption that its window sized for its text runs into another control:
// one that starts within it moves right of it, with what follows; one that
// it reaches into from the right (a label placed before its box, longer
// than the room left of the box) makes the caption and what follows it
// move right.
void ClearCaption(const QList<QWidget*>& siblings, QWidget* caption, const QSize& need) {
    QRect text = caption->geometry();
    if (auto* label = qobject_cast<const QLabel*>(caption)) {
        if (label->wordWrap()) return;
        if (label->alignment() & Qt::AlignRight) text.setLeft(text.right() + 1 - need.width());
        else if (!(label->alignment() & Qt::AlignHCenter)) text.setWidth(need.width());
    } else if (qobject_cast<const QCheckBox*>(caption) || qobject_cast<const QRadioButton*>(caption)) {
        text.setWidth(need.width());
    } else if (!qobject_cast<const QPushButton*>(caption)) {
        return;
    }
    for (QWidget* other : siblings) {
        const QRect place = other->geometry();
        if (other == caption || other->isHidden() || !place.intersects(text)) continue;
        if (place.contains(text) || text.contains(place)) continue;
        if (place.left() > text.left()) {
            MoveLined(siblings, other, {text.right() + 1 + KeptGap() - place.left(), 0}, 0);
        } else if (!IsContainer(other)) {  // a caption may lie on a frame
            const QPoint shift(place.right() + 1 + KeptGap() - text.left(), 0);
            MoveLined(siblings, caption, shift, 0);
            text.translate(shift);
        }
    }
}

// The room the controls take that the window shows (a control it hides may
// lie anywhere).
QRect Extent(const QList<QWidget*>& children) {
    QRect extent;
    for (const QWidget* w : children)
        if (!w->isHidden()) extent |= w->geometry();
    return extent;
}

// Fits the controls of a container of the given size; returns the size the
// container needs.
QSize FitInside(QWidget* container, QSize size) {
    QList<QWidget*> children = ChildControls(container);
    if (container->layout() || children.isEmpty()) return size;
    const QRect old = Extent(children);
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* w : children) {
        const QRect before = w->geometry();
        const QSize need = Needs(w);
        const QRect after(before.topLeft(), before.size().expandedTo(need));
        if (after != before) {
            w->setGeometry(after);
            // A control the window hides takes no room from the others.
            if (!w->isHidden()) PushAlong(children, w, before, after);
        }
        if (!w->isHidden()) ClearCaption(children, w, need);
    }
    // A control that reaches out on the left or top (a label placed before
    // its control) moves everything in along.
    QRect now = Extent(children);
    const QPoint in(std::max(0, -now.left()), std::max(0, -now.top()));
    if (!in.isNull())
        for (QWidget* w : children) w->move(w->pos() + in);
    now = Extent(children);
    // The container keeps the margins it had right of and below its controls.
    const int right = old.right() < size.width() ? size.width() - 1 - old.right() : KeptGap();
    const int bottom = old.bottom() < size.height() ? size.height() - 1 - old.bottom() : KeptGap();
    return size.expandedTo({now.right() + 1 + right, now.bottom() + 1 + bottom});
}

}  // namespace

void FitToText(QWidget* window) {
    window->ensurePolished();
    FitTitle(window);
    tMovesLeft = 100000;
    const QSize need = FitInside(window, window->size());
    if (need == window->size()) return;
    if (window->minimumSize() == window->maximumSize()) {
        window->setFixedSize(need);
    } else {
        window->setMinimumSize(window->minimumSize().expandedTo(need));
        window->resize(window->size().expandedTo(need));
    }
}

int WholeTextHeight(const QPlainTextEdit* box) {
    return TextBoxNeeds(box, box->toPlainText(), box->document(), box->wordWrapMode()).height();
}

void ShowAllRows(QTableView* table) { table->setProperty(kAllRows, true); }

void WrapHeader(QTableView* table, int lines) {
    QHeaderView* header = table->horizontalHeader();
    header->setProperty(kHeaderLines, lines);
    header->setDefaultAlignment(Qt::Alignment::fromInt(header->defaultAlignment().toInt() | Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
}

void WrapCaption(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setWordWrap(true);
    else control->setProperty(kWraps, true);
}

}  // namespace tmk
