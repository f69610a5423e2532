#pragma once

#include <QString>

// `mavelo --export DRAWING PICTURE`: the drawing's picture written as the
// window would show it, without a window or a display. Returns the exit
// status; a failure is told on the error output. `argc` and `argv` are the
// options part of the command line (TArguments), for the application object.
int ExportPictureOfDrawing(int& argc, char** argv, const QString& drawing, const QString& picture);
