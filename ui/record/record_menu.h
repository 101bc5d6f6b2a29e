#pragma once

// The entries every window's context menu has: "Copy fitting record"
// (Ctrl+Shift+C; not Ctrl+C, which in a text field copies its selection) and
// "Print fitting record…" (Ctrl+P), greyed while the record is empty, and,
// after them, the About box (F1).

class FittingRecord;
class WindowMenu;

void AddRecordEntries(WindowMenu &menu, const FittingRecord &record);
