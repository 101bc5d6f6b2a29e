#pragma once

// Where the program's windows are shown: picked before the application object
// exists, since Qt reads the choice when it starts.

// On a Wayland session whose user chose no Qt platform, runs the program
// through XWayland (xcb), where windows keep the places the program gives
// them and the predicted fit can keep clear of the central fit window; with
// no XWayland it falls back to Wayland. A platform the user chose
// (QT_QPA_PLATFORM, or -platform) wins, and other systems are left alone.
void preferX11UnderWayland();
