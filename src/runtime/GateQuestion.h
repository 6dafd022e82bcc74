#pragma once
// The questions of the parental gate: a sum or a product of two numbers written out in words,
// whose answer always has three digits, so a child tapping keys at random almost never gets
// it right, while a reading adult works it out in a moment.
#include <cstdint>
#include <random>
#include <string>

namespace rt {

// 0 to 999 in English words: "seven", "forty-five", "one hundred and thirteen".
std::string numberInWords(int n);

struct GateQuestion {
    std::string text;  // "What is sixty-eight plus forty-five?"
    int answer = 0;    // 100 to 999
};

// A fresh question from the generator: two of three are sums of two numbers from 21 to 99,
// one of three the product of a number from 11 to 25 and one from 5 to 9.
GateQuestion makeGateQuestion(std::mt19937_64& random);

}  // namespace rt
