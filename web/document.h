// The answer as the script reads it: one JSON document, written whole by
// the one writer that escapes (web/writer.h), that a keystroke asks for
// once and the script parses once.
#ifndef WEB_DOCUMENT_H
#define WEB_DOCUMENT_H

#include "web/core.h"
#include "web/writer.h"

namespace web {

// Writes the answer page holds to form, of status, as a JSON object:
//   status       its status by name (lines, invalid_fields, alert)
//   fields       each question's state by name and what it tells its user
//   alert        the alert's sentence, or ""
//   lines        each result line but a blank, from the answer's lines:
//                [words, value, unit] for a figure (see calc::figure_words,
//                figure_value and figure_unit), [sentence] for a sentence,
//                in the language spoken
//   caption, summary   a table's description, and with its row count
//   rows         a table's rows (0 for none), head its header's cells
//   first, cells the cells of the rows from first, as many as count asks
//                and the document holds, each row [offset, middle, reading]
//   drawing      the set-up's kind and lengths by name (see set_up_json)
//   description  the drawing's words, or why nothing is drawn
//   row_words    which row of a table the drawing shows, or ""
//   sketch       the drawing laid out (see sketch_json)
void write_answer(Writer* w, Page* page, const calc::Form* form, Status status, int first, int count);

// Writes the cells of the rows from first, as many as count asks and w
// holds, as [[offset, middle, reading], ...].
void write_cells(Writer* w, Page* page, int first, int count);

}  // namespace web

#endif  // WEB_DOCUMENT_H
