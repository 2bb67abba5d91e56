// Contrast between colours, as the Web Content Accessibility Guidelines 2.x define it: the
// ratio (L1 + 0.05) / (L2 + 0.05) of the relative luminances of the lighter and the darker
// colour, from 1 (equal) to 21 (black on white).
#pragma once

#include <QColor>

#include <initializer_list>

double relative_luminance(const QColor& colour);
double contrast_ratio(const QColor& a, const QColor& b);

// `start` moved step by step towards `target` until it has at least `ratio` against every
// colour of `grounds`; `target` itself when no step before it has.
QColor standing_out(const QColor& start, const QColor& target,
                    std::initializer_list<QColor> grounds, double ratio);
