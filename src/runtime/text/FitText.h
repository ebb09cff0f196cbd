#pragma once

namespace runtime {

class TextField;

// Fits a field's text to its box, never cutting it: on its one line the type is made a little
// smaller (to four fifths of its size at most, and not below minSize); if that is still too
// wide, the text goes on up to maxLines lines (broken between words), from its own size down to
// minSize. The box stays as it is. True when the text fits; false when even the smallest type
// does not fit (the text is left at it, whole).
bool fitText(TextField& field, double minSize = 10, int maxLines = 2);

}  // namespace runtime
