#pragma once

#include "ui/dialog/Control.h"

namespace ui {

struct ControlKind;

// The style bits of a static text: SS_LEFT, or SS_CENTER for one centred in
// its rectangle.
bool IsStaticText(ControlClass controlClass, std::uint32_t style);

// Private to ui/: the static text's kind, for the dialog window.
extern const ControlKind kStaticTextKind;

// A static control (text, frame or icon). Its text holds at most textLength
// - 1 characters, as a buffer of textLength does. It transfers its text
// (std::string) only once EnableTransfer has been called.
class TStatic : public TControl {
public:
    TStatic(TDialog* parent, int resourceId, int textLength);
    bool Accepts(ControlClass controlClass, std::uint32_t style) const override;
    const char* KindName() const override { return "TStatic"; }
    TransferKind GetTransferKind() const override { return TransferKind::Text; }
    void Transfer(void* field, TransferDirection direction) override;

    int TextLength;
    // The text, cut to TextLength - 1 characters.
    void SetText(const std::string& text);
    std::string GetText() const;
    void Clear() { SetText({}); }
};

} // namespace ui
