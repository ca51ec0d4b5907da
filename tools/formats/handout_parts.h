// SPDX-License-Identifier: GPL-2.0-or-later
// What the handout's files share inside formats/: the page's style sheet,
// a head field's label and how many of the file's own findings are taken.
#pragma once

#include <QString>

namespace handout {

// The file's own findings (empty, a record held in part, too many records)
// are at most three, and check lists them first.
constexpr qsizetype FILE_FINDINGS = 3;

// A head field's Japanese label, the participle drill's: "過去分詞" of the
// tab-separated header's "過去分詞 pp".
QString HeadLabel(int k);

// The page's style sheet, the file's title in its page header.
QString Style(const QString& title);

}  // namespace handout
