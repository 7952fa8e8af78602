// Both programs in each language of their catalogs: the lines each prints
// for a few set-ups, with the language's words and decimal sign, and the C,
// POSIX and English locales byte for byte as the programs have always
// spoken; answers read the same under every locale; --help fits the
// screen in each.
#include <gtest/gtest.h>

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/width.h"
#include "run_program.h"

namespace {

using ProgramRun = testing_support::Run;
using testing_support::run_program;

// Whether the locale is there to run in; scripts/test.sh generates the
// ones the tests need.
bool generated(const char* locale) {
  // C and POSIX are part of the C library itself, so the answer is known without building a locale
  // object for them.
  if (std::string(locale) == "C" || std::string(locale) == "POSIX") return true;
  // newlocale with every category asked for and no base to fill gaps from gives an object only if
  // the whole locale can be loaded. Unlike setlocale it leaves the locale this process runs in as
  // it was, so the question can be put in the middle of a test.
  const locale_t l = newlocale(LC_ALL_MASK, locale, static_cast<locale_t>(0));
  if (l == static_cast<locale_t>(0)) return false;
  // Only whether the locale could be built matters here, so the object goes back at once. The null
  // return above comes first because freelocale must be given a real object.
  freelocale(l);
  return true;
}

// Skips the test, naming what is missing, unless every locale it needs is
// there and the catalogs were built.
#define REQUIRE_LOCALES(...)                                                                              \
  do {                                                                                                    \
    for (const char* needed : {__VA_ARGS__}) {                                                            \
      if (!generated(needed))                                                                             \
        GTEST_SKIP() << "locale " << needed << " is not generated: scripts/test.sh generates it as root"; \
    }                                                                                                     \
    if (kNoCatalogs) GTEST_SKIP() << "msgfmt was not found, so no catalog was built";                     \
  } while (false)

#ifdef NO_CATALOGS
// A constant rather than a bare macro, so that the if inside REQUIRE_LOCALES compiles whether or
// not the build defines NO_CATALOGS. It may stand below that macro because the macro's body is
// expanded only inside the tests further down.
constexpr bool kNoCatalogs = true;
#else
constexpr bool kNoCatalogs = false;
#endif

// Runs a program with the locale's variables set to what settings says,
// "LC_ALL=de_DE.UTF-8" and the like, and every other one unset.
ProgramRun run_with(const std::vector<std::string>& settings, const std::string& program, const std::string& input,
           const std::vector<std::string>& args) {
  // LC_ALL outranks the single LC_ categories, those outrank LANG, and LANGUAGE can override the
  // language of the messages. Whatever the tester's shell left in these would mix with the
  // settings under test, so they go before the new ones are put in.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LANG", "LC_MESSAGES", "LC_NUMERIC", "LC_CTYPE", "LC_TIME"}) {
    // This changes the environment of the test process itself; the set-up counts on run_program
    // starting the program with that same environment.
    unsetenv(name);
  }
  for (const std::string& setting : settings) {
    // The first equals sign parts the name from the value, so a setting must hold one.
    // "LC_ALL=de_DE.UTF-8" gives equals = 6, the name "LC_ALL" and a value that begins at position
    // 7.
    const std::size_t equals = setting.find('=');
    // The last argument, 1, lets a setting replace a value already there, so if a name comes twice
    // in settings the later one holds. setenv copies both strings, which is why temporaries will
    // do.
    setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
  }
  // The result is kept in a variable rather than returned straight away, because the settings
  // still have to be taken out of the environment after the program has run.
  ProgramRun run = run_program(program, input, testing_support::Input::text, testing_support::Output::captured, args);
  // The settings are removed, not put back to what they were before the call. The next run, and
  // any code in this process that reads the environment, therefore starts without them.
  for (const std::string& setting : settings) unsetenv(setting.substr(0, setting.find('=')).c_str());
  return run;
}

// The common case: one locale for words and numbers alike. LC_ALL is enough for that because it
// outranks the other locale variables, and run_with has cleared LANGUAGE, which could still have
// changed the words.
ProgramRun run_in(const std::string& locale, const std::string& program, const std::string& input,
           const std::vector<std::string>& args = {}) {
  return run_with({"LC_ALL=" + locale}, program, input, args);
}

// One set-up, free of any language: which program to start, with what options, and what to type.
// What it should print stands apart in kLines, once for each locale, and the two are joined by the
// text in what.
struct Trial {
  // The key that Lines::trial names, and the label in failure messages. It must differ from that
  // of the other set-ups, since trial() returns the first match.
  const char* what;
  // The path of the program to start, from a macro the build defines.
  const char* program;
  // The options for the program. "--correct" and "--table" also change which questions are asked,
  // so input has to be written to suit them: with --table the jaw program asks five questions,
  // where it asks three without options.
  std::vector<std::string> args;
  // The answers as typed, one to a line. A blank line, or input that ends early, takes the default
  // shown in brackets: "defaults" types nothing at all and still gets 0.4006 in. In the table
  // set-up the answers 0.3, 0.4 and 0.05 are first offset, last offset and step, giving rows for
  // 0.3, 0.35 and 0.4, of which the last lies beyond the 0.3608 the jaws hold.
  const char* input;
};

// Set-ups: each a fall-through, a correction, a table or a message, with lengths
// typed in the other decimal sign or another unit.
const Trial kTrials[] = {
    {"defaults", JAWPACK_PATH, {}, ""},
    {"fall-through, a decimal comma typed", JAWPACK_PATH, {}, "0.125\n1\n0,6\n"},
    {"a correction", JAWPACK_PATH, {"--correct"}, "0.125\n1.5625\n0.28125\n0.4006\n0.540\n"},
    {"a table with a fall-through", JAWPACK_PATH, {"--table"}, "0.125\n1\n0.3\n0.4\n0.05\n"},
    {"millimetres from inches", ECCTUBE_PATH, {"--reverse", "--mm"}, "50,8\n2.7839 in\n"},
    {"a table refused", JAWPACK_PATH, {"--table"}, "\n\n\n\n0\n"},
    {"sizes below zero", JAWPACK_PATH, {}, "-1\n\n-0.1\n"},
    {"a table with no eccentric", ECCTUBE_PATH, {"--table"}, "1\n0.4\n0.6\n0.1\n"},
    {"an answer not read", JAWPACK_PATH, {}, "\n1 inchs\n\n"},
    {"an answer not read, in millimetres", ECCTUBE_PATH, {"--mm"}, "1 m\n\n"},
    {"jaws too wide for the work", JAWPACK_PATH, {}, "3\n1\n0.1\n"},
};

// Finds a set-up by its exact text. The reference points into the constant array above, so it
// stays good for the life of the program.
const Trial& trial(const std::string& what) {
  for (const Trial& t : kTrials) {
    if (what == t.what) return t;
  }
  // There is no Trial to refer to when the text matches none, so a misspelt name in kLines stops
  // the whole test program at once instead of failing a single test.
  std::abort();
}

// What one set-up must print in one locale. The pair of trial and locale is the key: there is one
// entry for each set-up in each locale that Languages is run with, and the tally at the end of
// that test counts on it.
struct Lines {
  // Must match a Trial::what letter for letter, or trial() aborts.
  const char* trial;
  // Compared with the test's parameter as text. An entry for a locale that is not in the
  // instantiation's list is passed over without a word, so a new language has to be added in both
  // places.
  const char* locale;
  const char* out;
  // Everything on standard error. Only the refused table has text here; remarks such as an answer
  // not read or a size below zero belong to standard output.
  const char* err;
  // The exit status: 2 where the table is refused, 0 for the rest. Work that falls through the
  // jaws, a size below zero and an answer that was not read are results the program reports, not
  // failures of the run.
  int status;
};

