/*
 * Turns key presses into window commands. KeyStrokeOf reduces a Qt key event to a KeyStroke, and
 * TranslateAccelerator looks that up in a loaded table and sends the command found to the window.
 * Tables are kept by name in a registry that InstallAccelerators fills, so a name must be
 * installed before LoadAccelerators can find it. A handle is a plain pointer to a table the
 * registry owns; a handle loaded before a replacement goes on using the old entries.
 */
#include "ui/window/Accelerators.h"

#include "ui/resource/ResourceName.h"
#include "ui/window/Messages.h"
#include "ui/window/Window.h"

#include <QKeyEvent>

#include <map>
#include <memory>

namespace ui {

namespace {

// Tables are never freed, so a loaded handle stays valid whatever is
// installed later.
std::map<std::string, std::shared_ptr<const AcceleratorTable>>& Registry()
{
    static std::map<std::string, std::shared_ptr<const AcceleratorTable>> tables;
    return tables;
}

// Holds the last owner of each table that a later one of its name pushed out; clearing this list
// would leave older handles dangling.
std::vector<std::shared_ptr<const AcceleratorTable>>& Replaced()
{
    static std::vector<std::shared_ptr<const AcceleratorTable>> tables;
    return tables;
}

// Letters, digits and function keys are consecutive in Qt's numbering, so an offset is enough: F5
// gives VK_F1 + 4. Keys not covered here give 0.
unsigned VirtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + static_cast<unsigned>(key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + static_cast<unsigned>(key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<unsigned>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab; the stroke's shift flag still tells
    // the two apart.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
    }
}

} // namespace

KeyStroke KeyStrokeOf(const QKeyEvent& event)
{
    KeyStroke stroke;
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    stroke.shift = modifiers.testFlag(Qt::ShiftModifier);
    stroke.control = modifiers.testFlag(Qt::ControlModifier);
    stroke.alt = modifiers.testFlag(Qt::AltModifier);
    stroke.virtualKey = VirtualKeyOf(key);
    // Tested before Ctrl, so a chord with both Ctrl and Alt has no character either.
    if (stroke.alt)
        return stroke;
    // Qt's text for a control chord varies by platform, so the character is
    // worked out from the key.
    if (stroke.control) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26. Ctrl with another key, Enter included, returns with
        // character 0.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            stroke.character = 1 + static_cast<unsigned>(key - Qt::Key_A);
        return stroke;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: stroke.character = 13; return stroke;
    case Qt::Key_Escape: stroke.character = 27; return stroke;
    case Qt::Key_Tab: stroke.character = 9; return stroke;
    case Qt::Key_Backspace: stroke.character = 8; return stroke;
    default: break;
    }
    const QString text = event.text();
    // Only a single UTF-16 unit counts, so a surrogate pair or longer text leaves the character 0,
    // as do control characters and DEL.
    if (text.size() == 1 && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F)
        stroke.character = text.at(0).unicode();
    return stroke;
}

std::optional<unsigned> AcceleratorTable::Match(const KeyStroke& stroke) const
{
    for (const AcceleratorEntry& entry : entries_) {
        // Shift is not looked at here because the character already reflects it: 'a' is 97 and 'A'
        // is 65. The test for 0 keeps a stroke that types nothing from matching an entry whose key
        // is 0.
        if (entry.kind == AcceleratorKind::Character && stroke.character != 0 && stroke.character == entry.key)
            return entry.command;
        if (entry.kind == AcceleratorKind::VirtualKey && stroke.virtualKey == entry.key && !stroke.shift &&
            !stroke.control && !stroke.alt)
            return entry.command;
    }
    return std::nullopt;
}

void InstallAccelerators(std::span<const AcceleratorTemplate> tables)
{
    for (const AcceleratorTemplate& table : tables) {
        // Indexing creates an empty slot for a new name, so a filled slot means that an earlier
        // table is being replaced.
        auto& slot = Registry()[ResourceNameKey(table.name ? table.name : "")];
        if (slot)
            Replaced().push_back(slot);
        slot = std::make_shared<const AcceleratorTable>(
            std::vector<AcceleratorEntry>(table.entries.begin(), table.entries.end()));
    }
}

HACCEL LoadAccelerators(const std::string& name)
{
    // Uses find, not indexing, so that a failed lookup adds no empty slot to the registry.
    const auto found = Registry().find(ResourceNameKey(name));
    return found == Registry().end() ? nullptr : found->second.get();
}

bool TranslateAccelerator(HWND window, HACCEL table, const KeyStroke& stroke)
{
    // A null table is accepted, so the result of a failed load can be passed straight in.
    if (!table || !IsWindow(window))
        return false;
    const std::optional<unsigned> command = table->Match(stroke);
    if (!command)
        return false;
    // The result of the message is not looked at: true means that an entry matched, not that the
    // window acted on the command.
    SendMessage(window, WM_COMMAND, *command, kFromAccelerator);
    return true;
}

} // namespace ui
