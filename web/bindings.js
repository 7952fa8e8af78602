// The core's entry points as JavaScript functions, bound once for the page
// and for the core's tests under Node, so that both call it alike. A text
// reaches the core with its length in UTF-8, so that the core can tell a
// text it holds whole from one that is too long for it or holds a NUL; one
// too long is never copied onto the WebAssembly stack at all.
'use strict';

function bindEccentricCore(module) {
  const fn = (name, result, args) => module.cwrap(name, result, args);
  const setFieldText = fn('ec_set_field', null, ['number', 'string', 'number']);
  const readField = fn('ec_read', 'number', ['number', 'number', 'number']);
  const readListField = fn('ec_read_list', 'number', ['number', 'number']);
  const convertField = fn('ec_convert', 'string', ['number', 'number']);
  const withUnitOf = fn('ec_with_unit', 'string', ['number', 'number']);
  const limit = fn('ec_field_limit', 'number', [])();
  const single = fn('ec_single_field', 'number', [])();
  const bytesOf = (text) => (text.length > limit ? limit + 1 : module.lengthBytesUTF8(text));
  const setField = (field, text) => {
    const bytes = bytesOf(text);
    setFieldText(field, bytes > limit ? '' : text, bytes);
  };
  const columnOf = fn('ec_column', 'string', ['number', 'number', 'number']);
  const rowCount = fn('ec_rows', 'number', []);
  const readList = () => JSON.parse(fn('ec_page_list', 'string', [])());
  const readWords = () => JSON.parse(fn('ec_words', 'string', [])());
  const speak = fn('ec_set_language', 'number', ['string']);
  const core = {
    names: JSON.parse(fn('ec_names', 'string', [])()),
    // the calculators, questions, groups and keys, and the page's own
    // words, in the language spoken
    list: readList(),
    words: readWords(),
    // the languages spoken: [name, name in itself, tag for <html lang>]
    languages: JSON.parse(fn('ec_languages', 'string', [])()),
    forms: fn('ec_forms', 'number', ['number']),
    formMode: fn('ec_form_mode', 'number', ['number', 'number']),
    questions: fn('ec_questions', 'number', ['number', 'number']),
    // a question's own English text, which a link keeps its field by, and
    // its words in the language spoken
    question: fn('ec_question', 'string', ['number', 'number', 'number']),
    questionWords: fn('ec_question_words', 'string', ['number', 'number', 'number']),
    dflt: fn('ec_default', 'string', ['number', 'number', 'number', 'number']),
    unit: fn('ec_unit', 'string', ['number']),
    dial: fn('ec_dial', 'string', ['number', 'number']),
    setField,
    // whether a text is short enough for a field of the core
    fits: (text) => bytesOf(text) <= limit,
    // the unit a question's field is read in, an angle's own or the units given
    questionUnit: fn('ec_question_unit', 'string', ['number', 'number', 'number', 'number']),
    // how a text reads, in the units given or as an angle, and the text in
    // the other unit
    read: (text, millimetres, angle = false) => {
      setField(single, text);
      return readField(single, millimetres, angle ? 1 : 0);
    },
    // how a text reads as a list of lengths, in the units given
    readList: (text, millimetres) => {
      setField(single, text);
      return readListField(single, millimetres);
    },
    // a text typed in the units given, with them, to read in others
    withUnit: (text, millimetres) => {
      setField(single, text);
      return withUnitOf(single, millimetres);
    },
    convert: (text, fromMillimetres) => {
      setField(single, text);
      return convertField(single, fromMillimetres);
    },
    compute: fn('ec_compute', 'number', ['number', 'number', 'number']),
    fieldState: fn('ec_field_state', 'number', ['number']),
    fieldMessage: fn('ec_field_message', 'string', ['number']),
    lines: fn('ec_lines', 'string', []),
    // the language of every word and number from now on: one of the
    // catalogs' ("de", "zh_CN") or "en"; false for one it has not
    setLanguage: (language) => {
      const spoken = speak(language) === 1;
      core.list = readList();
      core.words = readWords();
      return spoken;
    },
    alert: fn('ec_alert', 'string', []),
    summary: fn('ec_summary', 'string', []),
    tableTitle: fn('ec_table_title', 'string', []),
    questionQuantity: fn('ec_question_quantity', 'number', ['number', 'number', 'number']),
    rows: rowCount,
    cell: fn('ec_cell', 'string', ['number', 'number']),
    chooseRow: fn('ec_choose_row', null, ['number']),
    rowWords: fn('ec_row_words', 'string', []),
    // the cells of a column, of count rows from first (all by default)
    column: (column, first = 0, count = rowCount()) => columnOf(column, first, count),
    drawingKind: fn('ec_drawing_kind', 'number', []),
    setUp: fn('ec_set_up', 'string', []),
    sketch: fn('ec_sketch', 'string', []),
    description: fn('ec_drawing_description', 'string', []),
  };
  return core;
}
