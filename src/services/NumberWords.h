#pragma once
// Numbers written out in words, in each language the game speaks, for the parental gate's
// questions: the forms a grown-up reads when counting ("einundzwanzig", "vingt-et-un",
// "veintiuno", "dwadzieścia jeden").
#include <string>

namespace rt {

// 0 to 999 in English words: "seven", "forty-five", "one hundred and thirteen".
std::string numberInWords(int n);

// 0 to 99 in the words of `language` ("de", "fr", "es", "it", "pt_BR", "nl", "pl"; English
// for any other, up to 999). Digits outside the range a language has words for here.
std::string numberInWords(int n, const std::string& language);

}  // namespace rt
