#pragma once

// The entries every window's context menu has, top to bottom:
// - the eye of the fitting, "Right eye (OD)" (Ctrl+Shift+R) and "Left eye
//   (OS)" (Ctrl+Shift+L), checked as chosen, and "New patient", which asks
//   first when anything is kept;
// - "Copy fitting record" (Ctrl+Shift+C; not Ctrl+C, which in a text field
//   copies its selection) and "Print fitting record…" (Ctrl+P), greyed while
//   nothing is kept;
// - after them, the About box (F1).
// None of the keys is a field's own, nor an Alt access key of a window.

#include <functional>

class PatientRecords;
class WindowMenu;

// `eyeChosen` runs after the practitioner chose an eye or a new patient.
void AddRecordEntries(WindowMenu &menu, PatientRecords &records,
                      const std::function<void()> &eyeChosen);
