/*
 * Moves places and windows onto a screen's free area. Both window functions go through
 * PlaceOnScreen, which picks the screen by the centre of the wanted rectangle and leaves the
 * fitting to FitOnScreen; they use only the resulting corner, so a window is moved but not
 * resized.
 */
#include "platform/qt/screen_place_qt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/screen_place.h"

namespace tmk {

namespace {
ScreenRect FromQt(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
}  // namespace

QRect PlaceOnScreen(const QRect& wanted, const QRect& fallback) {
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return wanted;
    const ScreenRect r = FitOnScreen(FromQt(wanted), FromQt(screen->availableGeometry()), FromQt(fallback));
    return QRect(r.left, r.top, r.width, r.height);
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    QRect centred = window.rect();
    centred.moveCenter(screen->availableGeometry().center());
    window.move(PlaceOnScreen(centred, centred).topLeft());
}

void KeepOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QPoint onScreen = PlaceOnScreen(frame, frame).topLeft();
    // move() places a window by its frame's corner, so the frame's position is what is compared
    // and passed.
    if (onScreen != frame.topLeft()) window.move(onScreen);
}

}  // namespace tmk
