// The core's entry points as JavaScript functions, bound once for the page
// and for the core's tests under Node, so that both call it alike. A text
// reaches the core with its length in UTF-8, so that the core can tell a
// text it holds whole from one that is too long for it or holds a NUL; one
// too long is never copied onto the WebAssembly stack at all.
'use strict';

function bindEccentricCore(module) {
  const fn = (name, result, args) => module.cwrap(name, result, args);
  const setFieldText = fn('ec_set_field', null, ['number', 'string', 'number']);
  const convertField = fn('ec_convert', 'string', ['number', 'number']);
  const limit = fn('ec_field_limit', 'number', [])();
  const single = fn('ec_single_field', 'number', [])();
  const bytesOf = (text) => (text.length > limit ? limit + 1 : module.lengthBytesUTF8(text));
  const setField = (field, text) => {
    const bytes = bytesOf(text);
    setFieldText(field, bytes > limit ? '' : text, bytes);
  };
  const answerOf = fn('ec_answer', 'string', ['string']);
  const cellsOf = fn('ec_cells', 'string', ['number', 'number']);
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
    questions: fn('ec_questions', 'number', ['number', 'number']),
    // a question's own English text, which a link keeps its field by, and
    // its words in the language spoken
    question: fn('ec_question', 'string', ['number', 'number', 'number']),
    questionWords: fn('ec_question_words', 'string', ['number', 'number', 'number']),
    questionQuantity: fn('ec_question_quantity', 'number', ['number', 'number', 'number']),
    dflt: fn('ec_default', 'string', ['number', 'number', 'number', 'number']),
    dial: fn('ec_dial', 'string', ['number', 'number']),
    // whether a text is short enough for a field of the core
    fits: (text) => bytesOf(text) <= limit,
    // the unit a question's field is read in, an angle's own or the units given
    questionUnit: fn('ec_question_unit', 'string', ['number', 'number', 'number', 'number']),
    // a text in the other unit
    convert: (text, fromMillimetres) => {
      setField(single, text);
      return convertField(single, fromMillimetres);
    },
    // The answer to a calculator's form in the units given (1 for
    // millimetres), as one document (see ec_answer): fields holds each
    // question's text and the units it was typed in ('in' or 'mm'), or
    // null where nothing was typed, for its default; chosen is the table's
    // row to draw (-1 for none), and the answer holds the cells of count
    // rows of a table from first.
    answer: (calculator, form, millimetres, fields, chosen = -1, first = 0, count = 0) => {
      const numbers = [calculator, form, millimetres, first, count, chosen], texts = [];
      for (const field of fields) {
        if (field === null) {
          numbers.push(0, 2);
          continue;
        }
        const bytes = bytesOf(field.text);
        numbers.push(bytes, field.units === 'mm' ? 1 : 0);
        texts.push(bytes > limit ? '' : field.text);
      }
      return JSON.parse(answerOf(numbers.join(' ') + '\n' + texts.join('')));
    },
    // the cells of count rows of the answer's table from first, each row
    // [offset, middle, reading]
    cells: (first, count) => JSON.parse(cellsOf(first, count)),
    // the language of every word and number from now on: one of the
    // catalogs' ("de", "zh_CN") or "en"; false for one it has not
    setLanguage: (language) => {
      const spoken = speak(language) === 1;
      core.list = readList();
      core.words = readWords();
      return spoken;
    },
  };
  return core;
}