// What each language prints for each set-up.
const Lines kLines[] = {
    {"defaults", "C",
         "THREE JAW ECCENTRIC PACKING CALCULATION\n"
         "\n"
         "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? Required eccentric offset [0.28125 in] ? \n"
         "Required Packing Size = 0.4006 in\n",
         "", 0},
    {"defaults", "de_DE.UTF-8",
         "BEILAGE FÜR EXZENTRISCHES SPANNEN IM DREIBACKENFUTTER\n"
         "\n"
         "Breite der Futterbacken [0,125 in]? Durchmesser des Werkstücks [1,5625 in]? Geforderte Exzentrizität [0,28125 in]? \n"
         "Erforderliche Beilagendicke = 0,4006 in\n",
         "", 0},
    {"defaults", "fr_FR.UTF-8",
         "CALCUL DE LA CALE D'EXCENTRATION AU MANDRIN TROIS MORS\n"
         "\n"
         "Largeur des mors [0,125 in]\u202f? Diamètre de la pièce [1,5625 in]\u202f? Excentration voulue [0,28125 in]\u202f? \n"
         "Épaisseur de cale nécessaire = 0,4006 in\n",
         "", 0},
    {"defaults", "es_ES.UTF-8",
         "CÁLCULO DEL CALZO PARA EXCÉNTRICAS EN PLATO DE TRES GARRAS\n"
         "\n"
         "¿Ancho de las garras del plato [0,125 in]? ¿Diámetro de la pieza [1,5625 in]? ¿Excentricidad requerida [0,28125 in]? \n"
         "Espesor de calzo requerido = 0,4006 in\n",
         "", 0},
    {"defaults", "zh_CN.UTF-8",
         "三爪卡盘车偏心垫片计算\n"
         "\n"
         "卡爪宽度 [0.125 in]？工件直径 [1.5625 in]？所需偏心距 [0.28125 in]？\n"
         "所需垫片厚度 = 0.4006 in\n",
         "", 0},
    {"defaults", "ja_JP.UTF-8",
         "三つ爪チャック偏心加工スペーサ計算\n"
         "\n"
         "チャック爪の幅 [0.125 in]？工作物の直径 [1.5625 in]？必要な偏心量 [0.28125 in]？\n"
         "必要なスペーサの厚さ = 0.4006 in\n",
         "", 0},
    {"fall-through, a decimal comma typed", "C",
         "THREE JAW ECCENTRIC PACKING CALCULATION\n"
         "\n"
         "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? Required eccentric offset [0.28125 in] ? Work will fall through unpacked jaws.\n"
         "The largest offset these jaws hold is 0.3608 in.\n",
         "", 0},
    {"fall-through, a decimal comma typed", "de_DE.UTF-8",
         "BEILAGE FÜR EXZENTRISCHES SPANNEN IM DREIBACKENFUTTER\n"
         "\n"
         "Breite der Futterbacken [0,125 in]? Durchmesser des Werkstücks [1,5625 in]? Geforderte Exzentrizität [0,28125 in]? Das Werkstück fällt zwischen den Backen ohne Beilage durch.\n"
         "Die größte Exzentrizität, bei der diese Backen das Werkstück halten, ist 0,3608 in.\n",
         "", 0},
    {"fall-through, a decimal comma typed", "fr_FR.UTF-8",
         "CALCUL DE LA CALE D'EXCENTRATION AU MANDRIN TROIS MORS\n"
         "\n"
         "Largeur des mors [0,125 in]\u202f? Diamètre de la pièce [1,5625 in]\u202f? Excentration voulue [0,28125 in]\u202f? La pièce passera entre les mors non calés.\n"
         "L'excentration maximale à laquelle ces mors tiennent la pièce est de 0,3608 in.\n",
         "", 0},
    {"fall-through, a decimal comma typed", "es_ES.UTF-8",
         "CÁLCULO DEL CALZO PARA EXCÉNTRICAS EN PLATO DE TRES GARRAS\n"
         "\n"
         "¿Ancho de las garras del plato [0,125 in]? ¿Diámetro de la pieza [1,5625 in]? ¿Excentricidad requerida [0,28125 in]? La pieza se caerá entre las garras sin calzo.\n"
         "La excentricidad máxima con la que estas garras sujetan la pieza es 0,3608 in.\n",
         "", 0},
    {"fall-through, a decimal comma typed", "zh_CN.UTF-8",
         "三爪卡盘车偏心垫片计算\n"
         "\n"
         "卡爪宽度 [0.125 in]？工件直径 [1.5625 in]？所需偏心距 [0.28125 in]？工件将从未加垫片的卡爪之间脱落。\n"
         "这些卡爪能夹持的最大偏心距为 0.3608 in。\n",
         "", 0},
    {"fall-through, a decimal comma typed", "ja_JP.UTF-8",
         "三つ爪チャック偏心加工スペーサ計算\n"
         "\n"
         "チャック爪の幅 [0.125 in]？工作物の直径 [1.5625 in]？必要な偏心量 [0.28125 in]？スペーサのない爪の間から工作物が抜け落ちます。\n"
         "この爪でつかめる最大の偏心量は 0.3608 in です。\n",
         "", 0},
    {"a correction", "C",
         "THREE JAW ECCENTRIC PACKING CALCULATION\n"
         "\n"
         "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? Required eccentric offset [0.28125 in] ? Packing used [0.4006 in] ? Dial: plunger on the work through the axis; read the whole swing over one turn.\n"
         "Dial indicator reading [0.5625 in] ? \n"
         "Corrected Packing Size = 0.4152 in\n",
         "", 0},
    {"a correction", "de_DE.UTF-8",
         "BEILAGE FÜR EXZENTRISCHES SPANNEN IM DREIBACKENFUTTER\n"
         "\n"
         "Breite der Futterbacken [0,125 in]? Durchmesser des Werkstücks [1,5625 in]? Geforderte Exzentrizität [0,28125 in]? Dicke der Probebeilage [0,4006 in]? Messuhr: Messbolzen zur Achse ans Werkstück; Ausschlag einer Umdrehung ablesen.\n"
         "Ausschlag der Messuhr [0,5625 in]? \n"
         "Korrigierte Beilagendicke = 0,4152 in\n",
         "", 0},
    {"a correction", "fr_FR.UTF-8",
         "CALCUL DE LA CALE D'EXCENTRATION AU MANDRIN TROIS MORS\n"
         "\n"
         "Largeur des mors [0,125 in]\u202f? Diamètre de la pièce [1,5625 in]\u202f? Excentration voulue [0,28125 in]\u202f? Épaisseur de la cale d'essai [0,4006 in]\u202f? Comparateur\u00a0: touche sur la pièce vers l'axe\u202f; lisez le battement d'un tour.\n"
         "Lecture du comparateur [0,5625 in]\u202f? \n"
         "Épaisseur de cale corrigée = 0,4152 in\n",
         "", 0},
    {"a correction", "es_ES.UTF-8",
         "CÁLCULO DEL CALZO PARA EXCÉNTRICAS EN PLATO DE TRES GARRAS\n"
         "\n"
         "¿Ancho de las garras del plato [0,125 in]? ¿Diámetro de la pieza [1,5625 in]? ¿Excentricidad requerida [0,28125 in]? ¿Espesor del calzo de prueba [0,4006 in]? Comparador: palpador en la pieza hacia el eje; lea la oscilación de una vuelta.\n"
         "¿Lectura del reloj comparador [0,5625 in]? \n"
         "Espesor de calzo corregido = 0,4152 in\n",
         "", 0},
    {"a correction", "zh_CN.UTF-8",
         "三爪卡盘车偏心垫片计算\n"
         "\n"
         "卡爪宽度 [0.125 in]？工件直径 [1.5625 in]？所需偏心距 [0.28125 in]？试垫片厚度 [0.4006 in]？百分表：测头压在工件上并对准轴线；读取转一整圈的总摆动量。\n"
         "百分表读数 [0.5625 in]？\n"
         "修正后垫片厚度 = 0.4152 in\n",
         "", 0},
    {"a correction", "ja_JP.UTF-8",
         "三つ爪チャック偏心加工スペーサ計算\n"
         "\n"
         "チャック爪の幅 [0.125 in]？工作物の直径 [1.5625 in]？必要な偏心量 [0.28125 in]？試しスペーサの厚さ [0.4006 in]？ダイヤルゲージ：測定子を軸心へ向けて工作物に当て、一回転の振れの全幅を読む。\n"
         "ダイヤルゲージの読み [0.5625 in]？\n"
         "修正したスペーサの厚さ = 0.4152 in\n",
         "", 0},
    {"a table with a fall-through", "C",
         "THREE JAW ECCENTRIC PACKING CALCULATION\n"
         "\n"
         "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? First offset [0.03125 in] ? Last offset [0.5 in] ? Step [0.03125 in] ? \n"
         "Offset (in)   Packing (in)  Indicator (in)\n"
         "     0.3000         0.4094          0.6000\n"
         "     0.3500         0.4633          0.7000\n"
         "     0.4000  falls through\n"
         "The largest offset these jaws hold is 0.3608 in.\n",
         "", 0},
    {"a table with a fall-through", "de_DE.UTF-8",
         "BEILAGE FÜR EXZENTRISCHES SPANNEN IM DREIBACKENFUTTER\n"
         "\n"
         "Breite der Futterbacken [0,125 in]? Durchmesser des Werkstücks [1,5625 in]? Erste Exzentrizität [0,03125 in]? Letzte Exzentrizität [0,5 in]? Schrittweite [0,03125 in]? \n"
         "Exzentrizität (in)  Beilage (in)  Messuhr (in)\n"
         "            0,3000        0,4094        0,6000\n"
         "            0,3500        0,4633        0,7000\n"
         "            0,4000   fällt durch\n"
         "Die größte Exzentrizität, bei der diese Backen das Werkstück halten, ist 0,3608 in.\n",
         "", 0},
    {"a table with a fall-through", "fr_FR.UTF-8",
         "CALCUL DE LA CALE D'EXCENTRATION AU MANDRIN TROIS MORS\n"
         "\n"
         "Largeur des mors [0,125 in]\u202f? Diamètre de la pièce [1,5625 in]\u202f? Première excentration [0,03125 in]\u202f? Dernière excentration [0,5 in]\u202f? Pas [0,03125 in]\u202f? \n"
         "Excentration (in)     Cale (in)  Comparateur (in)\n"
         "           0,3000        0,4094            0,6000\n"
         "           0,3500        0,4633            0,7000\n"
         "           0,4000  ne tient pas\n"
         "L'excentration maximale à laquelle ces mors tiennent la pièce est de 0,3608 in.\n",
         "", 0},
    {"a table with a fall-through", "es_ES.UTF-8",
         "CÁLCULO DEL CALZO PARA EXCÉNTRICAS EN PLATO DE TRES GARRAS\n"
         "\n"
         "¿Ancho de las garras del plato [0,125 in]? ¿Diámetro de la pieza [1,5625 in]? ¿Primera excentricidad [0,03125 in]? ¿Última excentricidad [0,5 in]? ¿Paso [0,03125 in]? \n"
         "Excentricidad (in)  Calzo (in)  Comparador (in)\n"
         "            0,3000      0,4094           0,6000\n"
         "            0,3500      0,4633           0,7000\n"
         "            0,4000      se cae\n"
         "La excentricidad máxima con la que estas garras sujetan la pieza es 0,3608 in.\n",
         "", 0},
    {"a table with a fall-through", "zh_CN.UTF-8",
         "三爪卡盘车偏心垫片计算\n"
         "\n"
         "卡爪宽度 [0.125 in]？工件直径 [1.5625 in]？起始偏心距 [0.03125 in]？终止偏心距 [0.5 in]？步长 [0.03125 in]？\n"
         "偏心距 (in)  垫片 (in)  百分表 (in)\n"
         "     0.3000     0.4094       0.6000\n"
         "     0.3500     0.4633       0.7000\n"
         "     0.4000   工件脱落\n"
         "这些卡爪能夹持的最大偏心距为 0.3608 in。\n",
         "", 0},
    {"a table with a fall-through", "ja_JP.UTF-8",
         "三つ爪チャック偏心加工スペーサ計算\n"
         "\n"
         "チャック爪の幅 [0.125 in]？工作物の直径 [1.5625 in]？最初の偏心量 [0.03125 in]？最後の偏心量 [0.5 in]？刻み [0.03125 in]？\n"
         "偏心量 (in)  スペーサ (in)  ゲージ (in)\n"
         "     0.3000         0.4094       0.6000\n"
         "     0.3500         0.4633       0.7000\n"
         "     0.4000     抜け落ちる\n"
         "この爪でつかめる最大の偏心量は 0.3608 in です。\n",
         "", 0},
    {"millimetres from inches", "C",
         "TUBE SIZE FOR TURNING ECCENTRICS\n"
         "\n"
         "Diameter of parent stock [25.4 mm] ? Diameter of tube [33.312 mm] ? \n"
         "Largest eccentric offset = 6.350 mm\n"
         "Dial indicator reading = 12.700 mm\n",
         "", 0},
    {"millimetres from inches", "de_DE.UTF-8",
         "ROHRGRÖSSE FÜR DAS DREHEN VON EXZENTERN\n"
         "\n"
         "Durchmesser des Ausgangsmaterials [25,4 mm]? Durchmesser des Rohrs [33,312 mm]? \n"
         "Größte Exzentrizität = 6,350 mm\n"
         "Ausschlag der Messuhr = 12,700 mm\n",
         "", 0},
    {"millimetres from inches", "fr_FR.UTF-8",
         "DIAMÈTRE DE TUBE POUR LE TOURNAGE D'EXCENTRIQUES\n"
         "\n"
         "Diamètre du brut [25,4 mm]\u202f? Diamètre du tube [33,312 mm]\u202f? \n"
         "Excentration maximale = 6,350 mm\n"
         "Lecture du comparateur = 12,700 mm\n",
         "", 0},
    {"millimetres from inches", "es_ES.UTF-8",
         "DIÁMETRO DE TUBO PARA TORNEAR EXCÉNTRICAS\n"
         "\n"
         "¿Diámetro del material de partida [25,4 mm]? ¿Diámetro del tubo [33,312 mm]? \n"
         "Excentricidad máxima = 6,350 mm\n"
         "Lectura del reloj comparador = 12,700 mm\n",
         "", 0},
    {"millimetres from inches", "zh_CN.UTF-8",
         "车偏心用管材尺寸\n"
         "\n"
         "坯料直径 [25.4 mm]？管材直径 [33.312 mm]？\n"
         "最大偏心距 = 6.350 mm\n"
         "百分表读数 = 12.700 mm\n",
         "", 0},
    {"millimetres from inches", "ja_JP.UTF-8",
         "偏心加工用パイプ寸法\n"
         "\n"
         "素材の直径 [25.4 mm]？パイプの直径 [33.312 mm]？\n"
         "最大の偏心量 = 6.350 mm\n"
         "ダイヤルゲージの読み = 12.700 mm\n",
         "", 0},
    {"a table refused", "C",
         "THREE JAW ECCENTRIC PACKING CALCULATION\n"
         "\n"
         "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? First offset [0.03125 in] ? Last offset [0.5 in] ? Step [0.03125 in] ? ",
         "jawpack: the step must be greater than zero\n", 2},
    {"a table refused", "de_DE.UTF-8",
         "BEILAGE FÜR EXZENTRISCHES SPANNEN IM DREIBACKENFUTTER\n"
         "\n"
         "Breite der Futterbacken [0,125 in]? Durchmesser des Werkstücks [1,5625 in]? Erste Exzentrizität [0,03125 in]? Letzte Exzentrizität [0,5 in]? Schrittweite [0,03125 in]? ",
         "jawpack: die Schrittweite muss größer als null sein\n", 2},
    {"a table refused", "fr_FR.UTF-8",
         "CALCUL DE LA CALE D'EXCENTRATION AU MANDRIN TROIS MORS\n"
         "\n"
         "Largeur des mors [0,125 in]\u202f? Diamètre de la pièce [1,5625 in]\u202f? Première excentration [0,03125 in]\u202f? Dernière excentration [0,5 in]\u202f? Pas [0,03125 in]\u202f? ",
         "jawpack\u00a0: le pas doit être supérieur à zéro\n", 2},
    {"a table refused", "es_ES.UTF-8",
         "CÁLCULO DEL CALZO PARA EXCÉNTRICAS EN PLATO DE TRES GARRAS\n"
         "\n"
         "¿Ancho de las garras del plato [0,125 in]? ¿Diámetro de la pieza [1,5625 in]? ¿Primera excentricidad [0,03125 in]? ¿Última excentricidad [0,5 in]? ¿Paso [0,03125 in]? ",
         "jawpack: el paso debe ser mayor que cero\n", 2},
    {"a table refused", "zh_CN.UTF-8",
         "三爪卡盘车偏心垫片计算\n"
         "\n"
         "卡爪宽度 [0.125 in]？工件直径 [1.5625 in]？起始偏心距 [0.03125 in]？终止偏心距 [0.5 in]？步长 [0.03125 in]？",
         "jawpack：步长必须大于零\n", 2},
    {"a table refused", "ja_JP.UTF-8",
         "三つ爪チャック偏心加工スペーサ計算\n"
         "\n"
         "チャック爪の幅 [0.125 in]？工作物の直径 [1.5625 in]？最初の偏心量 [0.03125 in]？最後の偏心量 [0.5 in]？刻み [0.03125 in]？",
         "jawpack: 刻みは 0 より大きくなければなりません\n", 2},
    {"sizes below zero", "C",
         "THREE JAW ECCENTRIC PACKING CALCULATION\n"
         "\n"
         "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? Required eccentric offset [0.28125 in] ? Work will fall through unpacked jaws.\n"
         "Width of chuck jaws is never below zero.\n"
         "Required eccentric offset is never below zero.\n",
         "", 0},
    {"sizes below zero", "de_DE.UTF-8",
         "BEILAGE FÜR EXZENTRISCHES SPANNEN IM DREIBACKENFUTTER\n"
         "\n"
         "Breite der Futterbacken [0,125 in]? Durchmesser des Werkstücks [1,5625 in]? Geforderte Exzentrizität [0,28125 in]? Das Werkstück fällt zwischen den Backen ohne Beilage durch.\n"
         "„Breite der Futterbacken“ ist nie kleiner als null.\n"
         "„Geforderte Exzentrizität“ ist nie kleiner als null.\n",
         "", 0},
    {"sizes below zero", "fr_FR.UTF-8",
         "CALCUL DE LA CALE D'EXCENTRATION AU MANDRIN TROIS MORS\n"
         "\n"
         "Largeur des mors [0,125 in]\u202f? Diamètre de la pièce [1,5625 in]\u202f? Excentration voulue [0,28125 in]\u202f? La pièce passera entre les mors non calés.\n"
         "La valeur «\u00a0Largeur des mors\u00a0» n'est jamais inférieure à zéro.\n"
         "La valeur «\u00a0Excentration voulue\u00a0» n'est jamais inférieure à zéro.\n",
         "", 0},
    {"sizes below zero", "es_ES.UTF-8",
         "CÁLCULO DEL CALZO PARA EXCÉNTRICAS EN PLATO DE TRES GARRAS\n"
         "\n"
         "¿Ancho de las garras del plato [0,125 in]? ¿Diámetro de la pieza [1,5625 in]? ¿Excentricidad requerida [0,28125 in]? La pieza se caerá entre las garras sin calzo.\n"
         "El valor «Ancho de las garras del plato» nunca es menor que cero.\n"
         "El valor «Excentricidad requerida» nunca es menor que cero.\n",
         "", 0},
    {"sizes below zero", "zh_CN.UTF-8",
         "三爪卡盘车偏心垫片计算\n"
         "\n"
         "卡爪宽度 [0.125 in]？工件直径 [1.5625 in]？所需偏心距 [0.28125 in]？工件将从未加垫片的卡爪之间脱落。\n"
         "卡爪宽度不能小于零。\n"
         "所需偏心距不能小于零。\n",
         "", 0},
    {"sizes below zero", "ja_JP.UTF-8",
         "三つ爪チャック偏心加工スペーサ計算\n"
         "\n"
         "チャック爪の幅 [0.125 in]？工作物の直径 [1.5625 in]？必要な偏心量 [0.28125 in]？スペーサのない爪の間から工作物が抜け落ちます。\n"
         "チャック爪の幅は 0 以上でなければなりません。\n"
         "必要な偏心量は 0 以上でなければなりません。\n",
         "", 0},
    {"a table with no eccentric", "C",
         "TUBE SIZE FOR TURNING ECCENTRICS\n"
         "\n"
         "Diameter of parent stock [1 in] ? First offset [0.05 in] ? Last offset [0.5 in] ? Step [0.05 in] ? \n"
         "Offset (in)     Tube (in)  Indicator (in)\n"
         "     0.4000        2.3065          0.8000\n"
         "     0.5000  no eccentric\n"
         "     0.6000  no eccentric\n",
         "", 0},
    {"a table with no eccentric", "de_DE.UTF-8",
         "ROHRGRÖSSE FÜR DAS DREHEN VON EXZENTERN\n"
         "\n"
         "Durchmesser des Ausgangsmaterials [1 in]? Erste Exzentrizität [0,05 in]? Letzte Exzentrizität [0,5 in]? Schrittweite [0,05 in]? \n"
         "Exzentrizität (in)      Rohr (in)  Messuhr (in)\n"
         "            0,4000         2,3065        0,8000\n"
         "            0,5000  kein Exzenter\n"
         "            0,6000  kein Exzenter\n",
         "", 0},
    {"a table with no eccentric", "fr_FR.UTF-8",
         "DIAMÈTRE DE TUBE POUR LE TOURNAGE D'EXCENTRIQUES\n"
         "\n"
         "Diamètre du brut [1 in]\u202f? Première excentration [0,05 in]\u202f? Dernière excentration [0,5 in]\u202f? Pas [0,05 in]\u202f? \n"
         "Excentration (in)          Tube (in)  Comparateur (in)\n"
         "           0,4000             2,3065            0,8000\n"
         "           0,5000  pas d'excentrique\n"
         "           0,6000  pas d'excentrique\n",
         "", 0},
    {"a table with no eccentric", "es_ES.UTF-8",
         "DIÁMETRO DE TUBO PARA TORNEAR EXCÉNTRICAS\n"
         "\n"
         "¿Diámetro del material de partida [1 in]? ¿Primera excentricidad [0,05 in]? ¿Última excentricidad [0,5 in]? ¿Paso [0,05 in]? \n"
         "Excentricidad (in)       Tubo (in)  Comparador (in)\n"
         "            0,4000          2,3065           0,8000\n"
         "            0,5000  sin excéntrica\n"
         "            0,6000  sin excéntrica\n",
         "", 0},
    {"a table with no eccentric", "zh_CN.UTF-8",
         "车偏心用管材尺寸\n"
         "\n"
         "坯料直径 [1 in]？起始偏心距 [0.05 in]？终止偏心距 [0.5 in]？步长 [0.05 in]？\n"
         "偏心距 (in)  管材 (in)  百分表 (in)\n"
         "     0.4000     2.3065       0.8000\n"
         "     0.5000   无偏心件\n"
         "     0.6000   无偏心件\n",
         "", 0},
    {"a table with no eccentric", "ja_JP.UTF-8",
         "偏心加工用パイプ寸法\n"
         "\n"
         "素材の直径 [1 in]？最初の偏心量 [0.05 in]？最後の偏心量 [0.5 in]？刻み [0.05 in]？\n"
         "偏心量 (in)  パイプ (in)  ゲージ (in)\n"
         "     0.4000       2.3065       0.8000\n"
         "     0.5000   偏心部なし\n"
         "     0.6000   偏心部なし\n",
         "", 0},
    {"an answer not read", "C",
         "THREE JAW ECCENTRIC PACKING CALCULATION\n"
         "\n"
         "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? Required eccentric offset [0.28125 in] ? \n"
         "Required Packing Size = 0.4006 in\n"
         "Diameter of workpiece was not read as a length; 1.5625 in was taken.\n",
         "", 0},
    {"an answer not read", "de_DE.UTF-8",
         "BEILAGE FÜR EXZENTRISCHES SPANNEN IM DREIBACKENFUTTER\n"
         "\n"
         "Breite der Futterbacken [0,125 in]? Durchmesser des Werkstücks [1,5625 in]? Geforderte Exzentrizität [0,28125 in]? \n"
         "Erforderliche Beilagendicke = 0,4006 in\n"
         "„Durchmesser des Werkstücks“ wurde nicht als Länge gelesen; 1,5625 in wurde verwendet.\n",
         "", 0},
    {"an answer not read", "fr_FR.UTF-8",
         "CALCUL DE LA CALE D'EXCENTRATION AU MANDRIN TROIS MORS\n"
         "\n"
         "Largeur des mors [0,125 in]\u202f? Diamètre de la pièce [1,5625 in]\u202f? Excentration voulue [0,28125 in]\u202f? \n"
         "Épaisseur de cale nécessaire = 0,4006 in\n"
         "La valeur «\u00a0Diamètre de la pièce\u00a0» n'a pas été lue comme une longueur\u202f; la valeur par défaut, 1,5625\u00a0in, a été retenue.\n",
         "", 0},
    {"an answer not read", "es_ES.UTF-8",
         "CÁLCULO DEL CALZO PARA EXCÉNTRICAS EN PLATO DE TRES GARRAS\n"
         "\n"
         "¿Ancho de las garras del plato [0,125 in]? ¿Diámetro de la pieza [1,5625 in]? ¿Excentricidad requerida [0,28125 in]? \n"
         "Espesor de calzo requerido = 0,4006 in\n"
         "El valor «Diámetro de la pieza» no se leyó como una longitud; se tomó el valor por defecto, 1,5625 in.\n",
         "", 0},
    {"an answer not read", "zh_CN.UTF-8",
         "三爪卡盘车偏心垫片计算\n"
         "\n"
         "卡爪宽度 [0.125 in]？工件直径 [1.5625 in]？所需偏心距 [0.28125 in]？\n"
         "所需垫片厚度 = 0.4006 in\n"
         "工件直径的输入无法识别为长度，已采用默认值 1.5625 in。\n",
         "", 0},
    {"an answer not read", "ja_JP.UTF-8",
         "三つ爪チャック偏心加工スペーサ計算\n"
         "\n"
         "チャック爪の幅 [0.125 in]？工作物の直径 [1.5625 in]？必要な偏心量 [0.28125 in]？\n"
         "必要なスペーサの厚さ = 0.4006 in\n"
         "工作物の直径の入力は長さとして読めませんでした。既定値 1.5625 in を使いました。\n",
         "", 0},
    {"an answer not read, in millimetres", "C",
         "TUBE SIZE FOR TURNING ECCENTRICS\n"
         "\n"
         "Diameter of parent stock [25.4 mm] ? Required eccentric offset [2.54 mm] ? Diameter of parent stock was not read as a length.\n",
         "", 0},
    {"an answer not read, in millimetres", "de_DE.UTF-8",
         "ROHRGRÖSSE FÜR DAS DREHEN VON EXZENTERN\n"
         "\n"
         "Durchmesser des Ausgangsmaterials [25,4 mm]? Geforderte Exzentrizität [2,54 mm]? „Durchmesser des Ausgangsmaterials“ wurde nicht als Länge gelesen.\n",
         "", 0},
    {"an answer not read, in millimetres", "fr_FR.UTF-8",
         "DIAMÈTRE DE TUBE POUR LE TOURNAGE D'EXCENTRIQUES\n"
         "\n"
         "Diamètre du brut [25,4 mm]\u202f? Excentration voulue [2,54 mm]\u202f? La valeur «\u00a0Diamètre du brut\u00a0» n'a pas été lue comme une longueur.\n",
         "", 0},
    {"an answer not read, in millimetres", "es_ES.UTF-8",
         "DIÁMETRO DE TUBO PARA TORNEAR EXCÉNTRICAS\n"
         "\n"
         "¿Diámetro del material de partida [25,4 mm]? ¿Excentricidad requerida [2,54 mm]? El valor «Diámetro del material de partida» no se leyó como una longitud.\n",
         "", 0},
    {"an answer not read, in millimetres", "zh_CN.UTF-8",
         "车偏心用管材尺寸\n"
         "\n"
         "坯料直径 [25.4 mm]？所需偏心距 [2.54 mm]？坯料直径的输入无法识别为长度。\n",
         "", 0},
    {"an answer not read, in millimetres", "ja_JP.UTF-8",
         "偏心加工用パイプ寸法\n"
         "\n"
         "素材の直径 [25.4 mm]？必要な偏心量 [2.54 mm]？素材の直径の入力は長さとして読めませんでした。\n",
         "", 0},
    {"jaws too wide for the work", "C",
         "THREE JAW ECCENTRIC PACKING CALCULATION\n"
         "\n"
         "Width of chuck jaws [0.125 in] ? Diameter of workpiece [1.5625 in] ? Required eccentric offset [0.28125 in] ? \n"
         "Required Packing Size = 0.1500 in\n"
         "Jaws this wide cannot close on work this small.\n",
         "", 0},
    {"jaws too wide for the work", "de_DE.UTF-8",
         "BEILAGE FÜR EXZENTRISCHES SPANNEN IM DREIBACKENFUTTER\n"
         "\n"
         "Breite der Futterbacken [0,125 in]? Durchmesser des Werkstücks [1,5625 in]? Geforderte Exzentrizität [0,28125 in]? \n"
         "Erforderliche Beilagendicke = 0,1500 in\n"
         "Backen dieser Breite können sich um ein so kleines Werkstück nicht schließen.\n",
         "", 0},
    {"jaws too wide for the work", "fr_FR.UTF-8",
         "CALCUL DE LA CALE D'EXCENTRATION AU MANDRIN TROIS MORS\n"
         "\n"
         "Largeur des mors [0,125 in]\u202f? Diamètre de la pièce [1,5625 in]\u202f? Excentration voulue [0,28125 in]\u202f? \n"
         "Épaisseur de cale nécessaire = 0,1500 in\n"
         "Des mors aussi larges ne peuvent pas se fermer sur une pièce aussi petite.\n",
         "", 0},
    {"jaws too wide for the work", "es_ES.UTF-8",
         "CÁLCULO DEL CALZO PARA EXCÉNTRICAS EN PLATO DE TRES GARRAS\n"
         "\n"
         "¿Ancho de las garras del plato [0,125 in]? ¿Diámetro de la pieza [1,5625 in]? ¿Excentricidad requerida [0,28125 in]? \n"
         "Espesor de calzo requerido = 0,1500 in\n"
         "Unas garras tan anchas no pueden cerrar sobre una pieza tan pequeña.\n",
         "", 0},
    {"jaws too wide for the work", "zh_CN.UTF-8",
         "三爪卡盘车偏心垫片计算\n"
         "\n"
         "卡爪宽度 [0.125 in]？工件直径 [1.5625 in]？所需偏心距 [0.28125 in]？\n"
         "所需垫片厚度 = 0.1500 in\n"
         "卡爪太宽，无法夹紧这么小的工件。\n",
         "", 0},
    {"jaws too wide for the work", "ja_JP.UTF-8",
         "三つ爪チャック偏心加工スペーサ計算\n"
         "\n"
         "チャック爪の幅 [0.125 in]？工作物の直径 [1.5625 in]？必要な偏心量 [0.28125 in]？\n"
         "必要なスペーサの厚さ = 0.1500 in\n"
         "爪の幅が広すぎて、この小さな工作物をつかめません。\n",
         "", 0},
};

