#pragma once
// The fonts the windows ask for by name are those of the system the
// programs were made on: "MS Sans Serif" 8 pt for the windows that name none
// ("宋体" 9 pt on a Chinese system), "Arial" 9 pt for those that do. Where the
// system lacks them, fonts with the same widths stand in (Liberation Sans
// has Arial's), and the Chinese font the set-up installs draws Chinese
// text, so that every machine lays the windows out alike.
namespace tmk {

// Installs the stand-ins and makes the default font the system's (chinese:
// the system's locale is Simplified Chinese).
void UseProgramFonts(bool chinese);

}  // namespace tmk
