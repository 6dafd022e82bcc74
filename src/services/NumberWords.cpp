/*
 * Spells whole numbers in words, one function per language because each joins tens and units by
 * its own rule. The two-argument numberInWords picks a speller from a table by the language code
 * before any underscore and falls back to English when none matches. The spellers index their word
 * tables directly and check no range, so the public functions turn away numbers outside the range
 * first and return those as digits. The words are UTF-8 text, so an accented letter takes more
 * than one byte.
 */
#include "services/NumberWords.h"

#include <array>
#include <string_view>

namespace rt {
namespace {

using Ones = std::array<const char*, 20>;  // 0 to 19
using Tens = std::array<const char*, 10>;  // 20, 30, ... at [2], [3], ...

// The index is the number itself. The list runs to nineteen because the regular ten-and-unit
// pattern starts only at twenty.
constexpr Ones kEnglishOnes = {"zero",    "one",     "two",       "three",    "four",
                               "five",    "six",     "seven",     "eight",    "nine",
                               "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The first two entries are placeholders that keep the index equal to the tens digit. They are not
// reached, since numbers below 20 return earlier.
constexpr Tens kEnglishTens = {"",      "",      "twenty",  "thirty", "forty",
                               "fifty", "sixty", "seventy", "eighty", "ninety"};

// Needs 0 to 999. A negative number would become a huge index, and 1000 or more would take its
// hundreds word from the wrong entry or from past the end of the table.
std::string english(int n) {
    if (n < 20) return kEnglishOnes[static_cast<std::size_t>(n)];
    if (n < 100) {
        std::string words = kEnglishTens[static_cast<std::size_t>(n / 10)];
        // A round ten gets no hyphen: 40 gives "forty", while 45 gives "forty" plus "-five".
        if (n % 10) words += std::string("-") + kEnglishOnes[static_cast<std::size_t>(n % 10)];
        return words;
    }
    std::string words = std::string(kEnglishOnes[static_cast<std::size_t>(n / 100)]) + " hundred";
    // The remainder is below 100, so this recursion goes one level deep. 113 gives "one hundred",
    // then " and " and english(13), "thirteen"; 200 has no remainder and stops at "two hundred".
    if (n % 100) words += " and " + english(n % 100);
    return words;
}

// Takes the number itself, 0 to 19.
const char* one(const Ones& ones, int n) {
    return ones[static_cast<std::size_t>(n)];
}
// Takes the whole number, not its tens digit: 47 reads entry 4. Callers pass 20 to 99.
const char* ten(const Tens& tens, int n) {
    return tens[static_cast<std::size_t>(n / 10)];
}

// 20 to 99 as the ten, then `joiner` and the unit unless it is a round ten.
std::string tenThenUnit(const Ones& ones, const Tens& tens, int n, const char* joiner) {
    // Without this, a round ten would end in the word for zero, as in "treinta y cero" for 30.
    if (n % 10 == 0) return ten(tens, n);
    return std::string(ten(tens, n)) + joiner + one(ones, n % 10);
}

// German: the unit first, "und", the ten, in one word ("einundzwanzig").
std::string german(int n) {
    static constexpr Ones ones = {"null",     "eins",     "zwei",     "drei",     "vier",
                                  "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                  "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                  "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static constexpr Tens tens = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                  "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    if (n < 20) return one(ones, n);
    if (n % 10 == 0) return ten(tens, n);
    // One loses its final s inside a compound: 21 is "einundzwanzig", though 1 alone stays "eins".
    // The other units are used as they stand, so 45 is "fünfundvierzig".
    const std::string unit = n % 10 == 1 ? "ein" : one(ones, n % 10);
    return unit + "und" + ten(tens, n);
}

// French: "et" before un (and onze) up to seventy; seventy and ninety count on from ten.
std::string french(int n) {
    static constexpr Ones ones = {"zéro",   "un",    "deux",     "trois",    "quatre",
                                  "cinq",   "six",   "sept",     "huit",     "neuf",
                                  "dix",    "onze",  "douze",    "treize",   "quatorze",
                                  "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    // Entry 7 repeats sixty and entry 9 repeats eighty, because those decades are built by adding
    // 10 to 19 to the lower base.
    static constexpr Tens tens = {
        "",          "",         "vingt",    "trente",       "quarante",
        "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};
    if (n < 20) return one(ones, n);
    const int t = n / 10;
    int rest = n % 10;
    // 75 becomes soixante plus 15, "soixante-quinze", and 90 becomes quatre-vingt plus 10,
    // "quatre-vingt-dix". This is why the ones table must reach 19.
    if (t == 7 || t == 9) rest += 10;
    const std::string base = ten(tens, n);
    // Only exactly 80 takes the s, "quatre-vingts"; 81 is "quatre-vingt-un". 70 and 90 do not come
    // here, as their rest is already 10.
    if (rest == 0) return t == 8 ? base + "s" : base;
    // A rest of 11 arises only in the seventies and nineties, so this gives "vingt-et-un" for 21
    // and "soixante-et-onze" for 71, but plain hyphens in "quatre-vingt-un" and
    // "quatre-vingt-onze".
    const bool et = (rest == 1 || rest == 11) && t != 8 && t != 9;
    return base + (et ? "-et-" : "-") + one(ones, rest);
}

// Spanish: one word up to twenty-nine ("veintiuno"), then "y".
std::string spanish(int n) {
    static constexpr Ones ones = {"cero",   "uno",       "dos",        "tres",      "cuatro",
                                  "cinco",  "seis",      "siete",      "ocho",      "nueve",
                                  "diez",   "once",      "doce",       "trece",     "catorce",
                                  "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve"};
    // Kept whole rather than joined, because some of them carry an accent that their unit lacks
    // alone: "dos" but "veintidós".
    static constexpr std::array<const char*, 10> twenties = {
        "veinte",      "veintiuno",  "veintidós",   "veintitrés", "veinticuatro",
        "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    static constexpr Tens tens = {"",          "",        "",        "treinta", "cuarenta",
                                  "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    if (n < 20) return one(ones, n);
    // This must come before the joiner below, since the tens table has no word for twenty.
    if (n < 30) return twenties[static_cast<std::size_t>(n - 20)];
    return tenThenUnit(ones, tens, n, " y ");
}

// Italian: one word; the ten drops its vowel before uno and otto; tre takes an accent.
std::string italian(int n) {
    static constexpr Ones ones = {"zero",     "uno",    "due",         "tre",      "quattro",
                                  "cinque",   "sei",    "sette",       "otto",     "nove",
                                  "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                                  "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
    static constexpr Tens tens = {"",          "",         "venti",    "trenta",  "quaranta",
                                  "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
    if (n < 20) return one(ones, n);
    std::string words = ten(tens, n);
    const int unit = n % 10;
    if (unit == 0) return words;
    // 28 turns "venti" into "vent" and gives "ventotto"; 31 gives "trentuno". Every ten here ends
    // in a one-byte vowel, so removing a single byte cannot split a character.
    if (unit == 1 || unit == 8) words.pop_back();
    // The accent belongs to compounds only: 23 is "ventitré", while 3 alone returned earlier as
    // "tre".
    return words + (unit == 3 ? "tré" : one(ones, unit));
}

// Portuguese (Brazil): the ten, "e", the unit.
std::string portuguese(int n) {
    static constexpr Ones ones = {"zero",   "um",        "dois",      "três",    "quatro",
                                  "cinco",  "seis",      "sete",      "oito",    "nove",
                                  "dez",    "onze",      "doze",      "treze",   "catorze",
                                  "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    static constexpr Tens tens = {"",          "",         "vinte",   "trinta",  "quarenta",
                                  "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
    if (n < 20) return one(ones, n);
    // 45 gives "quarenta e cinco", and 40 gives "quarenta" with no joiner.
    return tenThenUnit(ones, tens, n, " e ");
}

// Dutch: the unit, "en" ("ën" after an e), the ten, in one word ("tweeëntwintig").
std::string dutch(int n) {
    static constexpr Ones ones = {"nul",      "een",     "twee",      "drie",     "vier",
                                  "vijf",     "zes",     "zeven",     "acht",     "negen",
                                  "tien",     "elf",     "twaalf",    "dertien",  "veertien",
                                  "vijftien", "zestien", "zeventien", "achttien", "negentien"};
    static constexpr Tens tens = {"",        "",       "twintig",  "dertig",  "veertig",
                                  "vijftig", "zestig", "zeventig", "tachtig", "negentig"};
    if (n < 20) return one(ones, n);
    if (n % 10 == 0) return ten(tens, n);
    const std::string unit = one(ones, n % 10);
    // Only "twee" and "drie" end in e, so 22 is "tweeëntwintig" and 21 is "eenentwintig". The test
    // reads the last byte, which is enough because these units are plain ASCII.
    return unit + (unit.back() == 'e' ? "ën" : "en") + ten(tens, n);
}

// Polish: the ten and the unit, two words.
std::string polish(int n) {
    static constexpr Ones ones = {"zero",       "jeden",        "dwa",         "trzy",
                                  "cztery",     "pięć",         "sześć",       "siedem",
                                  "osiem",      "dziewięć",     "dziesięć",    "jedenaście",
                                  "dwanaście",  "trzynaście",   "czternaście", "piętnaście",
                                  "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
    static constexpr Tens tens = {"",
                                  "",
                                  "dwadzieścia",
                                  "trzydzieści",
                                  "czterdzieści",
                                  "pięćdziesiąt",
                                  "sześćdziesiąt",
                                  "siedemdziesiąt",
                                  "osiemdziesiąt",
                                  "dziewięćdziesiąt"};
    if (n < 20) return one(ones, n);
    return tenThenUnit(ones, tens, n, " ");
}

// Pairs a bare language code with its speller. The function pointer must be given only 0 to 99,
// which the lookup checks before calling it.
struct Speller {
    std::string_view language;
    std::string (*words)(int);
};
// A new language needs a row here as well as its function, or its numbers come out in English.
// Codes are written without a region.
constexpr std::array<Speller, 7> kSpellers = {{{"de", german},
                                               {"fr", french},
                                               {"es", spanish},
                                               {"it", italian},
                                               {"pt", portuguese},
                                               {"nl", dutch},
                                               {"pl", polish}}};

}  // namespace

std::string numberInWords(int n) {
    // Keeps english() within its tables: -1 gives "-1" and 1000 gives "1000".
    if (n < 0 || n > 999) return std::to_string(n);
    return english(n);
}

std::string numberInWords(int n, const std::string& language) {
    // "pt_BR" becomes "pt". With no underscore find returns npos, and substr then keeps the whole
    // code.
    const std::string_view base = std::string_view(language).substr(0, language.find('_'));
    for (const Speller& s : kSpellers) {
        if (s.language != base) continue;
        // The limit is tested after the language matches, so 100 is "100" in German but "one
        // hundred" for a language with no row.
        if (n < 0 || n > 99) return std::to_string(n);
        return s.words(n);
    }
    return numberInWords(n);
}

}  // namespace rt