// Carries nothing but the locale's name, as the parameter; the tests share no state. TEST_P needs
// a fixture class to get at GetParam().
class Languages : public ::testing::TestWithParam<const char*> {};

// Runs once for each locale of the instantiation below. It walks the whole of kLines, takes the
// entries of its own locale, looks up the set-up each one names, runs the program and compares
// both streams and the exit status with the entry.
TEST_P(Languages, EachSetUpPrintsTheLanguagesLines) {
  const char* const locale = GetParam();
  // The macro has to stand in the test body itself: GTEST_SKIP returns from the function it is
  // written in, and from a helper it would return only to the test, which would carry on. With the
  // parameter "C" the locale is there in any case, but the test is still skipped when no catalogs
  // were built.
  REQUIRE_LOCALES(locale);
  int checked = 0;
  for (const Lines& lines : kLines) {
    // One side is made a std::string so that the characters are compared. Two char pointers would
    // be compared by address, and equal literals need not share one.
    if (std::string(lines.locale) != locale) continue;
    const Trial& s = trial(lines.trial);
    const ProgramRun run = run_in(locale, s.program, s.input, s.args);
    // EXPECT rather than ASSERT, so one run shows the differences in all three results and goes on
    // to the remaining set-ups. The label gives locale and set-up, since the loop would otherwise
    // hide which entry failed.
    EXPECT_EQ(run.out, lines.out) << locale << ": " << s.what;
    EXPECT_EQ(run.err, lines.err) << locale << ": " << s.what;
    EXPECT_EQ(run.status, lines.status) << locale << ": " << s.what;
    ++checked;
  }
  // Without this tally a set-up with no entry for the language, or a locale misspelt in kLines,
  // would pass because nothing was compared. There are 11 set-ups, so checked must come to 11 in
  // each locale; a new set-up in kTrials fails here until it has its lines in all six.
  EXPECT_EQ(checked, static_cast<int>(sizeof kTrials / sizeof kTrials[0])) << locale;
}

