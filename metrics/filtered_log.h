// |ln t| rounded to double exactly as static_cast<double>(fabsl(logl(t)))
// gives it, at a fraction of logl's cost: a filtered evaluation.
//
// A fast logarithm in extended (a table of 256 logarithms and a short series)
// comes with a proven bound E on its distance from logl's own result. When
// every value within E of it rounds to the same double, that double is the
// answer, since logl's result lies within E too; when it does not (a few
// percent of arguments, those near a halfway point between two doubles),
// logl itself is called. The answer is therefore always logl's: the bound
// decides only which way it is found.
//
// The bound (filtered_log.cpp has the proof): the fast value A is within
// 2^-64 (|k| + |ln c| + |A|) + 2^-61.5 |r| of the true ln t (k the binary
// exponent, c the table's point, r the series' argument); logl (the x87
// fyl2x or fyl2xp1, good to 1 ulp, with ln 2 rounded to 64 bits) is within
// 2^-62 |ln t| of it. E is four times their sum or more, term by term.
#pragma once

// |ln t| as a double, as fabsl(logl(t)) rounded; any t (values outside
// [2^-60, 2^60], and NaN, go straight to logl). recurrio, when given, is set
// to whether logl was needed.
double ModuloLogaritmo(long double t, bool* recurrio = nullptr);

// The same, the plain way: static_cast<double>(fabsl(logl(t))).
double ModuloLogaritmoLlano(long double t);
