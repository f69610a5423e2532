#pragma once

// What the tool in use does with the pointer on the picture. The editor hands
// every press, move and release to its tool: the object tool chooses and
// drags objects, the shape tool makes shapes of the tool's kind. Moves and
// releases come only while a button is held (the editor's Drawing).

#include "platform/ShiftState.h"

#include <cstdint>

class TPointerTool {
public:
    virtual ~TPointerTool() = default;
    virtual void Press(std::int32_t x, std::int32_t y, TShiftState shift) = 0;
    virtual void Move(std::int32_t x, std::int32_t y, TShiftState shift) = 0;
    virtual void Release(std::int32_t x, std::int32_t y) = 0;
    // Escape while the button is held: the gesture ends as if it had not begun.
    virtual void Cancel() = 0;

protected:
    TPointerTool() = default;
    TPointerTool(const TPointerTool&) = delete;
    TPointerTool& operator=(const TPointerTool&) = delete;
};