INSTANTIATE_TEST_SUITE_P(EachCatalog, Languages,
                         ::testing::Values("C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "zh_CN.UTF-8",
                                           "ja_JP.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           // Googletest takes only letters, digits and underscores in the name of
                           // a parameter, and "de_DE.UTF-8" has a dot and a hyphen. Cutting at the
                           // dot leaves "de_DE".
                           std::string name = param.param;
                           // "C" has no dot: find gives npos, and substr then returns the whole
                           // name. Names must also differ from one another, so two locales that
                           // differ only after the dot could not both stand in the list.
                           return name.substr(0, name.find('.'));
                         });

// A plain TEST although it shares the name Languages: the parameterised tests are registered under
// EachCatalog/Languages, so this one belongs to another suite and runs once, going through the
// languages in its own table.
TEST(Languages, UsageErrorsAreInTheLanguagesOwnWords) {
  REQUIRE_LOCALES("de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8");
  struct Case {
    // Given to run_in, so it sets words and numbers together.
    const char* locale;
    // At least one argument is needed, as the failure labels below read args[0].
    std::vector<std::string> args;
    // Both lines of standard error: what was wrong with the option, then the hint to try --help.
    // Program and option names stay as typed while the quotation marks change with the language,
    // from „“ in German to 「」 in Japanese.
    const char* err;
  };
  // The rows draw on three kinds of mistake: an option that is unknown, one given a value it does
  // not take, and a shortened one that fits more than one option. "--t" is of the last kind
  // because both --table and --true-up begin with it, and the message lists the two.
  const Case cases[] = {
      {"de_DE.UTF-8", {"--inches"}, "jawpack: unbekannte Option „--inches“\n„jawpack --help“ liefert weitere Informationen.\n"},
      {"de_DE.UTF-8", {"-x"}, "jawpack: unbekannte Option „-x“\n„jawpack --help“ liefert weitere Informationen.\n"},
      {"de_DE.UTF-8", {"--mm=3"}, "jawpack: Option „--mm“ nimmt keinen Wert an\n„jawpack --help“ liefert weitere Informationen.\n"},
      {"de_DE.UTF-8", {"--t"}, "jawpack: Option „--t“ ist mehrdeutig, möglich sind: --table, --true-up\n"
                               "„jawpack --help“ liefert weitere Informationen.\n"},
      {"fr_FR.UTF-8", {"--inches"}, "jawpack\u00a0: option inconnue «\u00a0--inches\u00a0»\n"
                                    "Saisissez «\u00a0jawpack --help\u00a0» pour plus d'informations.\n"},
      {"fr_FR.UTF-8", {"--mm=3"}, "jawpack\u00a0: l'option «\u00a0--mm\u00a0» ne prend pas de valeur\n"
                                  "Saisissez «\u00a0jawpack --help\u00a0» pour plus d'informations.\n"},
      {"es_ES.UTF-8", {"--inches"}, "jawpack: opción desconocida «--inches»\nPruebe «jawpack --help» para más información.\n"},
      {"es_ES.UTF-8", {"-x"}, "jawpack: opción desconocida «-x»\nPruebe «jawpack --help» para más información.\n"},
      {"es_ES.UTF-8", {"--help=all"}, "jawpack: la opción «--help» no admite ningún valor\n"
                                      "Pruebe «jawpack --help» para más información.\n"},
      {"es_ES.UTF-8", {"--t"}, "jawpack: la opción «--t» es ambigua; puede ser: --table, --true-up\n"
                               "Pruebe «jawpack --help» para más información.\n"},
      {"zh_CN.UTF-8", {"--inches"}, "jawpack：未知选项“--inches”\n请尝试执行“jawpack --help”来获取更多信息。\n"},
      {"zh_CN.UTF-8", {"--mm=3"}, "jawpack：选项“--mm”不接受值\n请尝试执行“jawpack --help”来获取更多信息。\n"},
      {"ja_JP.UTF-8", {"--inches"}, "jawpack: 不明なオプション「--inches」です\n詳しくは「jawpack --help」を実行してください。\n"},
      {"ja_JP.UTF-8", {"-x"}, "jawpack: 不明なオプション「-x」です\n詳しくは「jawpack --help」を実行してください。\n"},
      {"ja_JP.UTF-8", {"--mm=3"}, "jawpack: オプション「--mm」は値をとりません\n詳しくは「jawpack --help」を実行してください。\n"},
      {"ja_JP.UTF-8", {"--t"}, "jawpack: オプション「--t」はあいまいです。候補：--table, --true-up\n"
                               "詳しくは「jawpack --help」を実行してください。\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = run_in(c.locale, JAWPACK_PATH, "", c.args);
    EXPECT_EQ(run.err, c.err) << c.locale << ": " << c.args[0];
    // A bad option is refused before the title or any question is printed, so standard output
    // stays empty. The refused table in kLines differs here: it also ends with status 2, but only
    // after its questions have been written.
    EXPECT_EQ(run.out, "") << c.locale << ": " << c.args[0];
    EXPECT_EQ(run.status, 2) << c.locale << ": " << c.args[0];
  }
}

// Every run of the programs the other tests make in C: each set-up, each
// option's first lines and the usage messages.
struct Invocation {
  // Which program to run, with args and input as in a Trial but with no name. No expected text is
  // kept either, since the test below gets it from a run in the C locale.
  const char* program;
  std::vector<std::string> args;
  const char* input;
};
// These need no stored output, so a mode is added by adding a row. Among them are short options
// joined in one call, an argument that is no option, and the answer 1e999, a number too large for
// a double.
const Invocation kEveryMode[] = {
    {JAWPACK_PATH, {"--help"}, ""},    {ECCTUBE_PATH, {"--help"}, ""},
    {JAWPACK_PATH, {"--version"}, ""}, {JAWPACK_PATH, {"--reverse"}, ""},
    {JAWPACK_PATH, {"--table"}, ""},   {JAWPACK_PATH, {"--true-up", "--mm"}, "0\n0,003\n0.0015\n"},
    {ECCTUBE_PATH, {}, ""},            {ECCTUBE_PATH, {"--table"}, ""},
    {JAWPACK_PATH, {"-r", "-t"}, ""},  {ECCTUBE_PATH, {"stray"}, ""},
    {JAWPACK_PATH, {}, "1e999\n"},
};

// Compares two live runs of the same invocation, one in C and one in the locale under test, rather
// than holding stored text. The C text itself is pinned by kLines, so the two tests together fix
// what the English locales print for the set-ups of kTrials.
TEST(EnglishLocales, SpeakAsTheCLocaleByteForByte) {
  // The three English locales must be there: a program whose locale is missing stays in C, as the
  // next test shows, and would then match the C run without proving anything. For the same reason
  // C.UTF-8 is not asked for, since the comparison holds whether it is there or not.
  REQUIRE_LOCALES("en_US.UTF-8", "en_GB.UTF-8", "en_DK.UTF-8");
  // The vector holds the 11 rows of kEveryMode and then the 11 set-ups of kTrials, so 22
  // invocations are compared in each of the five locales.
  std::vector<Invocation> runs(std::begin(kEveryMode), std::end(kEveryMode));
  // The braces fill an Invocation in the order of its fields: program, args, input. The set-up's
  // name is left behind, which is why the label below is put together from the program and its
  // first option.
  for (const Trial& t : kTrials) runs.push_back({t.program, t.args, t.input});
  // en_DK writes a decimal comma, yet its programs speak English: the
  // numbers stay as the C locale writes them, like the words
  for (const char* locale : {"POSIX", "C.UTF-8", "en_US.UTF-8", "en_GB.UTF-8", "en_DK.UTF-8"}) {
    for (const Invocation& r : runs) {
      // The C run is made afresh beside the other, with the same program, input and arguments, so
      // the locale is the only thing run_in is given that differs between the two.
      const ProgramRun c = run_in("C", r.program, r.input, r.args);
      const ProgramRun run = run_in(locale, r.program, r.input, r.args);
      // Many rows have no arguments, so args[0] is read only after the check for empty. Rows that
      // share a program and a first option get the same label; the text in the failure message
      // then tells them apart.
      const std::string what = std::string(locale) + ": " + testing_support::program_name(r.program) + " " +
                               (r.args.empty() ? "" : r.args[0]);
      EXPECT_EQ(run.out, c.out) << what;
      EXPECT_EQ(run.err, c.err) << what;
      EXPECT_EQ(run.status, c.status) << what;
    }
  }
}

// Sets the categories one by one to show which of them rules what: LC_MESSAGES the words,
// LC_NUMERIC the decimal sign, with LANG standing in for those not set. All cases run the program
// with its defaults, so the result line shows both at once, as in "Packing Size" against
// "Beilagendicke" and 0.4006 against 0,4006.
TEST(Locales, NumbersFollowTheNumericLocaleAndWordsTheMessages) {
  REQUIRE_LOCALES("de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8");
  struct Case {
    // Passed to run_with as "NAME=value". The list must not be empty, because the failure label
    // takes its last element; the setting that makes the case differ is best put last.
    std::vector<std::string> settings;
    // The last line of the output with its newline, not the whole text.
    const char* want;
  };
  // In the case with LANG=xx_XX, LC_NUMERIC is unset and falls back on LANG, which names no locale
  // that is there, so the number keeps the C point. The words are still French, because
  // LC_MESSAGES names a locale that is there and LC_CTYPE gives a character set with the accented
  // letters.
  const Case cases[] = {
      {{"LANG=de_DE.UTF-8"}, "Erforderliche Beilagendicke = 0,4006 in\n"},
      {{"LANG=de_DE.UTF-8", "LC_NUMERIC=C"}, "Erforderliche Beilagendicke = 0.4006 in\n"},
      {{"LANG=C", "LC_NUMERIC=de_DE.UTF-8"}, "Required Packing Size = 0,4006 in\n"},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "Épaisseur de cale nécessaire = 0,4006 in\n"},
      // a locale that is not there leaves the program in C
      {{"LC_ALL=de_XX.UTF-8"}, "Required Packing Size = 0.4006 in\n"},
      // and a category's that is not there costs that category alone
      {{"LANG=de_DE.UTF-8", "LC_TIME=xx_XX.UTF-8"}, "Erforderliche Beilagendicke = 0,4006 in\n"},
      {{"LANG=de_DE.UTF-8", "LC_NUMERIC=xx_XX.UTF-8"}, "Erforderliche Beilagendicke = 0.4006 in\n"},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=xx_XX.UTF-8"}, "Required Packing Size = 0,4006 in\n"},
      {{"LANG=xx_XX.UTF-8", "LC_CTYPE=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"},
       "Épaisseur de cale nécessaire = 0.4006 in\n"},
      // LANGUAGE chooses the words unless the messages' locale is C or
      // POSIX; the numbers stay the numeric locale's
      {{"LANG=en_US.UTF-8", "LANGUAGE=de"}, "Erforderliche Beilagendicke = 0.4006 in\n"},
      {{"LANG=C.UTF-8", "LANGUAGE=fr:de"}, "Épaisseur de cale nécessaire = 0.4006 in\n"},
      {{"LANG=de_DE.UTF-8", "LANGUAGE=fr"}, "Épaisseur de cale nécessaire = 0,4006 in\n"},
      {{"LC_ALL=C", "LANGUAGE=de"}, "Required Packing Size = 0.4006 in\n"},
      {{"LANG=POSIX", "LANGUAGE=de"}, "Required Packing Size = 0.4006 in\n"},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=C", "LANGUAGE=de"}, "Required Packing Size = 0,4006 in\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = run_with(c.settings, JAWPACK_PATH, "", {});
    const std::string& out = run.out;
    // Cuts out the last line. The search starts at size - 2, in front of the closing newline, and
    // finds the one before it: for "a\nbc\n", size 5, it starts at 3, finds 1 and yields "bc\n".
    // If there is no earlier newline, npos + 1 wraps to 0 and the whole text is compared, so empty
    // output fails the comparison instead of throwing.
    EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), c.want) << c.settings.back();
    EXPECT_EQ(run.status, 0) << c.settings.back();
  }
}

