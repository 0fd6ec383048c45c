#pragma once

#include "ui/window/Message.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class QKeyEvent;

namespace ui {

// A key press as the window system describes it: its virtual key (VK_*,
// 'A'..'Z' and '0'..'9' for letters and digits; 0 when it has none) and the
// character it types (0 when none). Ctrl with a letter types the control
// character (Ctrl+M is 13, as is Enter; Ctrl+C is 3); with Alt held no
// character is typed.
struct KeyStroke {
    unsigned virtualKey = 0;
    unsigned character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// For the framework: the stroke of a Qt key press.
KeyStroke KeyStrokeOf(const QKeyEvent& event);

// An accelerator matches a typed character, or a virtual key pressed without
// Shift, Ctrl or Alt.
enum class AcceleratorKind { Character, VirtualKey };

struct AcceleratorEntry {
    AcceleratorKind kind;
    unsigned key;
    unsigned command;
};

struct AcceleratorTemplate {
    const char* name;
    std::span<const AcceleratorEntry> entries;
};

class AcceleratorTable {
public:
    explicit AcceleratorTable(std::vector<AcceleratorEntry> entries) : entries_(std::move(entries)) {}
    // The command of the first entry that matches the stroke.
    std::optional<unsigned> Match(const KeyStroke& stroke) const;

private:
    std::vector<AcceleratorEntry> entries_;
};

// A loaded accelerator table; it lives as long as the program. Null: none.
using HACCEL = const AcceleratorTable*;

// Makes accelerator tables known by name (matched without regard to letter
// case); the tables are copied, and a later one of the same name replaces
// the earlier one for later loads.
void InstallAccelerators(std::span<const AcceleratorTemplate> tables);
HACCEL LoadAccelerators(const std::string& name);

// When the stroke matches an entry of the table, sends WM_COMMAND with the
// entry's command and kFromAccelerator to the window and says so.
bool TranslateAccelerator(HWND window, HACCEL table, const KeyStroke& stroke);

} // namespace ui
