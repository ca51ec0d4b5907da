// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/words/near_names.h"

#include "data/notation.h"
#include "tools/words/message.h"
#include "tools/words/tool_words.h"

#include <algorithm>
#include <vector>

using namespace data;

QString Folded(const QString& text) {
    const QString d = RealLetters(text).toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    // French writes œ and æ as one letter; a teacher types two.
    out.replace(QChar(0x0153), QStringLiteral("oe"));
    out.replace(QChar(0x00E6), QStringLiteral("ae"));
    return out;
}

namespace {

// Edit distance, or more than `bound` as soon as it must be.
int Distance(const QString& a, const QString& b, int bound) {
    if (std::abs(a.size() - b.size()) > bound)
        return bound + 1;
    std::vector<int> row(static_cast<size_t>(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int up = row[static_cast<size_t>(j)];
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[static_cast<size_t>(j)] =
                std::min({up + 1, row[static_cast<size_t>(j - 1)] + 1, diagonal + cost});
            diagonal = up;
            best = std::min(best, row[static_cast<size_t>(j)]);
        }
        if (best > bound)
            return bound + 1;
    }
    return row.back();
}

}  // namespace

QString RealLetters(const QString& name) {
    return FromNotation(EntryToNotation(name.simplified()));
}

QStringList NearNames(const QString& name, const QStringList& known, int max) {
    // Nothing is near a name three edits longer than any verb's, and a long
    // one would cost time with the square of its length to normalise.
    if (name.size() > NAME_CHARS_MAX)
        return {};
    const QString wanted = Folded(name);
    // Short names get fewer edits, or every name would be near.
    const int bound = wanted.size() <= 4 ? 1 : wanted.size() <= 9 ? 2 : 3;
    std::vector<std::pair<int, qsizetype>> near;  // distance (-1: accents only), index
    const QString real = RealLetters(name);
    for (qsizetype i = 0; i < known.size(); ++i) {
        if (known[i] == real)
            continue;
        const QString folded = Folded(known[i]);
        const int d = folded == wanted ? -1 : Distance(wanted, folded, bound);
        if (d <= bound)
            near.emplace_back(d, i);
    }
    // Among names as near, those that start as the name does come first.
    const auto rank = [&](const std::pair<int, qsizetype>& e) {
        const QString f = Folded(known[e.second]);
        return std::pair(e.first, wanted.isEmpty() || f.isEmpty() || f[0] != wanted[0]);
    };
    std::stable_sort(near.begin(), near.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    QStringList names;
    for (const auto& [d, i] : near) {
        if (names.size() == max)
            break;
        if (!names.contains(known[i]))
            names << known[i];
    }
    return names;
}

QString DidYouMean(const QStringList& names) {
    if (names.isEmpty())
        return QString();
    QStringList shown;
    for (const QString& n : names) shown << Shown(n);
    const QString last = shown.takeLast();
    return shown.isEmpty() ? ToolWords::DidYouMean(last)
                           : ToolWords::DidYouMean(shown.join(ToolWords::NamesSeparator()), last);
}