// LC_CTYPE decides which characters can be written. When its character set has no room for the
// letters of the catalog LC_MESSAGES asks for, the program must speak English throughout, while
// the decimal sign still follows LC_NUMERIC.
TEST(Locales, ACharacterSetThatLacksTheCatalogsLettersSpeaksEnglish) {
  REQUIRE_LOCALES("de_DE.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8");
  struct Case {
    std::vector<std::string> settings;
    // The last line of the output. The words are English in all four cases and only the decimal
    // sign varies: LANG=de_DE.UTF-8 with LC_CTYPE=C gives 0,4006, because LC_NUMERIC still falls
    // back on the German LANG.
    const char* result;
  };
  // ASCII, the C locale's character set, under translated messages
  const Case cases[] = {
      {{"LANG=C", "LC_MESSAGES=de_DE.UTF-8"}, "Required Packing Size = 0.4006 in\n"},
      {{"LANG=de_DE.UTF-8", "LC_CTYPE=C"}, "Required Packing Size = 0,4006 in\n"},
      {{"LANG=zh_CN.UTF-8", "LC_CTYPE=POSIX"}, "Required Packing Size = 0.4006 in\n"},
      {{"LC_CTYPE=C", "LC_MESSAGES=ja_JP.UTF-8", "LC_NUMERIC=de_DE.UTF-8"}, "Required Packing Size = 0,4006 in\n"},
  };
  // Ends right after the 0 of the first default, 0.125, because the next character is a point in
  // some cases and a comma in others. One prefix therefore serves them all.
  const std::string english = "THREE JAW ECCENTRIC PACKING CALCULATION\n\nWidth of chuck jaws [0";
  for (const Case& c : cases) {
    const ProgramRun run = run_with(c.settings, JAWPACK_PATH, "", {});
    const std::string& out = run.out;
    // Checks the beginning as well as the result line, so that a title or first question left in
    // the other language is noticed even when the last line is English.
    EXPECT_EQ(out.substr(0, english.size()), english) << c.settings.back();
    EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), c.result) << c.settings.back();
    EXPECT_EQ(run.status, 0) << c.settings.back();
  }
  // a usage error too
  const ProgramRun run = run_with({"LANG=C", "LC_MESSAGES=de_DE.UTF-8"}, JAWPACK_PATH, "", {"--inches"});
  // The quotation marks are the plain ASCII ones here, unlike the „“ of the German message, since
  // the character set is ASCII.
  EXPECT_EQ(run.err, "jawpack: unknown option '--inches'\nTry 'jawpack --help'.\n");
}

