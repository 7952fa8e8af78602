// The room a label's characters take, in its size, and its words set in
// lines no wider than a label may be.
#ifndef WEB_DRAWING_LABEL_TEXT_H
#define WEB_DRAWING_LABEL_TEXT_H

namespace web {

// How far across the text in UTF-8 from begin to end (or its NUL) runs, in
// its size, its widest line's: kAdvance for each character, kWideAdvance
// for a wide one.
double advance(const char* begin, const char* end = nullptr);

// The lines of text, split by '\n'.
int line_count(const char* text);

// Sets a label (of kShapeText bytes) wider than a label's widest line in
// as few lines as it takes, each as near the same width as the words allow.
void wrap(char* text);

}  // namespace web

#endif  // WEB_DRAWING_LABEL_TEXT_H
