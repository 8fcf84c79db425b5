/*
 * Evaluates one rule: with base 10, {3, 2, 9} and extra 40, 10 + 3 * (40 / 9) / 2 = 16.
 */
#include "pages/ResizeRule.h"

int ResizedValue(const ResizeRule& rule, int extra)
{
    return rule.base + rule.numerator * (extra / rule.preDivisor) / rule.denominator;
}
