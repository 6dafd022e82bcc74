#pragma once
// The questions of the parental gate: a sum or a product of two numbers written out in words,
// whose answer always has three digits, so a child tapping keys at random almost never gets
// it right, while a reading adult works it out in a moment.
#include <cstdint>
#include <string>

#include "engine/SplitMix.h"
#include "services/NumberWords.h"

namespace rt {

struct GateQuestion {
    std::string text;  // "What is sixty-eight plus forty-five?", in the language in use
    int answer = 0;    // 100 to 999
};

// "What is {a} plus {b}?" (or "times") in the language in use, the numbers in its words.
std::string gateQuestionText(int a, int b, bool product);

// A fresh question from the generator: two of three are sums of two numbers from 21 to 99,
// one of three the product of a number from 11 to 25 and one from 5 to 9. Its text is in the
// language in use (Translation.h), the numbers in that language's words.
GateQuestion makeGateQuestion(SplitMix& random);

}  // namespace rt