// A plural message of the catalogs the programs read, as gettext takes it:
// the form the language's Plural-Forms gives each count.
TEST(Catalogs, APluralMessageTakesTheLanguagesFormForEachCount) {
  // Unlike the tests above, this one starts no program: it calls gettext in the test process, on
  // the catalogs the build made, and so depends on this process's own locale and environment.
  REQUIRE_LOCALES("de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8");
  struct Case {
    const char* locale;
    // The count that picks the form, of the type dngettext takes. It is not put into the text.
    unsigned long n;
    const char* want;
  };
  // The counts are picked where the rules part. Spanish has 21 to show that the whole number is
  // looked at and not its last digit; German has 1000 for a large count.
  const Case cases[] = {
      {"C", 1, "%s: %d row."},
      {"C", 0, "%s: %d rows."},
      {"C", 2, "%s: %d rows."},
      {"de_DE.UTF-8", 1, "%s: %d Zeile."},
      {"de_DE.UTF-8", 2, "%s: %d Zeilen."},
      {"de_DE.UTF-8", 1000, "%s: %d Zeilen."},
      // French takes the singular for 0 too
      {"fr_FR.UTF-8", 0, "%s\u00a0: %d ligne."},
      {"fr_FR.UTF-8", 1, "%s\u00a0: %d ligne."},
      {"fr_FR.UTF-8", 2, "%s\u00a0: %d lignes."},
      {"es_ES.UTF-8", 1, "%s: %d fila."},
      {"es_ES.UTF-8", 21, "%s: %d filas."},
      // and Chinese and Japanese have one form for every count
      {"zh_CN.UTF-8", 1, "%s\uff1a%d 行。"},
      {"zh_CN.UTF-8", 2, "%s\uff1a%d 行。"},
      {"ja_JP.UTF-8", 1, "%s\uff1a%d 行。"},
      {"ja_JP.UTF-8", 2, "%s\uff1a%d 行。"},
  };
  // LANGUAGE would override the language of the cases outside C. run_with leaves it unset, but
  // this test may be run by itself, with no earlier call to have cleared it.
  unsetenv("LANGUAGE");
  // Tells gettext where this domain's catalogs lie. No default domain needs to be set, because the
  // look-up below names the domain each time.
  bindtextdomain(TEXT_DOMAIN, LOCALE_DIR);
  for (const Case& c : cases) {
    // If the locale could not be set, the one before it would stay in force and the look-up would
    // answer in the wrong language, so the test stops here. LC_ALL covers both categories that
    // count: LC_MESSAGES picks the catalog and LC_CTYPE the encoding the text is returned in.
    ASSERT_NE(std::setlocale(LC_ALL, c.locale), nullptr) << c.locale;
    // The two English texts are the key to the entry and also the answer when no translation
    // applies: in the C locale gettext returns the first for a count of 1 and the second for other
    // counts. They must match the catalog's entry exactly.
    EXPECT_STREQ(dngettext(TEXT_DOMAIN, "%s: %d row.", "%s: %d rows.", c.n), c.want) << c.locale << " " << c.n;
  }
  // setlocale acts on the whole process, so the C locale, the one a program starts in, is put back
  // for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

// The columns a text takes on the screen, as a terminal in locale shows it.
int columns_of(const std::string& line, const char* locale) {
  // The locale has to exist, as the object is used without a check. The caller has seen to that
  // with REQUIRE_LOCALES, and C is there in any case.
  const locale_t l = newlocale(LC_ALL_MASK, locale, static_cast<locale_t>(0));
  // mbrtowc and wcwidth go by the current locale and take none as an argument. uselocale switches
  // this thread only and returns the former locale, which is kept for putting back.
  const locale_t before = uselocale(l);
  // A zeroed state means the start of a fresh text; it belongs to this line alone, so nothing left
  // over from another one can disturb the decoding.
  std::mbstate_t state{};
  int columns = 0;
  // The step is not in the loop's head because a character takes a varying number of bytes, and
  // only the decoding tells how many.
  for (std::size_t at = 0; at < line.size();) {
    wchar_t c;
    const std::size_t n = std::mbrtowc(&c, line.c_str() + at, line.size() - at, &state);
    // mbrtowc returns 0 for a null character, and for a broken or cut-off sequence one of the two
    // largest values of size_t. Both of those exceed the bytes that are left, so a single
    // comparison catches them.
    if (n == 0 || n > line.size() - at) {
      // Far above any width a caller would allow, so the check on the line fails and prints it.
      columns = 1000;  // not text of the locale's character set
      break;
    }
    // Columns are neither bytes nor characters: wcwidth gives 2 for a wide character and 1 for an
    // ordinary one. "管材 (in)" is 7 characters in 11 bytes and takes 2 + 2 + 5 = 9 columns, the
    // same as "Rohr (in)". The line should hold printable text only, as wcwidth returns -1 for a
    // control character.
    columns += wcwidth(c);
    at += n;
  }
  // The former locale goes back before the object is freed, because a locale must not be freed
  // while the thread still uses it.
  uselocale(before);
  freelocale(l);
  return columns;
}

// The one table of wide characters, which the console's tables and the
// page's drawing set text by, agrees with the C library's wcwidth on
// every character the catalogs hold.
TEST(Catalogs, EachCharacterIsWideWhereTheCLibrarySaysSo) {
  // One UTF-8 locale is enough for all five languages: it serves to decode the files and to answer
  // wcwidth, and the language of its messages plays no part.
  REQUIRE_LOCALES("ja_JP.UTF-8");
  const locale_t l = newlocale(LC_ALL_MASK, "ja_JP.UTF-8", static_cast<locale_t>(0));
  const locale_t before = uselocale(l);
  int checked = 0;
  // The names of the catalog files, which are not locale names: only Chinese carries its country.
  for (const char* language : {"de", "fr", "es", "zh_CN", "ja"}) {
    // Reads the .po sources rather than the compiled catalogs, so the comments and the English
    // texts in them are gone through as well.
    std::ifstream file(std::string(PO_DIR) + "/" + language + ".po");
    // A file that did not open would read as empty text, and the loop would then pass over that
    // language without checking a character.
    ASSERT_TRUE(file.good()) << language;
    // The extra parentheses round the first argument are needed: without them the line would be
    // read as the declaration of a function named text.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
      wchar_t c;
      const std::size_t n = std::mbrtowc(&c, text.c_str() + at, text.size() - at, &state);
      // Has to stop the test rather than merely note a failure: the error values are close to the
      // top of size_t, and adding one to at would wrap round and move it backwards.
      ASSERT_TRUE(n != 0 && n <= text.size() - at) << language << " at byte " << at;
      // ASCII is left out: none of it is wide, and it would swell the count that the check at the
      // end relies on.
      if (c >= 0x80) {
        ++checked;
        // Only a width of 2 counts as wide; 0, as for a combining mark, and 1 both have to give
        // false from is_wide. The cast takes wchar_t to hold the Unicode code point, as it does in
        // glibc.
        EXPECT_EQ(calc::is_wide(static_cast<char32_t>(c)), wcwidth(c) == 2)
            << language << ": U+" << std::hex << static_cast<unsigned long>(c);
      }
      at += n;
    }
  }
  uselocale(before);
  freelocale(l);
  // Guards against a test that passes because it saw almost nothing. The count is of characters
  // met in all five files together, with repeats, not of different ones.
  EXPECT_GT(checked, 5000);
}

