#include "platform/qt/title_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>
#include <cmath>

namespace tmk {
namespace {

// A child window's bar: Qt's work area elides the title to the label area
// the style gives the bar, and the Fusion style draws it 14 pixels narrower
// still.
constexpr int kChildTitleMargin = 14;

int ChildTitleWidth(const QMdiSubWindow* child, const QString& title) {
    QStyleOptionTitleBar option;
    option.initFrom(child);
    option.text = title;
    option.icon = child->windowIcon();
    option.titleBarFlags = child->windowFlags();
    option.titleBarState = child->windowState();
    option.subControls = QStyle::SC_All;
    const QStyle* style = child->style();
    // The bar as the child window lays it out: the style's height, 4 pixels
    // more where the style draws a border around the bar.
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, child) +
                       (style->styleHint(QStyle::SH_TitleBar_NoBorder, &option, child) ? 0 : 4);
    // The buttons and the icon take the same room at any width.
    constexpr int kWide = 10000;
    option.rect = QRect(0, 0, kWide, height);
    const int label = style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, child).width();
    // The child window takes its bar's font from the application when it is
    // made; its own font where that was changed since. The title is elided
    // when its width, to the fraction of a pixel, exceeds the room.
    qreal text = 0;
    for (const QFont& font : {child->font(), QApplication::font("QMdiSubWindowTitleBar")})
        text = std::max(text, QFontMetricsF(font).horizontalAdvance(title));
    return kWide - label + kChildTitleMargin + static_cast<int>(std::ceil(text));
}

// A top-level window's bar is the window manager's: it draws the title in a
// font of its own, beside the window's icon and its buttons. The estimate
// holds for openbox's default theme, which draws the title in "sans" 8 pt
// bold, centred in the bar between the icon on the left and minimise,
// maximise and close on the right:
// - the text: the title in bold, in the wider of the application's font and
//   the desktop's sans-serif font at the application font's size (the
//   programs' fonts are 8 and 9 pt);
// - the bar: the icon and three buttons, each about a line of that font high
//   plus 6 pixels of padding. As the title is centred in the whole bar, the
//   room of the three buttons stays free on both sides of it: six such
//   squares, and 8 pixels of the label's own padding.
// For a title in 8 pt this reserves 122 pixels beside the text, where
// openbox's default theme takes 110.
int TopLevelTitleWidth(const QString& title) {
    QFont own = QApplication::font();
    own.setBold(true);
    QFont sans = own;
    sans.setFamily(QStringLiteral("Sans Serif"));
    sans.setStyleHint(QFont::SansSerif);
    int text = 0, line = 0;
    for (const QFont& font : {own, sans}) {
        const QFontMetrics metrics(font);
        text = std::max(text, metrics.horizontalAdvance(title));
        line = std::max(line, metrics.height());
    }
    return text + 6 * (line + 6) + 8;
}

// Widens the widget to the width; a widget of fixed width keeps a fixed one.
// A window whose layout sets its minimum keeps at least that minimum.
void Widen(QWidget* widget, int width) {
    if (widget->minimumWidth() == widget->maximumWidth()) {
        if (widget->width() < width) widget->setFixedWidth(width);
        return;
    }
    if (widget->minimumWidth() < width) {
        const int layoutNeeds = widget->layout() ? widget->layout()->totalMinimumSize().width() : 0;
        widget->setMinimumWidth(std::max(width, layoutNeeds));
    }
    if (widget->width() < width) widget->resize(width, widget->height());
}

// Keeps one window fitted to its title: a child object of the window, so
// that it lives as long as the window.
class TitleFit : public QObject {
public:
    explicit TitleFit(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    void fit() {
        if (auto* child = qobject_cast<QMdiSubWindow*>(window_->parentWidget())) fitChild(child);
        else if (window_->isWindow()) fitTopLevel();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A dialog is fitted as it is shown, before it is placed on the
        // screen; by then the widget that a work area shows is in its child
        // window.
        if (watched == window_ &&
            (event->type() == QEvent::Show || (event->type() == QEvent::WindowTitleChange && window_->isVisible())))
            fit();
        return false;
    }

private:
    // The widget grows, so that the child window keeps its width when the
    // work area arranges its windows by their sizes.
    void fitChild(QMdiSubWindow* child) {
        if (child->isMaximized() || child->isMinimized()) return;
        const int need = ChildTitleWidth(child, window_->windowTitle());
        // The child window's frame around the widget, as it lays it out
        // (while it is being placed, its own width may not be its final one).
        const QMargins frame = child->contentsMargins() + (child->layout() ? child->layout()->contentsMargins() : QMargins());
        Widen(window_, need - frame.left() - frame.right());
        if (child->width() < need) child->resize(need, child->height());
    }

    void fitTopLevel() {
        if (window_->isMaximized() || window_->isFullScreen()) return;
        const int need = TopLevelTitleWidth(window_->windowTitle());
        if (QLayout* layout = window_->layout()) widenLayout(layout, need);
        Widen(window_, need);
    }

    // A layout that sizes its window (a message box's included) gets a row of
    // its own that takes no height, as wide as the title needs; a
    // layout with no place for such a row leaves the widening to Widen.
    void widenLayout(QLayout* layout, int need) {
        const QMargins layoutMargins = layout->contentsMargins();
        const QMargins windowMargins = window_->contentsMargins();
        const int width = std::max(0, need - layoutMargins.left() - layoutMargins.right() - windowMargins.left() -
                                          windowMargins.right());
        if (spacer_) {
            spacer_->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            layout->invalidate();
        } else {
            auto* grid = qobject_cast<QGridLayout*>(layout);
            auto* box = qobject_cast<QBoxLayout*>(layout);
            const bool column =
                box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop);
            if (!grid && !column) return;
            spacer_ = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            if (grid) grid->addItem(spacer_, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
            else box->addItem(spacer_);
        }
        layout->activate();
    }

    QWidget* window_;
    QSpacerItem* spacer_ = nullptr;  // owned by the layout
};

}  // namespace

int TitleBarWidth(const QWidget* window) {
    if (auto* child = qobject_cast<const QMdiSubWindow*>(window)) return ChildTitleWidth(child, child->windowTitle());
    return TopLevelTitleWidth(window->windowTitle());
}

void FitTitle(QWidget* window) {
    TitleFit* fit = nullptr;
    for (QObject* child : window->children())
        if (auto* found = dynamic_cast<TitleFit*>(child)) fit = found;
    if (!fit) fit = new TitleFit(window);
    if (window->isVisible()) fit->fit();
}

}  // namespace tmk
