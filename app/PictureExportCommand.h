#pragma once

#include <QString>

// The drawing's picture written as the window would show it, without a
// window or a display: `mavelo --export DRAWING PICTURE`, and a file
// manager's thumbnail, `mavelo --thumbnail SIZE DRAWING PICTURE.png`. Each is
// bounded as opening the drawing is (the reader's limits), and draws once.
// Returns the exit status; a failure is told on the error output. `argc` and
// `argv` are the options part of the command line (TArguments), for the
// application object.
int ExportPictureOfDrawing(int& argc, char** argv, const QString& drawing, const QString& picture);

// `size` as the command line gave it: a whole number of pixels, at least 1.
int WriteThumbnailOfDrawing(int& argc, char** argv, const QString& size, const QString& drawing,
                            const QString& picture);