// Runs --help for both programs in all six locales and measures each line in screen columns with
// columns_of, as bytes or characters would give the wrong width for accented and for Chinese or
// Japanese text.
TEST(Help, FitsEightyColumnsInEveryLanguage) {
  REQUIRE_LOCALES("de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8");
  for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8"}) {
    for (const char* program : {JAWPACK_PATH, ECCTUBE_PATH}) {
      const ProgramRun run = run_in(locale, program, "", {"--help"});
      // Stops the test at the first run that fails, since the lines of a failed run would say
      // nothing about the help text.
      ASSERT_EQ(run.status, 0) << locale;
      std::size_t lines = 0;
      // Takes the output line by line: end is the next newline, and the search goes on from the
      // character after it. "ab\nc\n" gives the lines "ab" and "c"; the search from position 5
      // then finds nothing and ends the loop. Text after the last newline would not be measured.
      for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1, ++lines) {
        const std::string line = run.out.substr(at, end - at);
        // The limit is 79 and not 80, so that the last column of an eighty-column screen stays
        // free.
        EXPECT_LE(columns_of(line, locale), 79) << locale << ": " << line;
      }
      // Empty or cut-off help would meet the width limit with ease; more than 15 lines shows that
      // there was a real text to measure.
      EXPECT_GT(lines, 15u) << locale;
      if (std::string(locale) != "C") {
        // Help that came out in English would fit the screen too, so each translation must differ
        // from the C text of the same program. C itself is left out, as it would be compared with
        // its own output.
        EXPECT_NE(run.out, run_in("C", program, "", {"--help"}).out) << locale;
      }
    }
  }
}

}  // namespace
