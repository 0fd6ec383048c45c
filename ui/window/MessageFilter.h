#pragma once

#include "ui/window/Accelerators.h"
#include "ui/window/Message.h"

#include <cstdint>
#include <functional>

namespace ui {

// Key presses are filtered before any window sees them, as the window
// system's message loops do:
//   - while a popup menu is open (code MSGF_MENU) or a modal dialog or message
//     box is up (code MSGF_DIALOGBOX), every installed message filter is
//     called, newest first, with the code, a wParam of 0 and the key as a
//     WM_KEYDOWN record (wParam: the virtual key). A filter never takes the
//     key away: whatever it returns, the key goes on to the menu or dialog;
//   - otherwise the main loop's translator may take the key (the
//     application's accelerators); a key it takes reaches no window.
// Each key press is filtered once, however far Qt passes it along.
using MessageFilterProc = std::function<int(int code, std::uintptr_t wParam, const TMessage& msg)>;

// A hook's handle; 0 is none.
using HHOOK = unsigned;

HHOOK SetWindowsHook(MessageFilterProc filter);
// False when the handle names no installed hook.
bool UnhookWindowsHook(HHOOK hook);

// The main loop's key translation: called with the top-level window the key
// is meant for (null when it is none of the program's windows) and the key;
// true takes the key. An empty function removes the translator.
using KeyTranslator = std::function<bool(HWND topLevelWindow, const KeyStroke& stroke)>;
void SetMainLoopTranslator(KeyTranslator translator);

} // namespace ui
