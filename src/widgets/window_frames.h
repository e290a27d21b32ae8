#pragma once
// What a top-level window asks of the window manager for its title bar. Each
// set names every button it wants (Qt::CustomizeWindowHint), so that Qt adds
// none of its defaults. Most window managers draw what is asked; some draw
// their own buttons on every window (openbox does), and there a window of
// fixed size still cannot be maximised, and a dialog minimised goes and
// comes back together with its owner.
#include <Qt>

namespace tmk {

// A dialog: its title, the window menu and a close box; no minimise or
// maximise box. A modal dialog minimised on its own would leave its owner
// blocked with nothing to answer on the screen, and a dialog is as large as
// what it shows. Dialogs also keep a fixed size (a layout's
// QLayout::SetFixedSize, or setFixedSize), so that no window manager offers
// to maximise them either.
inline constexpr Qt::WindowFlags kDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A window the user cannot close (it goes when its work ends): its title
// alone, no window menu and no box.
inline constexpr Qt::WindowFlags kTitleOnlyFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A program's main window of fixed size: its title, the window menu, a
// minimise and a close box; no maximise box.
inline constexpr Qt::WindowFlags kFixedMainFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                   Qt::WindowCloseButtonHint;

}  // namespace tmk
