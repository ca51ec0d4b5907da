// SPDX-License-Identifier: GPL-2.0-or-later
// The benchmark's verbs: the name of record r in its data file, which the
// floors list too, so that both sides show the same text.
#pragma once

#include <QString>

// "verbe00001 愛する": three names in four carry a Japanese gloss, as the
// default data does, so the CP932 path is measured as well as ASCII.
QString BenchVerbName(int r);
