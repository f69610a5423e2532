#pragma once

class QWidget;

// On a scaled screen Qt asks the window manager to resize a window in steps
// of one window unit, rounded to whole device pixels: steps of 2 device
// pixels from a scale of 1.5 on. Unless the window names a base size, a
// window manager that keeps to the steps (openbox does) counts them from the
// minimum size, and may then allow only sizes one device pixel short of the
// window's own: the drawing's last column or row would be cut off and a strip
// of the window left unpainted. This gives `window` a base size whose device
// size lies on the same step as the window's present size, so that size
// stays allowed.
void KeepOwnSizeAllowed(QWidget* window);
