#pragma once

#include <QString>

#include <variant>

// What went wrong with a drawing's file, in Slovak words a user can act on.
// The window puts the file's name in front; nothing here shows a dialog.
struct TFormatError {
    QString Message;
};

// A value, or the reason there is none.
template <class Value>
using TFormatResult = std::variant<Value, TFormatError>;
