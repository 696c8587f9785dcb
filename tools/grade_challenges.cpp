// plumbrix-grade-challenges FILE: grades every challenge by the reasoning it needs and writes
// the table of levels the game reads (model/challenge_levels.cpp), so start-up pays nothing.
#include <cstdio>
#include <string>

#include "model/challenge.h"
#include "model/reasoning.h"

using namespace plumbrix;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plumbrix-grade-challenges FILE\n");
        return 2;
    }
    const ChallengeSeries& series = challenge_series();
    std::string digits;
    std::array<int, kChallengeLevelCount + 1> counts{};
    for (int n = 1; n <= series.size(); ++n) {
        int level = reasoning_level(series.challenge(n).givens);
        if (level == 0) {
            // The rules cannot finish it without guessing: it is among the hardest.
            std::printf("challenge %d: not solved by the rules, graded level %d\n", n,
                        kChallengeLevelCount);
            level = kChallengeLevelCount;
        }
        ++counts[size_t(level)];
        digits += char('0' + level);
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Every challenge's level, graded by the reasoning it needs (written by "
                      "plumbrix-grade-challenges).\n");
    std::fprintf(out, "#include \"challenge_levels.h\"\n\nnamespace plumbrix {\n\n");
    std::fprintf(
        out, "// Challenge n's level is the n-th digit.\nconst char kChallengeLevelDigits[] =\n");
    for (size_t i = 0; i < digits.size(); i += 90)
        std::fprintf(out, "    \"%s\"%s\n", digits.substr(i, 90).c_str(),
                     i + 90 >= digits.size() ? ";" : "");
    std::fprintf(out, "\n} // namespace plumbrix\n");
    std::fclose(out);
    std::printf("levels 1 to 4: %d, %d, %d, %d\n", counts[1], counts[2], counts[3], counts[4]);
    return 0;
}
