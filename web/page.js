// The page's script: it keeps one state (calculator, question, units,
// language and the fields' text), mirrors it in the URL's fragment, hands
// the fields' text to the C++ core and shows what the core composed, in
// the words the core gives in the language spoken. It computes and formats
// no number itself and places no shape: the drawing is the core's list of
// shapes, and every number it shares with the core (calculators, field
// states and statuses) it reads by name from the core's own list.
//
// Each job is a module of its own, put here by the build in one scope:
// the link (link.mjs), the state's changes (state.mjs), the table's blocks
// (table.mjs) and its rows on the page (rows.mjs), the reader of the
// core's bytes (unpack.mjs), the page's words (words.mjs), its elements
// (dom.mjs), what the device keeps (kept.mjs), the drawing (drawing.mjs),
// the form's fields (fields.mjs), the answer (answer.mjs), printing
// (print.mjs) and the app (install.mjs). None keeps anything another
// changes: what they share is the page below, passed in.
'use strict';

(function () {
  /*@MODULES@*/

  // The page as it stands: the core and its names, the calculators (their
  // questions, the groups of their lengths and the keys under a field: the
  // core's list, see ec_page_list, by key) in the language spoken, the
  // state shown, and what the form was built for.
  const page = {
    core: null,
    names: null,
    calculators: null,
    state: null,
    spoken: '',  // the language the page's words are in
    built: '',  // which calculator, question and units the fields were built for
    shownChoices: '',  // which the choices' buttons show checked
    pendingLink: null,  // the state whose link is still to be written
    caption: null,  // the table's caption given last, which printing names each sheet by
    formTexts: new Map(),  // each form's questions' own texts, by calculator and form
    asked: new Map(),  // each calculator's questions by text, with their quantities' names
    // what shows the answer, made once the core has started
    drawing: null,
    answer: null,
    table: null,
  };

  const millimetres = (units) => (units === 'mm' ? 1 : 0);
  // the device's storage, or null where the page may keep nothing
  const storage = (() => {
    try {
      return window.localStorage;
    } catch {
      return null;
    }
  })();

  // --- the state's calculator and question, as the core knows them ---

  const calculatorOf = (s) => page.calculators.get(s.calc);
  const questionOf = (s) => calculatorOf(s).questions.find((q) => q.key === s.question);
  const coreCalculator = (s) => page.names.calculators[calculatorOf(s).program];
  const formIndex = (s) => questionOf(s).form;

  // The texts of the current form's questions, in order.
  // (a question's own text is the same in every language, so kept)
  function questionTexts(s) {
    const { core } = page, calculator = coreCalculator(s), form = formIndex(s);
    const key = calculator + '/' + form;
    if (!page.formTexts.has(key)) {
      const texts = [];
      for (let i = 0; i < core.questions(calculator, form); ++i) texts.push(core.question(calculator, form, i));
      page.formTexts.set(key, texts);
    }
    return page.formTexts.get(key);
  }

  // Every question a calculator asks, in any of its forms, by its text,
  // with the name of the quantity it asks for, which a link keeps its
  // field by: a link's field of another name is dropped.
  function askedBy(calc) {
    if (!page.asked.has(calc)) {
      const { core, names } = page;
      const quantities = Object.keys(names.quantities);
      const calculator = names.calculators[page.calculators.get(calc).program], texts = new Map();
      for (let form = 0; form < core.forms(calculator); ++form) {
        for (let i = 0; i < core.questions(calculator, form); ++i) {
          texts.set(core.question(calculator, form, i), quantities[core.questionQuantity(calculator, form, i)]);
        }
      }
      page.asked.set(calc, texts);
    }
    return page.asked.get(calc);
  }
  const isShims = (calc, text) => askedBy(calc).get(text) === 'shims';

  // A field's text as shown, in the state's units; an angle's as typed,
  // in either.
  const fieldText = (s, i, text) => entryText(s, text,
    () => page.core.dflt(coreCalculator(s), formIndex(s), i, millimetres(s.units)), page.core.fits,
    (entry, units) => (askedBy(s.calc).get(text) === 'angle' ? entry : page.core.convert(entry, millimetres(units))));

  // The fields as the core reads them: each typed with the units it was
  // typed in, so that a switch of units computes from what was typed and
  // not from the digits shown, or null for the question's default.
  const typedFields = (s) => questionTexts(s).map((text) => s.fields.get(fieldKey(s.calc, text)) || null);

  // --- the fragment ---

  // The state a link names, of the calculators and languages the page has,
  // with the shims kept on the device where the link gives none.
  function stateFromFragment(hash) {
    const { core, names, calculators } = page;
    const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    const s = stateOfLink(hash, {
      language: browserLanguage(wanted, core.languages), languages: core.languages.map(([name]) => name), calculators,
      asked: askedBy, named: (name) => Object.hasOwn(names.quantities, name),
      // (a text box holds no control character, so no text typed in it does)
      keeps: (text) => core.fits(text) && !/[\u0000-\u001f\u007f]/.test(text),
      startUnits: (language) => startUnits(language, storage),
    });
    return withKeptShims(s, storage, { calculators, asked: askedBy, fits: core.fits });
  }

  // The link of a state. A field too long to be a length stays in its box
  // until it is edited, but not in the link or the history.
  const fragmentOf = (s) => linkOf(s, page.core.fits, (calc, text) => askedBy(calc).get(text));

  // The link follows a keystroke once its result is shown, since writing
  // the address takes as long as a keystroke's own work; a step, or a link
  // followed, first settles the one pending. A link is composed when it is
  // written: the state pending is the newest.
  function settleLink() {
    const fragment = page.pendingLink === null ? null : fragmentOf(page.pendingLink);
    if (fragment !== null && location.hash !== fragment) history.replaceState(null, '', fragment);
    page.pendingLink = null;
  }
  function keepLink(s, step) {
    if (step) {
      settleLink();
      const fragment = fragmentOf(s);
      if (location.hash !== fragment) history.pushState(null, '', fragment);
      return;
    }
    // after the frame that shows the keystroke is painted
    if (page.pendingLink === null) requestAnimationFrame(() => setTimeout(settleLink, 0));
    page.pendingLink = s;
  }

  // --- the language ---

  // Speaks language from now on: the core's words and numbers, the page's
  // own words, the choices and the fields, rebuilt in it.
  function speak(language) {
    const { core } = page;
    core.setLanguage(language);
    page.spoken = language;
    const [, , tag] = core.languages.find(([name]) => name === language) || ['en', 'English', 'en'];
    document.documentElement.lang = tag;
    $('language').value = language;
    // an app installed from now on is named in it
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) setAttributes(manifest, { href: manifestOf(language) });
    for (const element of document.querySelectorAll('[data-word]')) setWords(element, core.words[element.dataset.word]);
    for (const element of document.querySelectorAll('[data-label-word]')) {
      setAttributes(element, { 'aria-label': core.words[element.dataset.labelWord] });
    }
    page.calculators = new Map(core.list.calculators.map((c) => [c.key, c]));
    page.asked.clear();
    // every calculator's questions in the language, asked of the core once
    // here, so that no keystroke asks them
    for (const calc of page.calculators.keys()) askedBy(calc);
    buildChoices($('calculators'), 'calc', page.calculators.values());
    page.built = '';
    page.shownChoices = '';
    page.drawing.forget();
  }

  // --- the form and the answer ---

  // The fields of the state's form, in the language spoken.
  function showFields(s) {
    const { core } = page, calculator = coreCalculator(s), form = formIndex(s);
    const questions = questionTexts(s).map((text, i) => ({
      text, group: calculatorOf(s).groups[core.questionQuantity(calculator, form, i)],
      words: core.questionWords(calculator, form, i), value: fieldText(s, i, text),
      unit: core.questionUnit(calculator, form, i, millimetres(s.units)),
    }));
    buildFields($('fields'), { questions, measure: core.dial(calculator, form) }, core.list.keys, core.words);
  }

  // The core's answer to the state's form, in one call, shown: the
  // fields' marks, the alert, the lines, the table and the drawing.
  function renderAnswer(s) {
    const { core } = page;
    const answer = core.answer(coreCalculator(s), formIndex(s), millimetres(s.units), typedFields(s), page.table.chosen(),
                               ...page.table.rowsInView());
    page.answer.markFields(answer.fields);
    const shown = answer.status === 'lines';
    if (answer.caption !== page.caption) {
      page.caption = answer.caption;
      setWords($('table-caption'), answer.caption);
    }
    setWords($('alert'), answer.alert);
    // a table's count of rows kept with its noun ("7 rows")
    const summary = shown && answer.rows > 0 && answer.summary ? [[counted(answer.summary, answer.rows)]] : [];
    page.answer.showLines([...summary, ...answer.lines]);
    // a table's answer is the table; its line only says what it is for
    $('result').classList.toggle('table', shown && answer.rows > 0);
    page.table.render(answer, shown ? answer.rows : 0);
    if (shown) page.drawing.render(answer);
    else page.drawing.clear(core.words.no_answer);
    return answer;
  }

  // Shows the state; a step names a change of calculator, question, units
  // or language, which Back undoes, while typing only keeps the link up to
  // date.
  function render(s, step = false) {
    if (s.lang !== page.spoken) speak(s.lang);
    const key = `${s.calc}/${s.question}/${s.units}`;
    if (!page.built.startsWith(s.calc + '/')) {
      buildChoices($('questions'), 'question', calculatorOf(s).questions);
      page.shownChoices = '';  // the new buttons have none checked
    }
    if (key !== page.built) {
      showFields(s);
      page.table.unchoose();
      const words = page.core.words;
      $('lengths-legend').textContent = s.units === 'mm' ? words.lengths_mm : words.lengths_in;
      $('what').textContent = format(s.units === 'mm' ? words.card_mm : words.card_in, calculatorOf(s).name,
                                     questionOf(s).name);
      page.built = key;
    }
    // a keystroke changes no choice
    if (step || key !== page.shownChoices) {
      for (const input of document.querySelectorAll('input[name="calc"]')) input.checked = input.value === s.calc;
      for (const input of document.querySelectorAll('input[name="question"]')) input.checked = input.value === s.question;
      for (const input of document.querySelectorAll('input[name="units"]')) input.checked = input.value === s.units;
      page.shownChoices = key;
    }
    renderAnswer(s);
    keepLink(s, step);
  }

  function onChange(event) {
    const target = event.target;
    const next = chosen(page.state, target.id === 'language' ? 'lang' : target.name, target.value, page.calculators);
    if (next === null) return;
    if (next.units !== page.state.units) keepUnits(next.units, storage);
    page.state = next;
    render(page.state, true);
  }

  function onInput(event) {
    const target = event.target;
    if (!target.dataset || !target.dataset.question) return;
    const text = target.dataset.question;
    page.state = typed(page.state, text, target.value);
    if (isShims(page.state.calc, text)) keepShims(page.state.fields.get(fieldKey(page.state.calc, text)), storage);
    render(page.state);
  }

  function start(module) {
    performance.mark('core-ready');
    const core = bindEccentricCore(module);
    page.core = core;
    page.names = core.names;
    page.calculators = new Map(core.list.calculators.map((c) => [c.key, c]));
    const choice = $('language');
    for (const [name, own, tag] of core.languages) choice.appendChild(new Option(own, name)).lang = tag;
    page.state = stateFromFragment(location.hash);
    page.drawing = makeDrawing();
    page.answer = makeAnswer();
    page.table = makeTable({ cells: core.cells, chosen: () => renderAnswer(page.state) });
    printable(page.table, () => page.caption);
    const form = $('calculator');
    form.addEventListener('change', onChange);
    form.addEventListener('input', onInput);
    form.addEventListener('submit', (event) => event.preventDefault());
    // the focused field's row of keys, on a touch screen
    const coarse = window.matchMedia('(pointer: coarse)');
    form.addEventListener('focusin', (event) => {
      for (const keys of form.querySelectorAll('.keys')) keys.hidden = !(coarse.matches && keys.parentNode.contains(event.target));
      // the field, its label and its keys in view above the keyboard
      const field = event.target.closest && event.target.closest('.field');
      if (field) field.scrollIntoView({ block: 'nearest' });
    });
    // Back, Forward, or a fragment typed or followed
    const follow = () => {
      page.pendingLink = null;  // the address now names another state
      if (location.hash === fragmentOf(page.state)) return;
      page.state = stateFromFragment(location.hash);
      page.built = '';
      render(page.state);
    };
    window.addEventListener('popstate', follow);
    window.addEventListener('hashchange', follow);
    render(page.state);
    performance.mark('first-result');
    offerInstall(page.spoken);
    document.documentElement.dataset.ready = 'true';
  }

  // The core's WebAssembly, which the page's loader unpacked (loader.js).
  coreBinary().then((wasmBinary) => EccentricCore({ wasmBinary })).then(start);
})();
