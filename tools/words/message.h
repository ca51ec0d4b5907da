// SPDX-License-Identifier: GPL-2.0-or-later
// Pieces of the verb-data tool's messages. Text from outside (a verb, a form,
// a line of input) goes in through Shown(), so that a 100 MB line or a
// control character cannot flood or garble a terminal; a file name goes in
// through NameShown(), whole, since a name with its middle cut out names no
// file. Messages are joined with `+`, never with chained QString::arg(),
// which would read a "%1" inside such text as a place for the next argument.
#pragma once

#include <QString>

// At most SHOWN_MAX characters: a longer text keeps its start and end with
// "…" between. Control and format characters (U+0009, U+202E) are shown as
// <U+0009> and so on, the bytes of a file name that are not UTF-8
// (file_io.h) as \x93.
inline constexpr qsizetype SHOWN_MAX = 80;
QString Shown(const QString& text);
// A file name, whole, its control and format characters shown as Shown() shows them.
QString NameShown(const QString& name);
