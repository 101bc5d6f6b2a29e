#pragma once

// What the program is: its name, its version, the Qt it runs on, what it does,
// what its photographs are and what it keeps.

class QWidget;

// Modal over the whole program, like every other box; one OK button.
void ShowAboutBox(QWidget *window);
