/*
 * Draws the numbers for a parental gate question and puts them, in words, into the translated
 * sentence.
 */
#include "services/GateQuestion.h"

#include <utility>

#include "services/Translation.h"

namespace rt {
namespace {

// Uniform in [lo, hi], both ends included.
int pick(SplitMix& random, int lo, int hi) {
    // The generator's range leaves out its upper end, hence the + 1.
    return random.range(lo, hi + 1);
}

}  // namespace

std::string gateQuestionText(int a, int b, bool product) {
    std::string text =
        translate(product ? N_("What is {a} times {b}?") : N_("What is {a} plus {b}?"));
    const std::string& language = currentLanguage();
    // The marks are searched for in the translated text, so a translation may put them in either
    // order.
    for (const auto& [mark, n] :
         {std::pair{std::string("{a}"), a}, std::pair{std::string("{b}"), b}})
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), numberInWords(n, language));
    return text;
}

GateQuestion makeGateQuestion(SplitMix& random) {
    int a = 0, b = 0, answer = 0;
    const bool product = pick(random, 0, 2) == 0;
    // Draw until the answer has three digits; a few draws at most.
    do {
        // Products run from 55 to 225 and sums from 42 to 198, so 11 times 5 is drawn again.
        a = product ? pick(random, 11, 25) : pick(random, 21, 99);
        b = product ? pick(random, 5, 9) : pick(random, 21, 99);
        answer = product ? a * b : a + b;
    } while (answer < 100 || answer > 999);
    return {gateQuestionText(a, b, product), answer};
}

}  // namespace rt
