// What a combo box shows at its right end, read from the screen: a plain edit line's text
// field reaches the frame there, a drop-down box draws its arrow there.
#pragma once

class QComboBox;
class QRect;

// The rectangle the box's style gives its arrow; empty when it has none.
QRect ArrowRect(const QComboBox& box);
// The text field spans the frame, as wide on the right as on the left.
bool TextFillsTheFrame(const QComboBox& box);
// Dark pixels in the box's right end, inside its frame: the arrow, where one is drawn. The
// text must be short enough not to reach there.
int DarkPixelsAtTheRightEnd(const QComboBox& box);
