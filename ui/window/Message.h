#pragma once

#include <cstdint>

namespace ui {

class NativeWindow;

// A window's handle: the native window behind a window object. It is opaque
// outside ui/ and null until the window object has been created.
using HWND = NativeWindow*;

// One message as a window receives it: its number, its two parameters and the
// result its response leaves for the sender.
struct TMessage {
    unsigned Message = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// The low and high 16 bits of a parameter, unsigned and signed.
constexpr std::uint16_t LOWORD(std::uintptr_t value) { return static_cast<std::uint16_t>(value & 0xFFFF); }
constexpr std::uint16_t HIWORD(std::uintptr_t value) { return static_cast<std::uint16_t>((value >> 16) & 0xFFFF); }
constexpr std::int16_t LoWordSigned(std::uintptr_t value) { return static_cast<std::int16_t>(LOWORD(value)); }
constexpr std::int16_t HiWordSigned(std::uintptr_t value) { return static_cast<std::int16_t>(HIWORD(value)); }

// Two 16-bit values in one lParam, low first: sizes (width, height) and
// positions (x, y). Positions are signed; each half keeps 16 bits.
constexpr std::intptr_t MakeLParam(int low, int high)
{
    return static_cast<std::intptr_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(low)) |
                                      (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16));
}

// The lParam of a WM_COMMAND says where the command came from: 0 from a menu,
// kFromAccelerator from an accelerator key; anything else comes from a child
// control (see MakeControlLParam), whose notification code is its high word.
inline constexpr std::intptr_t kFromMenu = 0;
inline constexpr std::intptr_t kFromAccelerator = MakeLParam(0, 1);
constexpr bool IsCommandFromControl(const TMessage& msg)
{
    return msg.LParam != kFromMenu && msg.LParam != kFromAccelerator;
}
constexpr unsigned CommandNotifyCode(const TMessage& msg) { return HIWORD(static_cast<std::uintptr_t>(msg.LParam)); }

// The lParam a child control sends with its WM_COMMAND: a nonzero low word
// marks it as coming from a control, the high word is the notification code.
constexpr std::intptr_t MakeControlLParam(unsigned notifyCode) { return MakeLParam(1, static_cast<int>(notifyCode)); }

} // namespace ui
