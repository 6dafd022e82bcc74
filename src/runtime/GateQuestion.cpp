/*
 * Builds an arithmetic question in English words together with its numeric answer.
 * makeGateQuestion draws two numbers from the caller's generator until the result has three
 * digits, and numberInWords spells both, calling itself for the part below a hundred.
 */
#include "runtime/GateQuestion.h"

#include <array>

namespace rt {
namespace {

constexpr std::array<const char*, 20> kOnes = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the two blanks hold the places of 0 and 1, which kOnes covers.
constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

int pick(std::mt19937_64& random, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

}  // namespace

std::string numberInWords(int n) {
    if (n < 0 || n > 999) return std::to_string(n);
    if (n < 20) return kOnes[static_cast<std::size_t>(n)];
    if (n < 100) {
        std::string words = kTens[static_cast<std::size_t>(n / 10)];
        if (n % 10) words += std::string("-") + kOnes[static_cast<std::size_t>(n % 10)];
        return words;
    }
    std::string words = std::string(kOnes[static_cast<std::size_t>(n / 100)]) + " hundred";
    if (n % 100) words += " and " + numberInWords(n % 100);
    return words;
}

GateQuestion makeGateQuestion(std::mt19937_64& random) {
    int a = 0, b = 0, answer = 0;
    // Chosen once, outside the loop: redrawing it with the numbers would shift the one in three
    // odds.
    const bool product = pick(random, 0, 2) == 0;
    // Draw until the answer has three digits; a few draws at most.
    do {
        a = product ? pick(random, 11, 25) : pick(random, 21, 99);
        b = product ? pick(random, 5, 9) : pick(random, 21, 99);
        // 11 times 5 is 55 and is drawn again; the largest answer is 25 times 9, 225.
        answer = product ? a * b : a + b;
    } while (answer < 100 || answer > 999);
    return {
        "What is " + numberInWords(a) + (product ? " times " : " plus ") + numberInWords(b) + "?",
        answer};
}

}  // namespace rt
